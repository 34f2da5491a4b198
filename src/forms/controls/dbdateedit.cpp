/*
 * Builds a date edit that takes no input, as no data source attaches.
 */
#include "forms/controls/dbdateedit.h"

namespace forms {

DbDateEdit::DbDateEdit(QWidget *parent) : DateEdit(parent)
{
    setTakesInput(false);
}

} // namespace forms
