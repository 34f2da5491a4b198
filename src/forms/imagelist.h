#pragma once
// An image list: a slot size and indexed items, each handed out at any size with an alpha channel
// and cached with its item. This kind's items are stored pictures (PNG images, bitmaps, icons),
// decoded on first request; a glyph list (glyphlist.h) draws its items from a font instead.
// Read-only once loaded: only the definition sets the items.

#include "forms/checkedsettings.h"
#include "forms/storedpicture.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QVariantList>
#include <vector>

class QPainter;

namespace forms {

class ImageList : public QObject, public CheckedSettings {
    Q_OBJECT
    Q_PROPERTY(int Width READ slotWidth WRITE setSlotWidth)
    Q_PROPERTY(int Height READ slotHeight WRITE setSlotHeight)
    /// Items: Name (text), Format (Png, Bitmap or Icon) and Image (path of the embedded data).
    Q_PROPERTY(QVariantList Items READ storedItems WRITE setItems)

public:
    explicit ImageList(QObject *parent = nullptr);

    int slotWidth() const { return m_slotSize.width(); }
    void setSlotWidth(int width) { m_slotSize.setWidth(width); }
    int slotHeight() const { return m_slotSize.height(); }
    void setSlotHeight(int height) { m_slotSize.setHeight(height); }
    QSize slotSize() const { return m_slotSize; }

    virtual int count() const { return int(m_pictures.size()); }
    /// The item's name as stored; empty for an index out of range.
    virtual QString itemName(int index) const;
    /// The stored picture of item @p index; null for an index out of range.
    const StoredPicture *picture(int index) const;

    /// The item at @p index with an alpha channel, at @p size (the slot size when empty); an empty
    /// image for an index out of range. The image is kept with its item and built again only when
    /// another size (or, for glyphs, another colour) is asked for.
    QImage image(int index, const QSize &size = QSize()) const;
    /// Blends the item over what @p painter shows, in a slot at @p position, at the painter's pixel
    /// density.
    void draw(QPainter &painter, const QPoint &position, int index) const;

    QVariantList storedItems() const;
    void setItems(const QVariantList &items);

protected:
    /// Builds item @p index (in range) at @p size.
    virtual QImage render(int index, const QSize &size) const;
    /// What else besides the size the item's image depends on; a change builds it again.
    virtual QRgb renderTag(int index) const;
    /// Forgets the images handed out, after the items changed.
    void clearCache() const { m_cache.clear(); }

private:
    struct Cached {
        bool built = false;
        QSize size;
        QRgb tag = 0;
        QImage image;
    };

    QSize m_slotSize{16, 16};
    std::vector<StoredPicture> m_pictures;
    mutable std::vector<Cached> m_cache;
};

} // namespace forms
