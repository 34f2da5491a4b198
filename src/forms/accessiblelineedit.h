#pragma once
// What assistive tools see of an edit, mask edit or date edit (see accessibletextinput.h). Qt's own
// interface also reads a masked edit that holds nothing as its literals ("//" for an empty date);
// ours reads it as empty.

#include "forms/accessibletextinput.h"

class QLineEdit;

namespace forms {

class AccessibleLineEdit : public AccessibleTextInput {
public:
    explicit AccessibleLineEdit(QLineEdit *edit);

    QString text(QAccessible::Text t) const override;

    // One selection at most; offsets count in the text as shown.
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
    QLineEdit *lineEdit() const;
    /// The text as read: what the edit shows, or nothing while a mask's blanks are all unfilled.
    QString shownText() const;
};

} // namespace forms
