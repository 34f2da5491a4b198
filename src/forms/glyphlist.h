#pragma once
// A glyph list: an image list whose items are characters of an icon font, each drawn in its own
// colour. A colour may be fixed or name a colour that is looked up each time the item is drawn
// (the skin's tone colours), through a resolver the program supplies.

#include "forms/imagelist.h"

#include <QColor>
#include <QStringList>
#include <functional>

namespace forms {

class GlyphList : public ImageList {
    Q_OBJECT
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    /// Fonts the list brings along, by name: Name only, as the font itself is registered elsewhere.
    Q_PROPERTY(QVariantList EmbeddedFonts READ storedEmbeddedFonts WRITE setEmbeddedFonts)
    /// Items: Char (the character), Name (the font's name for it), Color (#RRGGBB or a colour name).
    Q_PROPERTY(QVariantList Items READ storedGlyphs WRITE setGlyphs)

public:
    /// The colour a stored colour name stands for at this moment; invalid for an unknown name.
    using ColourResolver = std::function<QColor(const QString &name)>;

    explicit GlyphList(QObject *parent = nullptr, ColourResolver resolver = {});

    QString fontName() const { return m_fontName; }
    void setFontName(const QString &name);
    QStringList embeddedFonts() const { return m_embeddedFonts; }

    int count() const override { return int(m_glyphs.size()); }
    QString itemName(int index) const override;
    /// The character item @p index draws; empty for an index out of range.
    QString character(int index) const;
    /// The colour item @p index is drawn in now: its own, or black when it has none.
    QColor itemColour(int index) const;

    QVariantList storedEmbeddedFonts() const;
    void setEmbeddedFonts(const QVariantList &fonts);
    QVariantList storedGlyphs() const;
    void setGlyphs(const QVariantList &items);

protected:
    QImage render(int index, const QSize &size) const override;
    QRgb renderTag(int index) const override;

private:
    struct Glyph {
        QString character;
        QString name;
        QColor fixedColour;  ///< when valid, the item's colour
        QString colourName;  ///< otherwise, when not empty, the name its colour is looked up by
    };

    ColourResolver m_resolver;
    QString m_fontName;
    QStringList m_embeddedFonts;
    std::vector<Glyph> m_glyphs;
};

} // namespace forms
