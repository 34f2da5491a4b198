#pragma once
// What assistive tools see of a combo box or lookup combo: its name is the caption it stands under
// (Qt's own interface on Linux reports the current text as the name and leaves the caption to the
// label relation, which only focus links give), its value the current text; the list and, while
// editable, the text field are its children. A lookup combo, which takes no input, says it is
// read-only and offers no action to open its list.

#include <QAccessibleWidget>

class QComboBox;

namespace forms {

class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
    bool takesInput() const;
};

} // namespace forms
