#pragma once
// One stored picture of an image list: its name, the format its data is stored in and where the data
// is embedded. Decoding happens on request, so reading a definition stays cheap.

#include <QImage>
#include <QObject>
#include <QString>

namespace forms {
namespace picture {
Q_NAMESPACE
/// How a picture's data is encoded; the names are the ones definitions store.
enum class Format { Png, Bitmap, Icon };
Q_ENUM_NS(Format)
} // namespace picture

using PictureFormat = picture::Format;

struct StoredPicture {
    QString name;
    PictureFormat format = PictureFormat::Png;
    QString resource;  ///< path of the embedded data (":/...")
};

/// The picture at its stored size with an alpha channel (premultiplied ARGB). A PNG image or an icon
/// keeps its own alpha; a bitmap without alpha takes its bottom-left pixel's colour as transparent
/// wherever it appears and makes every other pixel opaque. Null when the data cannot be read as
/// @p picture's format.
QImage decodePicture(const StoredPicture &picture);

/// @p image at @p size, smoothly scaled when its size differs.
QImage scaledPicture(const QImage &image, const QSize &size);

} // namespace forms
