#include "forms/focuswalk.h"

#include "forms/control.h"
#include "forms/docklayout.h"

#include <QApplication>
#include <QWidget>

namespace forms {
namespace {

FocusNode nodeFor(QWidget *widget, Control *control)
{
    FocusNode node;
    node.handle = control;
    node.tabOrder = control ? control->tabOrder() : -1;
    node.visible = !widget->isHidden();
    node.enabled = widget->isEnabled();
    node.tabStop = control && control->acceptsTabFocus();
    std::vector<QWidget *> children;
    DockLayout::dockChildren(widget, &children);
    for (QWidget *child : children)
        node.children.push_back(nodeFor(child, Control::of(child)));
    return node;
}

} // namespace

FocusNode focusTree(QWidget *window)
{
    FocusNode root = nodeFor(window, nullptr);
    root.handle = window;
    return root;
}

Control *owningControl(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (Control *control = Control::of(w))
            return control;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

Control *firstTabStop(QWidget *window)
{
    return static_cast<Control *>(const_cast<void *>(nextStop(focusTree(window), nullptr, true)));
}

bool moveFocus(QWidget *window, bool forward)
{
    Control *current = owningControl(QApplication::focusWidget());
    const void *target = nextStop(focusTree(window), current, forward);
    if (!target)
        return false;
    static_cast<Control *>(const_cast<void *>(target))->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace forms
