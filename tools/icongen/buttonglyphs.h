#pragma once
// The pictures some buttons of the window carry of their own (not from the icon list): 16 x 16, the
// normal and the disabled look side by side, on a magenta background that the buttons draw
// transparent, stored as 24-bit bitmaps.

#include <QImage>
#include <QString>
#include <vector>

namespace icongen {

struct ButtonGlyph {
    QString fileName;
    QImage image;  ///< 32 x 16, RGB, magenta where nothing is drawn
};

/// Every button picture, drawn.
std::vector<ButtonGlyph> buttonGlyphs();

} // namespace icongen
