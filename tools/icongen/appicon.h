#pragma once
// The application icon: a bill with a coin coming in, drawn once as flat shapes on a 32 x 32 grid,
// kept as SVG for the desktop and as the 32 x 32 image in 16 colours the application object holds.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace icongen {

/// The icon as an SVG document on a 32 x 32 view box.
QByteArray applicationIconSvg();

/// The icon drawn pixel for pixel (no smoothing, so no colours between the shapes' own) as an
/// indexed image: at most 16 colours and a transparent entry. Null, with @p error set, when the
/// shapes use more colours than that.
QImage applicationIconImage(QString *error);

} // namespace icongen
