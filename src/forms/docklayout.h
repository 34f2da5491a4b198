#pragma once
// Applies the docking geometry to the controls of a container widget. Installed by every container
// kind; it places the container's controls whenever the container is resized or a child is shown
// or hidden.

#include "forms/docking.h"

#include <QLayout>

namespace forms {

class DockLayout : public QLayout {
    Q_OBJECT
public:
    explicit DockLayout(QWidget *container);

    /// The controls of @p container in stored order, as docking sees them.
    static std::vector<DockChild> dockChildren(const QWidget *container, std::vector<QWidget *> *widgets = nullptr);

    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
};

} // namespace forms

namespace forms {

/// Lays out @p root and every container below it now, visible or not (hidden pages included).
void layoutNow(QWidget *root);

} // namespace forms
