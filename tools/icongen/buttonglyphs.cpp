#include "buttonglyphs.h"

#include "drawing.h"

#include <QPainter>
#include <functional>

namespace icongen {
namespace {

using namespace colours;

constexpr int kSide = 16;
constexpr QRgb kKey = 0xFFFF00FF;  // magenta: the transparent colour of button bitmaps
const QColor kDisabledInk(0x80, 0x80, 0x80);
constexpr int kDarkBelow = 128;  // grey level under which a part shows in the disabled look
const QColor kDisabledLight(0xFF, 0xFF, 0xFF);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kOutline(0x33, 0x3D, 0x47);

/// An open door: the frame with the dark doorway, the leaf swung out to the left on its hinges.
void door(QPainter &p)
{
    p.fillRect(QRect(6, 1, 8, 14), kOutline);
    p.fillRect(QRect(7, 2, 6, 13), QColor(0x1F, 0x2A, 0x44));
    const QPolygon leaf{QPoint(6, 1), QPoint(2, 3), QPoint(2, 15), QPoint(6, 14)};
    p.setPen(kOutline);
    p.setBrush(amber);
    p.drawPolygon(leaf);
    p.fillRect(QRect(3, 8, 1, 2), kOutline);
}

/// A printer: the paper going in at the top and coming out at the bottom of its body.
void printer(QPainter &p)
{
    p.setPen(kOutline);
    p.setBrush(kPaper);
    p.drawRect(QRect(4, 1, 7, 5));
    p.setBrush(slate);
    p.drawRect(QRect(1, 5, 13, 6));
    p.setBrush(kPaper);
    p.drawRect(QRect(4, 9, 7, 5));
    p.fillRect(QRect(5, 11, 5, 1), kOutline);
    p.fillRect(QRect(12, 7, 1, 1), green);
}

/// The two looks side by side: as drawn, and the disabled one, where the dark parts (outlines,
/// shadows) turn grey over a light copy one pixel down and right and the light parts drop out.
/// Everything else is magenta. Drawn without anti-aliasing: the bitmap keeps no partly covered pixels.
QImage twoStates(const std::function<void(QPainter &)> &draw)
{
    QImage drawn(kSide, kSide, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        draw(painter);
    }
    auto dark = [&](int x, int y) {
        const QRgb pixel = drawn.pixel(x, y);
        return qAlpha(pixel) != 0 && qGray(pixel) < kDarkBelow;
    };
    QImage both(2 * kSide, kSide, QImage::Format_RGB32);
    both.fill(kKey);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (qAlpha(drawn.pixel(x, y)) != 0)
                both.setPixel(x, y, drawn.pixel(x, y) | 0xFF000000u);
            if (dark(x, y) && x + 1 < kSide && y + 1 < kSide)
                both.setPixel(kSide + x + 1, y + 1, kDisabledLight.rgb());
        }
    }
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (dark(x, y))
                both.setPixel(kSide + x, y, kDisabledInk.rgb());
    return both;
}

} // namespace

std::vector<ButtonGlyph> buttonGlyphs()
{
    return {{QStringLiteral("door.bmp"), twoStates(door)}, {QStringLiteral("printer.bmp"), twoStates(printer)}};
}

} // namespace icongen
