/*
 * Serves an image list's items through a cache held per item, keyed by size and by a tag that
 * subclasses can supply. Only a cache miss calls the virtual render, which here passes the stored
 * picture to decodePicture and then scaledPicture. draw asks for the slot size times the painter's
 * pixel ratio and paints the result into a slot-sized rectangle. setItems reads the Items block
 * through readItems and then drops the cache.
 */
#include "forms/imagelist.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>

namespace forms {

ImageList::ImageList(QObject *parent) : QObject(parent) {}

QString ImageList::itemName(int index) const
{
    const StoredPicture *stored = picture(index);
    return stored ? stored->name : QString();
}

const StoredPicture *ImageList::picture(int index) const
{
    return index >= 0 && index < int(m_pictures.size()) ? &m_pictures[size_t(index)] : nullptr;
}

QImage ImageList::image(int index, const QSize &size) const
{
    if (index < 0 || index >= count())
        return {};
    const QSize wanted = size.isEmpty() ? m_slotSize : size;
    // When the count no longer matches, every entry is discarded and unbuilt slots are made, one
    // per item.
    if (m_cache.size() != size_t(count()))
        m_cache.assign(size_t(count()), {});
    Cached &cached = m_cache[size_t(index)];
    // The tag is asked for on every call, so a subclass whose tag changes (for glyphs, the colour)
    // gets a rebuild even at the same size.
    const QRgb tag = renderTag(index);
    if (!cached.built || cached.size != wanted || cached.tag != tag)
        cached = {true, wanted, tag, render(index, wanted)};
    return cached.image;
}

void ImageList::draw(QPainter &painter, const QPoint &position, int index) const
{
    // Example: a 16×16 slot on a device with ratio 2 asks for a 32×32 image, and drawImage then
    // fits it into the 16×16 rectangle. A painter without a device uses ratio 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QImage item = image(index, m_slotSize * ratio);
    if (!item.isNull())
        painter.drawImage(QRect(position, m_slotSize), item);
}

QImage ImageList::render(int index, const QSize &size) const
{
    // Only image calls this, after its range check, so the index is not checked again.
    return scaledPicture(decodePicture(m_pictures[size_t(index)]), size);
}

QRgb ImageList::renderTag(int) const
{
    // A constant tag means only a change of size rebuilds a stored picture.
    return 0;
}

QVariantList ImageList::storedItems() const
{
    QVariantList items;
    for (const StoredPicture &stored : m_pictures)
        items.append(QVariantMap{{QStringLiteral("Name"), stored.name},
                                 {QStringLiteral("Format"), QString::fromLatin1(QMetaEnum::fromType<PictureFormat>().valueToKey(int(stored.format)))},
                                 {QStringLiteral("Image"), stored.resource}});
    return items;
}

void ImageList::setItems(const QVariantList &items)
{
    m_pictures = readItems(QStringLiteral("Items"), items, [](ItemSettings &item) {
        StoredPicture stored;
        stored.name = item.toText(QStringLiteral("Name"));
        // A missing or unknown Format falls back to Png, and choice has already recorded a problem
        // in both cases.
        stored.format = item.choice<PictureFormat>(QStringLiteral("Format")).value_or(PictureFormat::Png);
        stored.resource = item.toText(QStringLiteral("Image"));
        if (!stored.resource.isEmpty() && !QFile::exists(stored.resource))
            item.problem(QStringLiteral("Image"), QStringLiteral("no embedded data at ") + stored.resource);
        return stored;
    });
    // The cached images belong to the old items. image resizes the cache only when the count
    // changes, so without this the same index could hand out a stale picture.
    clearCache();
}

} // namespace forms
