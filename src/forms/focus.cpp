/*
 * Flattens a focus tree into walk order and searches that order cyclically for the next tab stop.
 * The walk is rebuilt on every nextStop call, so the result follows the tree as it is passed in.
 */
#include "forms/focus.h"

#include <algorithm>

namespace forms {
namespace {

void walk(const FocusNode &node, std::vector<FocusStep> &steps)
{
    // A hidden or disabled node is cut off together with its whole subtree. A non-stop node is
    // still recorded so that a search can start from it.
    if (!node.visible || !node.enabled)
        return;
    steps.push_back({node.control, node.tabStop});
    std::vector<const FocusNode *> ordered;
    ordered.reserve(node.children.size());
    for (const FocusNode &child : node.children)
        ordered.push_back(&child);
    std::stable_sort(ordered.begin(), ordered.end(), [](const FocusNode *a, const FocusNode *b) {
        // Casting to unsigned turns -1, or any negative order, into a very large value, so those
        // children come after the ordered ones. The stable sort keeps stored order among equal
        // keys: orders 2, -1, 0 are walked as 0, 2, -1.
        const unsigned ka = unsigned(a->tabOrder);  // -1 sorts last
        const unsigned kb = unsigned(b->tabOrder);
        return ka < kb;
    });
    for (const FocusNode *child : ordered)
        walk(*child, steps);
}

} // namespace

std::vector<FocusStep> walkOrder(const FocusNode &root)
{
    std::vector<FocusStep> steps;
    walk(root, steps);
    return steps;
}

Control *nextStop(const FocusNode &root, const Control *current, bool forward)
{
    const std::vector<FocusStep> steps = walkOrder(root);
    const int count = int(steps.size());
    if (count == 0)
        return nullptr;
    // Without a match the start sits one step outside the list, so the first step lands on index 0
    // going forward or on the last index going back.
    int start = forward ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (current && steps[i].control == current)
            start = i;
    for (int n = 1; n <= count; ++n) {
        // The double modulo keeps the index non-negative going backwards: with three steps, start
        // 0 and n 1 give ((-1 % 3) + 3) % 3 = 2. Because n reaches count, the current control
        // itself is returned when it is the only stop.
        const int i = ((start + (forward ? n : -n)) % count + count) % count;
        if (steps[i].tabStop)
            return steps[i].control;
    }
    return nullptr;
}

} // namespace forms
