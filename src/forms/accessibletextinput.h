#pragma once
// What assistive tools see of a text input of ours (edits, mask and date edits, memos). Qt's own
// interfaces offer to change the text even while the input is read-only, and do change it, and
// report every line edit as editable. Ours report a read-only input as read-only and not editable and
// offer no editing then, while its text stays readable; text a tool puts in is taken as typed.

#include <QAccessibleWidget>

namespace forms {

class AccessibleTextInput : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;

    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    explicit AccessibleTextInput(QWidget *input);

    virtual bool isReadOnly() const = 0;
    /// Replaces the text from @p startOffset to @p endOffset as typing over it would; called only
    /// while the input takes input.
    virtual void typeOver(int startOffset, int endOffset, const QString &text) = 0;
};

} // namespace forms
