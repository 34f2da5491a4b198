/*
 * An image list whose images are single characters drawn in a named font and colour. Each glyph
 * holds its character, its name, and either a fixed colour or a colour name looked up through the
 * resolver given at construction. render draws an entry at a requested size, and renderTag returns
 * the entry's colour. Setting the font or the glyphs calls clearCache. The stored functions turn
 * the settings back into item lists in the shape the setters read.
 */
#include "forms/glyphlist.h"

#include <QFontMetricsF>
#include <QPainter>

namespace forms {

GlyphList::GlyphList(QObject *parent, ColourResolver resolver) : ImageList(parent), m_resolver(std::move(resolver)) {}

void GlyphList::setFontName(const QString &name)
{
    m_fontName = name;
    clearCache();
}

QString GlyphList::itemName(int index) const
{
    // An out-of-range index gives an empty string.
    return index >= 0 && index < count() ? m_glyphs[size_t(index)].name : QString();
}

QString GlyphList::character(int index) const
{
    return index >= 0 && index < count() ? m_glyphs[size_t(index)].character : QString();
}

QColor GlyphList::itemColour(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const Glyph &glyph = m_glyphs[size_t(index)];
    // A fixed colour takes precedence. A colour name is resolved on each call, and anything
    // unresolved falls back to black. An out-of-range index gives an invalid colour.
    if (glyph.fixedColour.isValid())
        return glyph.fixedColour;
    const QColor named = glyph.colourName.isEmpty() || !m_resolver ? QColor() : m_resolver(glyph.colourName);
    return named.isValid() ? named : QColor(Qt::black);
}

QRgb GlyphList::renderTag(int index) const
{
    // The tag is the colour the entry would be drawn in, so a change in what a name resolves to
    // changes the tag.
    return itemColour(index).rgba();
}

QImage GlyphList::render(int index, const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font(m_fontName);
    // First tries a pixel size equal to the slot height.
    font.setPixelSize(size.height());
    const QString text = character(index);
    QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    // A glyph wider or taller than the slot is made smaller until it fits.
    const qreal fit = std::min({1.0, size.width() / std::max(1.0, bounds.width()),
                                size.height() / std::max(1.0, bounds.height())});
    // fit is the smaller of the width and height ratios, capped at 1, and the max with 1.0 avoids
    // dividing by zero for an empty glyph. A glyph 40 wide in a 32-wide slot gives 0.8, so a
    // 32-pixel font drops to 25 pixels and the bounds are measured again.
    if (fit < 1.0) {
        font.setPixelSize(std::max(1, int(size.height() * fit)));
        bounds = QFontMetricsF(font).tightBoundingRect(text);
    }
    // Centres the tight ink bounds in the slot. Subtracting bounds.left() and bounds.top()
    // converts from the ink box to the baseline origin drawText expects, and rounding keeps the
    // glyph on whole pixels.
    const QPointF origin(std::round((size.width() - bounds.width()) / 2 - bounds.left()),
                         std::round((size.height() - bounds.height()) / 2 - bounds.top()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(itemColour(index));
    painter.drawText(origin, text);
    return image;
}

QVariantList GlyphList::storedEmbeddedFonts() const
{
    QVariantList fonts;
    for (const QString &name : m_embeddedFonts)
        fonts.append(QVariantMap{{QStringLiteral("Name"), name}});
    return fonts;
}

void GlyphList::setEmbeddedFonts(const QVariantList &fonts)
{
    // Each item contributes its Name text.
    const std::vector<QString> names = readItems(QStringLiteral("EmbeddedFonts"), fonts,
                                                 [](ItemSettings &item) { return item.toText(QStringLiteral("Name")); });
    m_embeddedFonts = QStringList(names.begin(), names.end());
}

QVariantList GlyphList::storedGlyphs() const
{
    QVariantList items;
    for (const Glyph &glyph : m_glyphs) {
        QVariantMap item{{QStringLiteral("Char"), glyph.character}, {QStringLiteral("Name"), glyph.name}};
        // Writes back whichever colour form was read; a glyph with neither gets no Color entry.
        if (glyph.fixedColour.isValid())
            item.insert(QStringLiteral("Color"), glyph.fixedColour);
        else if (!glyph.colourName.isEmpty())
            item.insert(QStringLiteral("Color"), glyph.colourName);
        items.append(item);
    }
    return items;
}

void GlyphList::setGlyphs(const QVariantList &items)
{
    m_glyphs = readItems(QStringLiteral("Items"), items, [this](ItemSettings &item) {
        Glyph glyph;
        glyph.character = item.toText(QStringLiteral("Char"));
        // An empty Char is allowed; otherwise exactly one code point is required, so a surrogate
        // pair counts as one character.
        if (!glyph.character.isEmpty() && glyph.character.toUcs4().size() != 1)
            item.problem(QStringLiteral("Char"), QStringLiteral("expected one character"));
        glyph.name = item.toText(QStringLiteral("Name"));
        const QVariant colour = item.value(QStringLiteral("Color"));
        // A colour value is kept as a fixed colour, and a string only when the resolver resolves
        // it. An unknown name, or a string with no resolver, reports a problem. An absent Color
        // leaves the glyph drawn in black.
        if (colour.typeId() == QMetaType::QColor)
            glyph.fixedColour = colour.value<QColor>();
        else if (colour.typeId() == QMetaType::QString && m_resolver && m_resolver(colour.toString()).isValid())
            glyph.colourName = colour.toString();
        else if (colour.isValid())
            item.problem(QStringLiteral("Color"), QStringLiteral("expected #RRGGBB or a colour name"));
        return glyph;
    });
    // Characters or colours may have changed, so the cached images are cleared.
    clearCache();
}

} // namespace forms
