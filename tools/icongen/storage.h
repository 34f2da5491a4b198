#pragma once
// Turning a drawn picture into the data stored for its item: PNG with alpha, a 24-bit bitmap whose
// white background becomes transparent, or an icon with one 32-bit image.

#include "forms/storedpicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace icongen {

struct Picture;

/// The picture drawn at its stored size, anti-aliased, with alpha.
QImage renderPicture(const Picture &picture);

/// @p rendered in @p format. A bitmap has no alpha: a pixel at least half covered takes its colour in
/// full, the rest is white, which the list reads as transparent (so the bottom-left pixel must stay
/// uncovered). Empty, with @p error set, when the picture cannot be stored that way.
QByteArray encodePicture(const QImage &rendered, forms::PictureFormat format, QString *error);

} // namespace icongen
