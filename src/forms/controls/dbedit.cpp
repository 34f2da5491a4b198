/*
 * Builds a single-line edit that takes no input, as no data source attaches.
 */
#include "forms/controls/dbedit.h"

namespace forms {

DbEdit::DbEdit(QWidget *parent) : Edit(parent)
{
    setTakesInput(false);
}

} // namespace forms
