#include "forms/imagelist.h"

#include "forms/itemsettings.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>

namespace forms {
namespace {

const QStringList &formatNames()
{
    static const QStringList names{QStringLiteral("Png"), QStringLiteral("Bitmap"), QStringLiteral("Icon")};
    return names;
}

} // namespace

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
    if (m_cache.size() != size_t(count()))
        m_cache.assign(size_t(count()), {});
    Cached &cached = m_cache[size_t(index)];
    const QRgb tag = renderTag(index);
    if (!cached.built || cached.size != wanted || cached.tag != tag)
        cached = {true, wanted, tag, render(index, wanted)};
    return cached.image;
}

void ImageList::draw(QPainter &painter, const QPoint &position, int index) const
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QImage item = image(index, m_slotSize * ratio);
    if (!item.isNull())
        painter.drawImage(QRect(position, m_slotSize), item);
}

QImage ImageList::render(int index, const QSize &size) const
{
    return scaledPicture(decodePicture(m_pictures[size_t(index)]), size);
}

QRgb ImageList::renderTag(int) const
{
    return 0;
}

QVariantList ImageList::storedItems() const
{
    QVariantList items;
    for (const StoredPicture &stored : m_pictures)
        items.append(QVariantMap{{QStringLiteral("Name"), stored.name},
                                 {QStringLiteral("Format"), formatNames().at(int(stored.format))},
                                 {QStringLiteral("Image"), stored.resource}});
    return items;
}

void ImageList::setItems(const QVariantList &items)
{
    QStringList problems;
    m_pictures = readItems(items, problems, [](ItemSettings &item) {
        StoredPicture stored;
        stored.name = item.text(QStringLiteral("Name"));
        stored.format = PictureFormat(std::max(0, item.choice(QStringLiteral("Format"), formatNames())));
        stored.resource = item.text(QStringLiteral("Image"));
        if (!stored.resource.isEmpty() && !QFile::exists(stored.resource))
            item.problem(QStringLiteral("Image"), QStringLiteral("no embedded data at ") + stored.resource);
        return stored;
    });
    clearCache();
    setSettingProblem(QStringLiteral("Items"), problems);
}

QString ImageList::settingProblem(const QString &setting) const
{
    return m_problems.value(setting);
}

void ImageList::setSettingProblem(const QString &setting, const QStringList &problems)
{
    if (problems.isEmpty())
        m_problems.remove(setting);
    else
        m_problems.insert(setting, problems.join(QStringLiteral("; ")));
}

} // namespace forms
