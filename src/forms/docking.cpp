/*
 * Computes child rectangles for a docking container in five passes over a shrinking remaining
 * rectangle: top, bottom, left, right, then client-aligned children. Each edge pass places its
 * children from the edge inwards. Children with no alignment are placed afterwards by their
 * anchors, using how far the client size has moved from the stored one. contentSize works the
 * other way, giving the size a container needs for its visible children.
 */
#include "forms/docking.h"

#include <algorithm>
#include <numeric>

namespace forms {
namespace {

bool takesSpace(const DockChild &child)
{
    // A hidden, client-aligned tab sheet still counts, so every page gets the fill rectangle even
    // while another page is shown.
    return child.visible || (child.isTabSheet && child.align == Align::Client);
}

/// The order in which children are met: non-windowed first, then windowed, each in stored order.
std::vector<size_t> meetingOrder(const std::vector<DockChild> &children)
{
    // The stable sort keeps stored order within each group; the comparator only moves a
    // non-windowed child ahead of a windowed one.
    std::vector<size_t> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return !children[a].windowed && children[b].windowed; });
    return order;
}

/// Children docked to @p align, in the order they are placed from the edge inwards.
std::vector<size_t> pass(const std::vector<DockChild> &children, const std::vector<size_t> &met, Align align)
{
    std::vector<size_t> selected;
    for (size_t index : met)
        if (children[index].align == align && takesSpace(children[index]))
            selected.push_back(index);
    // Equal tops or lefts: the child met first sits nearer the edge (stable order).
    // Equal bottoms or rights: the child met later sits nearer the edge.
    auto key = [&](size_t index) {
        const QRect &r = children[index].stored;
        switch (align) {
        case Align::Top: return r.top();
        case Align::Left: return r.left();
        case Align::Bottom: return -(r.top() + r.height());
        case Align::Right: return -(r.left() + r.width());
        default: return 0;
        }
    };
    // Reversing before the stable sort makes the later-met child come first among equal bottoms or
    // rights, so it sits nearest the edge. If A is met before B and both end at 100, B goes at the
    // bottom with A above it.
    if (align == Align::Bottom || align == Align::Right)
        std::reverse(selected.begin(), selected.end());
    // Sorts so that the child stored closest to the edge comes first; the bottom and right keys
    // are negated so a larger bottom or right comes first.
    std::stable_sort(selected.begin(), selected.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    return selected;
}

} // namespace

std::vector<QRect> arrangeChildren(const DockArea &area, const std::vector<DockChild> &children)
{
    // Starts from the stored rectangles, so children that no pass touches, such as hidden ones,
    // keep them.
    std::vector<QRect> placed(children.size());
    for (size_t i = 0; i < children.size(); ++i)
        placed[i] = children[i].stored;

    // The docking area: a 200×100 client area with insets of 2 gives a remaining rectangle from
    // (2,2) to (197,97).
    QRect remaining = QRect(QPoint(0, 0), area.clientSize).marginsRemoved(area.insets);
    const std::vector<size_t> met = meetingOrder(children);

    for (size_t index : pass(children, met, Align::Top)) {
        // Top children keep their stored height and take the full remaining width; each one moves
        // the remaining top down.
        const int height = children[index].stored.height();
        placed[index] = QRect(remaining.left(), remaining.top(), remaining.width(), height);
        remaining.setTop(remaining.top() + height);
    }
    for (size_t index : pass(children, met, Align::Bottom)) {
        const int height = children[index].stored.height();
        // bottom()+1 is the exclusive edge: with a remaining bottom of 97 and a height of 20, the
        // child sits at y 78 and the remaining bottom becomes 77.
        placed[index] = QRect(remaining.left(), remaining.bottom() + 1 - height, remaining.width(), height);
        remaining.setBottom(remaining.bottom() - height);
    }
    // Left and right passes run after top and bottom, so side children span only the height left
    // between them.
    for (size_t index : pass(children, met, Align::Left)) {
        const int width = children[index].stored.width();
        placed[index] = QRect(remaining.left(), remaining.top(), width, remaining.height());
        remaining.setLeft(remaining.left() + width);
    }
    for (size_t index : pass(children, met, Align::Right)) {
        const int width = children[index].stored.width();
        placed[index] = QRect(remaining.right() + 1 - width, remaining.top(), width, remaining.height());
        remaining.setRight(remaining.right() - width);
    }
    for (size_t index : pass(children, met, Align::Client))
        placed[index] = QRect(remaining.topLeft(), QSize(std::max(0, remaining.width()), std::max(0, remaining.height())));

    // Growth since the stored layout: a container stored 400 wide and now 500 wide gives dx 100.
    const int dx = area.clientSize.width() - area.storedClientSize.width();
    const int dy = area.clientSize.height() - area.storedClientSize.height();
    for (size_t i = 0; i < children.size(); ++i) {
        const DockChild &child = children[i];
        if (child.align != Align::None)
            continue;
        QRect r = child.stored;
        // A right anchor alone moves the child by dx; with the left anchor as well it stretches
        // instead, never below zero width. Bottom and top work the same way. The default left/top
        // anchors leave the stored rectangle as it is.
        if (child.anchors & AnchorRight) {
            if (child.anchors & AnchorLeft)
                r.setWidth(std::max(0, r.width() + dx));
            else
                r.translate(dx, 0);
        }
        if (child.anchors & AnchorBottom) {
            if (child.anchors & AnchorTop)
                r.setHeight(std::max(0, r.height() + dy));
            else
                r.translate(0, dy);
        }
        placed[i] = r;
    }
    return placed;
}

QSize contentSize(const std::vector<DockChild> &children, const QMargins &insets)
{
    QSize docked(0, 0);
    QSize extent(0, 0);
    for (const DockChild &child : children) {
        // Hidden children are ignored here, with no tab-sheet exception as in the arrangement.
        if (!child.visible)
            continue;
        if (child.align == Align::Top || child.align == Align::Bottom)
            docked.rheight() += child.stored.height();
        else if (child.align == Align::Left || child.align == Align::Right)
            docked.rwidth() += child.stored.width();
        else if (child.align == Align::None)
            extent = extent.expandedTo(QSize(child.stored.left() + child.stored.width(), child.stored.top() + child.stored.height()));
    }
    // Each axis takes the larger of the undocked extent and the near inset plus the docked sum,
    // then adds the far inset. With insets of 2, top children of 30 and 20 and an undocked child
    // ending at y 40, the height is max(40, 52) + 2 = 54.
    return QSize(std::max(extent.width(), insets.left() + docked.width()) + insets.right(),
                 std::max(extent.height(), insets.top() + docked.height()) + insets.bottom());
}

} // namespace forms
