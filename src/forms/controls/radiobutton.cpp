/*
 * Creates a focusable radio button whose accelerator, matched against the text setButtonCaption
 * leaves on it, focuses and then checks it.
 */
#include "forms/controls/radiobutton.h"

#include "forms/accelerators.h"

namespace forms {

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 113, 17));
    setFocusPolicy(Qt::StrongFocus);
}

void RadioButton::setCaption(const QString &caption)
{
    setButtonCaption(this, caption);
}

bool RadioButton::hasAccelerator(QChar key) const
{
    return marksAccelerator(text(), key);
}

void RadioButton::activateAccelerator(QChar)
{
    setFocus(Qt::ShortcutFocusReason);
    setChecked(true);
}

} // namespace forms
