#include "forms/accessiblelineedit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace forms {

AccessibleLineEdit::AccessibleLineEdit(QLineEdit *edit) : AccessibleTextInput(edit) {}

QLineEdit *AccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleLineEdit::shownText() const
{
    const QString shown = lineEdit()->displayText();
    if (lineEdit()->inputMask().isEmpty())
        return shown;
    // Without a mask text() is the display text; with one it leaves the blanks out and keeps the
    // literals, so it holds a letter or digit exactly when one was entered.
    const QString entered = lineEdit()->text();
    const bool any = std::any_of(entered.begin(), entered.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return any ? shown : QString();
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + lineEdit()->selectedText().size();
}

int AccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return std::min(lineEdit()->cursorPosition(), characterCount());
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return int(shownText().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The edit tells where its caret stands, scrolled and aligned as drawn; a character stands as
    // far from it as the text between them is wide.
    QLineEdit *edit = lineEdit();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit->font());
    const int caretAt = std::min(edit->cursorPosition(), int(shown.size()));
    const int left = caret.left() + metrics.horizontalAdvance(shown.left(offset)) - metrics.horizontalAdvance(shown.left(caretAt));
    const QRect character(left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return character.translated(edit->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (!lineEdit()->rect().contains(local))
        return -1;
    return std::min(lineEdit()->cursorPositionAt(local), characterCount());
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The edit scrolls to keep its caret in view: show the end, then the start.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

bool AccessibleLineEdit::isReadOnly() const
{
    return lineEdit()->isReadOnly();
}

void AccessibleLineEdit::typeOver(int startOffset, int endOffset, const QString &text)
{
    // Through the edit's own insertion: the mask, validator, length limit and letter case apply.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
    lineEdit()->insert(text);
}

} // namespace forms
