#pragma once
// The icon font the engine draws its small glyphs with (drop-down arrows, check marks, navigator
// glyphs), registered for the process under the family "FontAwesome" while an engine holds it.

#include <QChar>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;
class QColor;

namespace skin {

/// Code points of the glyphs the engine draws.
enum class Glyph : char16_t {
    Check = 0xF00C,
    First = 0xF048,
    Last = 0xF051,
    Calendar = 0xF073,
    Minus = 0xF068,
    Prior = 0xF0D9,
    Next = 0xF0DA,
    ArrowDown = 0xF0D7,
    ArrowUp = 0xF0D8,
};

/// Holds the registration of the embedded icon font: the first holder registers it, the last
/// one to go removes it again.
class IconFont {
public:
    IconFont();
    ~IconFont();
    IconFont(const IconFont &) = delete;
    IconFont &operator=(const IconFont &) = delete;

    static QString family() { return QStringLiteral("FontAwesome"); }
    /// Whether the font is registered now.
    static bool isRegistered();
    /// The font at @p pixelSize.
    static QFont font(int pixelSize);
};

/// Draws @p glyph centred in @p rect.
void drawGlyph(QPainter &painter, const QRectF &rect, Glyph glyph, const QColor &colour, int pixelSize);

} // namespace skin
