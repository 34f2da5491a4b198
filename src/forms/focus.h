#pragma once
// The tab walk: depth first, a container before its children, children by tab order (stored order
// for equal orders), skipping hidden and disabled controls with everything inside them, and
// controls that are not tab stops. Pure logic over a small tree; focuswalk.h applies it to widgets.

#include <vector>

namespace forms {

class Control;

struct FocusNode {
    Control *control = nullptr;    ///< null for the root: the window is never a stop
    int tabOrder = -1;             ///< -1: after the ordered siblings, in stored order
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;          ///< the walk may stop on this node itself
    std::vector<FocusNode> children;
};

struct FocusStep {
    Control *control;
    bool tabStop;
};

/// Every reachable node in walk order (stops and the containers the walk passes through).
std::vector<FocusStep> walkOrder(const FocusNode &root);

/// The stop after (or before) @p current, wrapping around; @p current may be a non-stop node of the
/// walk, or null to start from the beginning (or end). Null when the walk has no stop at all.
Control *nextStop(const FocusNode &root, const Control *current, bool forward);

} // namespace forms
