/*
 * Turns a stored picture's embedded data into a premultiplied ARGB image, and resizes images on
 * request. decodePicture opens the resource and decodes it under the format name that formatName
 * gives Qt. Only a bitmap that decodes without alpha passes through keyedTransparency before the
 * final conversion. scaledPicture works on any image and does not look at the stored format.
 */
#include "forms/storedpicture.h"

#include <QFile>
#include <QLoggingCategory>

namespace forms {
namespace {

Q_LOGGING_CATEGORY(lcPictures, "forms.pictures")

const char *formatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Bitmap: return "BMP";
    case PictureFormat::Icon: return "ICO";
    }
    return "";
}

/// A bitmap's pixels carry no alpha: one colour, taken from the bottom-left pixel, stands for
/// transparency, and every other pixel is fully opaque.
QImage keyedTransparency(const QImage &bitmap)
{
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The key is forced opaque, as each compared pixel is at 144, so a leftover alpha byte never
    // prevents a match; a matching pixel becomes 0, which is fully transparent black.
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb opaque = line[x] | 0xFF000000u;
            line[x] = opaque == key ? 0u : opaque;
        }
    }
    return result;
}

} // namespace

QImage decodePicture(const StoredPicture &picture)
{
    QFile file(picture.resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPictures) << "picture" << picture.name << "has no data at" << picture.resource;
        return {};
    }
    const QImage decoded = QImage::fromData(file.readAll(), formatName(picture.format));
    if (decoded.isNull()) {
        qCWarning(lcPictures) << "picture" << picture.name << "is not stored as" << formatName(picture.format);
        return {};
    }
    if (picture.format == PictureFormat::Bitmap && !decoded.hasAlphaChannel())
        return keyedTransparency(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage scaledPicture(const QImage &image, const QSize &size)
{
    // A null image stays null, and an image already at the requested size skips the resampling
    // pass.
    if (image.isNull() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace forms
