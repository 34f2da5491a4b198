/*
 * Connects the docking geometry to widgets. On each geometry change, the layout gathers the
 * container's controls as DockChild records together with their widgets in the same order. It then
 * runs arrangeChildren and applies the rectangles, offset by the layout rectangle's origin.
 * Children are found through the container, so the QLayout item interface stays empty. layoutNow
 * drives the same placement directly down a widget tree.
 */
#include "forms/docklayout.h"

#include "forms/control.h"

#include <QWidget>

namespace forms {

DockLayout::DockLayout(QWidget *container) : QLayout(container)
{
    // With no margins, the rect passed to setGeometry is the whole docking area; SetNoConstraint
    // keeps the layout from constraining the container's size.
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

std::vector<DockChild> DockLayout::dockChildren(const QWidget *container, std::vector<QWidget *> *widgets)
{
    const std::vector<Control *> controls = childControls(container);
    std::vector<DockChild> children;
    children.reserve(controls.size());
    for (Control *control : controls) {
        QWidget *widget = control->widget();
        // Pairs the stored position with dockSize rather than the stored size. Visibility comes
        // from the widget's own hidden flag, so a shown child of a hidden container still counts.
        children.push_back({control->align(), QRect(control->storedRect().topLeft(), control->dockSize()),
                            !widget->isHidden(), control->isWindowed(), control->isTabSheet(), control->anchors()});
        // When widgets is given, it stays index-aligned with the returned children, and
        // setGeometry relies on that.
        if (widgets)
            widgets->push_back(widget);
    }
    return children;
}

void DockLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    QWidget *container = parentWidget();
    const Control *self = Control::of(container);
    std::vector<QWidget *> widgets;
    const std::vector<DockChild> children = dockChildren(container, &widgets);
    // A container that is not a Control uses the rect's size as its stored size, so anchors cause
    // no shift, and it has no insets.
    const DockArea area{rect.size(), self ? self->storedClientSize() : rect.size(),
                        self ? self->dockInsets() : QMargins()};
    const std::vector<QRect> placed = arrangeChildren(area, children);
    for (size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->setGeometry(placed[i].translated(rect.topLeft()));
}

QSize DockLayout::sizeHint() const
{
    const Control *self = Control::of(parentWidget());
    // The stored client size, or an empty size when the container is not a Control.
    return self ? self->storedClientSize() : QSize();
}

void DockLayout::addItem(QLayoutItem *item)
{
    delete item;  // children are found through the container, never added as items
}

QLayoutItem *DockLayout::itemAt(int) const
{
    return nullptr;
}

QLayoutItem *DockLayout::takeAt(int)
{
    return nullptr;
}

int DockLayout::count() const
{
    return 0;
}

} // namespace forms

namespace forms {

void layoutNow(QWidget *root)
{
    // Each widget is placed before its descendants, and child widgets that are windows are
    // skipped.
    if (Control *control = Control::of(root))
        control->placeChildrenNow();
    for (QObject *child : root->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            layoutNow(widget);
}

} // namespace forms
