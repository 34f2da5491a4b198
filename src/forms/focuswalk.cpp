/*
 * Builds a focus tree from the live widgets and uses it to find tab stops and move focus to them.
 * Tab order, visibility, enabled state and tab-stop status are read fresh whenever a tree is
 * built.
 */
#include "forms/focuswalk.h"

#include "forms/control.h"

#include <QApplication>
#include <QWidget>

namespace forms {
namespace {

FocusNode nodeFor(QWidget *widget, Control *control)
{
    FocusNode node;
    node.control = control;
    // The root has no control, so it gets order -1 and is never a stop. Its widget's hidden and
    // enabled state still decide whether anything beneath it is walked.
    node.tabOrder = control ? control->tabOrder() : -1;
    node.visible = !widget->isHidden();
    node.enabled = widget->isEnabled();
    node.tabStop = control && control->acceptsTabFocus();
    for (Control *child : childControls(widget))
        node.children.push_back(nodeFor(child->widget(), child));
    return node;
}

} // namespace

FocusNode focusTree(QWidget *window)
{
    return nodeFor(window, nullptr);
}

Control *owningControl(QWidget *widget)
{
    // Climbs parent widgets until one has a Control, stopping at the first window so that a
    // control in another window is never returned.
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
    return nextStop(focusTree(window), nullptr, true);
}

bool moveFocus(QWidget *window, bool forward)
{
    // A focused widget inside a control resolves to that control. With no focus, current is null
    // and the search starts from the beginning or the end.
    Control *current = owningControl(QApplication::focusWidget());
    Control *target = nextStop(focusTree(window), current, forward);
    if (!target)
        return false;
    // The focus reason given matches the direction of the move.
    target->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace forms
