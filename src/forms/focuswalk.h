#pragma once
// The tab walk applied to the controls of a real window.

#include "forms/focus.h"

class QWidget;

namespace forms {

class Control;

/// The focus tree of @p window's controls (the window itself is the root and never a stop).
FocusNode focusTree(QWidget *window);

/// The control that owns @p widget: the widget itself or its nearest ancestor made by a definition.
Control *owningControl(QWidget *widget);

/// The first control the Tab key would reach in @p window, or null.
Control *firstTabStop(QWidget *window);

/// Moves the focus from the focused control of @p window to the next (or previous) stop.
bool moveFocus(QWidget *window, bool forward);

} // namespace forms
