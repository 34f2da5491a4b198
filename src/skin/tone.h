#pragma once
// The tones a skin may colour (red, green, blue, yellow) and the colours each has: a fill and a text
// colour, in a normal and an active (hot) variant.

namespace skin {

enum class Tone { Red, Green, Blue, Yellow };
enum class ToneRole { Fill, FillActive, Text, TextActive };

} // namespace skin
