/*
 * Answers assistive tools for a combo box through Qt's widget interface, overriding its value,
 * state, children and open-list action. takesInput separates a plain combo box from a
 * DbLookupCombo. Every state flag and the action depend on it, so a lookup combo reads as
 * read-only, neither editable nor expandable.
 */
#include "forms/accessiblecombobox.h"

#include "forms/controls/dblookupcombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace forms {

AccessibleComboBox::AccessibleComboBox(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox *AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

bool AccessibleComboBox::takesInput() const
{
    return !qobject_cast<const DbLookupCombo *>(comboBox());
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = !takesInput();
    state.editable = takesInput() && comboBox()->isEditable();
    state.expandable = takesInput();
    state.expanded = takesInput() && comboBox()->view()->isVisible();
    // Collapsed is the inverse of expanded only while the combo takes input; a lookup combo
    // reports neither.
    state.collapsed = takesInput() && !state.expanded;
    return state;
}

int AccessibleComboBox::childCount() const
{
    // Child 0 is always the list view. Child 1, the text field, exists only while editable,
    // matching child() and indexOfChild().
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QStringList AccessibleComboBox::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (takesInput())
        names.prepend(showMenuAction());
    return names;
}

void AccessibleComboBox::doAction(const QString &actionName)
{
    // Other actions, and showing the menu on a lookup combo, go to QAccessibleWidget's handling.
    if (actionName != showMenuAction() || !takesInput()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The action toggles: it closes a list that is already shown.
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

} // namespace forms
