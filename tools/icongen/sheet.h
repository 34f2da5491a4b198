#pragma once

#include <QImage>

namespace forms {
class ImageList;
}

namespace icongen {

/// Every item of @p icons and of @p glyphs as handed out, on a light and on a dark background, with
/// its index; the items a window uses are underlined.
QImage contactSheet(const forms::ImageList &icons, const forms::ImageList &glyphs, const QList<int> &used);

} // namespace icongen
