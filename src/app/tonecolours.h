#pragma once
// Colour names a stored glyph colour may use instead of a fixed colour: the active skin's tone
// colours, each with the colour it stands for while no skin is active.

#include <QColor>
#include <QString>

namespace app {

/// The colour @p name stands for now (ToneRedText, ToneGreenText, ToneYellowText,
/// ToneYellowTextActive); invalid for any other name.
QColor namedToneColour(const QString &name);

} // namespace app
