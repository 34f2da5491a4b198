/*
 * Base for the accessible interfaces of text inputs. Text and editable-text queries are answered
 * from this object, and the editable one is withheld while isReadOnly() holds. Subclasses supply
 * reading, selection and the two hooks. deleteText and insertText both funnel into replaceText,
 * which calls typeOver only while the input is not read-only.
 */
#include "forms/accessibletextinput.h"

namespace forms {

AccessibleTextInput::AccessibleTextInput(QWidget *input) : QAccessibleWidget(input, QAccessible::EditableText) {}

void *AccessibleTextInput::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State AccessibleTextInput::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QString AccessibleTextInput::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole text: no runs of attributes.
    *startOffset = *endOffset = offset;
    return {};
}

void AccessibleTextInput::addSelection(int startOffset, int endOffset)
{
    // Only selection 0 exists, so adding a selection replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextInput::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing with nothing.
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextInput::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextInput::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A tool may hold the editing interface from before the input became read-only.
    if (!isReadOnly())
        typeOver(startOffset, endOffset, text);
}

} // namespace forms
