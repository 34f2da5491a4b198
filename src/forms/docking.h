#pragma once
// Docking geometry: where each child of a container goes, from its docking side, stored rectangle and
// visibility. Pure: no widgets. DockLayout applies it to real children.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

namespace forms {

enum class Align { None, Top, Bottom, Left, Right, Client };

enum Anchor : int { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
constexpr int kDefaultAnchors = AnchorLeft | AnchorTop;

struct DockChild {
    Align align = Align::None;
    QRect stored;             ///< stored left, top, width, height in the container's client area
    bool visible = true;
    bool windowed = true;     ///< labels, shapes and flat buttons are not
    bool isTabSheet = false;  ///< takes part in the fill pass even while hidden
    int anchors = kDefaultAnchors;
};

struct DockArea {
    QSize clientSize;         ///< the container's client area now
    QSize storedClientSize;   ///< the container's client area as laid out
    QMargins insets;          ///< border width and bevels: the docking area is the client area less these
};

/// Places every child. Hidden children keep their stored rectangle (they take no space).
std::vector<QRect> arrangeChildren(const DockArea &area, const std::vector<DockChild> &children);

/// The size a container fitted to its content needs. Height: the lowest bottom edge of its visible,
/// undocked children plus its bottom inset, or its top- and bottom-docked children's heights between
/// the insets if more. Width likewise: the rightmost right edge, or the left- and right-docked widths.
QSize contentSize(const std::vector<DockChild> &children, const QMargins &insets);

} // namespace forms
