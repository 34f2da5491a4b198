#pragma once
// What assistive tools see of a label: its caption as read aloud, the input it is linked to, and
// whether it can be seen at all. A label is drawn beneath every windowed control of its container,
// so one that such a control covers (the window's "Juros" under the page control) is never seen and
// is reported as off screen.

#include <QAccessibleWidget>

namespace forms {

class Label;

/// Whether a windowed control shown in the same container covers the whole of non-windowed
/// @p control, which is then never seen.
bool coveredByWindowedSibling(QWidget *control);

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

private:
    Label *label() const;
};

} // namespace forms
