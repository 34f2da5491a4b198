/*
 * Exposes a QPlainTextEdit to assistive tools through the AccessibleTextInput interfaces, reading
 * and moving the memo's own caret and selection. Offsets count in the plain text. cursorOver
 * clamps any requested range to 0..characterCount() before building a cursor, so setSelection,
 * setCursorPosition, scrollToSubstring and typeOver always hand the document positions inside its
 * text. Edits select the range on the memo and call insertPlainText over it, so they go through
 * the widget as typing would.
 */
#include "forms/accessiblememo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace forms {

AccessibleMemo::AccessibleMemo(QPlainTextEdit *memo) : AccessibleTextInput(memo) {}

QPlainTextEdit *AccessibleMemo::memo() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

QTextCursor AccessibleMemo::cursorOver(int start, int end) const
{
    QTextCursor cursor(memo()->document());
    const int last = characterCount();
    // Both ends are clamped separately: with 10 characters, cursorOver(-3, 40) covers 0..10.
    cursor.setPosition(std::clamp(start, 0, last));
    // The start stays the anchor, so an end before the start gives a backward selection over the
    // same characters.
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

QString AccessibleMemo::text(QAccessible::Text t) const
{
    // The value is the whole text, with one character per line break.
    if (t == QAccessible::Value)
        return memo()->toPlainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleMemo::state() const
{
    QAccessible::State state = AccessibleTextInput::state();
    state.multiLine = true;
    return state;
}

void AccessibleMemo::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int AccessibleMemo::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMemo::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor hands out a copy, so the change shows only once it is set back on the memo.
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void AccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        memo()->setTextCursor(cursorOver(startOffset, endOffset));
}

int AccessibleMemo::cursorPosition() const
{
    return memo()->textCursor().position();
}

void AccessibleMemo::setCursorPosition(int position)
{
    memo()->setTextCursor(cursorOver(position, position));
}

QString AccessibleMemo::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    // With the text "ab\ncd", text(1, 4) returns "b\nc".
    return memo()->toPlainText().mid(startOffset, endOffset - startOffset);
}

// A memo holding "ab" has a document count of 3 and reports 2.
int AccessibleMemo::characterCount() const
{
    // The document counts the paragraph separator closing its last block too.
    return memo()->document()->characterCount() - 1;
}

QRect AccessibleMemo::characterRect(int offset) const
{
    // The caret place after the last character has no character, so it gets an empty rectangle.
    if (offset < 0 || offset >= characterCount())
        return {};
    const QTextCursor at = cursorOver(offset, offset);
    const QRect caret = memo()->cursorRect(at);
    const QChar character = memo()->document()->characterAt(offset);
    // The width is the advance of this one character in the memo's font; the height and top come
    // from the caret.
    const QRect rect(caret.left(), caret.top(), memo()->fontMetrics().horizontalAdvance(character), caret.height());
    // cursorRect is in viewport coordinates; moving by the viewport's screen origin gives screen
    // coordinates.
    return rect.translated(memo()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleMemo::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = memo()->viewport()->mapFromGlobal(point);
    // Points outside the visible viewport, including the memo's frame and scroll bars, give -1.
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return memo()->cursorForPosition(local).position();
}

void AccessibleMemo::scrollToSubstring(int startIndex, int endIndex)
{
    // The memo scrolls to keep its caret in view: show the end, then the start.
    setCursorPosition(endIndex);
    memo()->ensureCursorVisible();
    // The caret is left at the start of the substring.
    setCursorPosition(startIndex);
    memo()->ensureCursorVisible();
}

bool AccessibleMemo::isReadOnly() const
{
    return memo()->isReadOnly();
}

void AccessibleMemo::typeOver(int startOffset, int endOffset, const QString &text)
{
    // Equal offsets select nothing, so the text is inserted at that place.
    memo()->setTextCursor(cursorOver(startOffset, endOffset));
    memo()->insertPlainText(text);
}

} // namespace forms
