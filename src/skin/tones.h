#pragma once
// Tone colours: a palette of red, green, blue and yellow, each with fill and text colours in a
// normal and an active (hot) variant. The active skin may define them; fixed defaults apply otherwise.

#include "skin/tone.h"

#include <QColor>

namespace skin {

/// The default palette, used when no skin is active or the active skin defines no tones.
QColor defaultToneColor(Tone tone, ToneRole role);

/// Whether a skin is active (false until the skin engine has selected one).
bool hasActiveSkin();

/// The active skin's tone colour, or the default.
QColor toneColor(Tone tone, ToneRole role);

} // namespace skin
