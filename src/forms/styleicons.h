#pragma once
// Icons a style may give controls beyond QStyle's own. A style that does not know them answers a
// null icon from standardIcon(), and the control keeps its built-in figure.

#include <QStyle>
#include <array>

namespace forms {

/// A navigator's buttons that move through records (first, prior, next, last), in button order.
inline constexpr std::array<QStyle::StandardPixmap, 4> kNavigatorMoveIcons{
    QStyle::StandardPixmap(QStyle::SP_CustomBase + 1), QStyle::StandardPixmap(QStyle::SP_CustomBase + 2),
    QStyle::StandardPixmap(QStyle::SP_CustomBase + 3), QStyle::StandardPixmap(QStyle::SP_CustomBase + 4)};

} // namespace forms
