/*
 * CheckBox adapts QCheckBox as a form control with a default 97×17 rect and strong focus. Its
 * accelerator, matched against the caption's "&" marker, focuses and toggles it.
 */
#include "forms/controls/checkbox.h"

#include "forms/accelerators.h"

namespace forms {

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 97, 17));
    setFocusPolicy(Qt::StrongFocus);
}

void CheckBox::setCaption(const QString &caption)
{
    setButtonCaption(this, caption);
}

bool CheckBox::hasAccelerator(QChar key) const
{
    return marksAccelerator(text(), key);
}

void CheckBox::activateAccelerator(QChar)
{
    setFocus(Qt::ShortcutFocusReason);
    toggle();
}

} // namespace forms
