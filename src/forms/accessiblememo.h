#pragma once
// What assistive tools see of a memo (see accessibletextinput.h): its lines as one text, with the
// caret, selection and character places of the memo itself.

#include "forms/accessibletextinput.h"

class QPlainTextEdit;

namespace forms {

class AccessibleMemo : public AccessibleTextInput {
public:
    explicit AccessibleMemo(QPlainTextEdit *memo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // One selection at most; offsets count in the plain text, one character per line break.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    bool isReadOnly() const override;
    void typeOver(int startOffset, int endOffset, const QString &text) override;

private:
    QPlainTextEdit *memo() const;
    /// A cursor over the memo's text from @p start to @p end, both kept within the text.
    QTextCursor cursorOver(int start, int end) const;
};

} // namespace forms
