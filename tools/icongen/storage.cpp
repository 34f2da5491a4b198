/*
 * Turns a picture into stored bytes. renderPicture paints the picture's drawing function, scaled
 * from the 24 grid, onto a transparent antialiased image of the stored size. encodePicture writes
 * that image as PNG, as ICO, or as a colour-keyed BMP whose pixels are each either opaque or the
 * key colour.
 */
#include "storage.h"

#include "pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace icongen {
namespace {

constexpr QRgb kTransparentKey = 0xFFFFFFFF;

QImage keyedBitmap(const QImage &rendered)
{
    const QImage straight = rendered.convertToFormat(QImage::Format_ARGB32);
    QImage bitmap(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            // Alpha of 128 or more keeps the colour and makes it opaque; anything less becomes the
            // key. Converting to straight ARGB32 first keeps half-covered edge pixels from being
            // darkened by premultiplication.
            bitmap.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xFF000000u) : kTransparentKey);
        }
    }
    return bitmap;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? data : QByteArray();
}

} // namespace

QImage renderPicture(const Picture &picture)
{
    QImage image(picture.storedSize, picture.storedSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(picture.storedSize / 24.0, picture.storedSize / 24.0);
    picture.draw(painter);
    return image;
}

QByteArray encodePicture(const QImage &rendered, forms::PictureFormat format, QString *error)
{
    QByteArray data;
    switch (format) {
    case forms::PictureFormat::Png:
        data = encoded(rendered.convertToFormat(QImage::Format_ARGB32), "PNG");
        break;
    case forms::PictureFormat::Icon:
        data = encoded(rendered.convertToFormat(QImage::Format_ARGB32), "ICO");
        break;
    case forms::PictureFormat::Bitmap: {
        const QImage bitmap = keyedBitmap(rendered);
        // Only the bottom-left pixel is checked. When a drawing covers it, encoding fails instead
        // of producing a bitmap whose corner is not the key.
        if (bitmap.pixel(0, bitmap.height() - 1) != kTransparentKey) {
            *error = QStringLiteral("the bottom-left pixel is covered, so the background could not be told apart");
            return {};
        }
        data = encoded(bitmap, "BMP");
        break;
    }
    }
    // Also covers a writer that failed or wrote nothing, in any of the three formats.
    if (data.isEmpty())
        *error = QStringLiteral("Qt could not write the image");
    return data;
}

} // namespace icongen
