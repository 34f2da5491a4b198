#include "forms/controls/dblookupcombo.h"

#include <QKeyEvent>

namespace forms {

DbLookupCombo::DbLookupCombo(QWidget *parent) : QComboBox(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 145, 21));
    setFocusPolicy(Qt::StrongFocus);
}

void DbLookupCombo::keyPressEvent(QKeyEvent *event)
{
    // Without a data link there is no record to change: every key is taken and does nothing.
    event->accept();
}

void DbLookupCombo::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace forms
