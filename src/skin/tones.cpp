/*
 * Resolves the colour for a tone and role: toneColor asks the active skin through
 * Engine::instance(), falls back from an active variant to its plain one, and only then uses the
 * fixed palette of defaultToneColor. hasActiveSkin reads the same engine state, so both give
 * defaults until a skin is selected.
 */
#include "skin/tones.h"

#include "skin/skin.h"
#include "skin/skinengine.h"

namespace skin {

QColor defaultToneColor(Tone tone, ToneRole role)
{
    // Both fill roles share one default colour and both text roles another, so the defaults have
    // no separate active variant.
    const bool fill = role == ToneRole::Fill || role == ToneRole::FillActive;
    switch (tone) {
    case Tone::Red: return fill ? QColor(0xFF9E9E) : QColor(0xB40000);
    case Tone::Green: return fill ? QColor(0x98D07B) : QColor(0x1A8528);
    case Tone::Blue: return fill ? QColor(0xC9EDFF) : QColor(0x0074AE);
    case Tone::Yellow: return fill ? QColor(0xFFF3CA) : QColor(0xB57900);
    }
    // Reached only for a Tone value outside the four enumerators; the result is an invalid QColor.
    return {};
}

bool hasActiveSkin()
{
    return Engine::instance().skin() != nullptr;
}

QColor toneColor(Tone tone, ToneRole role)
{
    const Skin *skin = Engine::instance().skin();
    if (!skin)
        return defaultToneColor(tone, role);
    if (const std::optional<QColor> own = skin->options().tone(tone, role))
        return *own;
    // An active variant the skin leaves out is its plain one.
    if (role == ToneRole::FillActive || role == ToneRole::TextActive) {
        const ToneRole plain = role == ToneRole::FillActive ? ToneRole::Fill : ToneRole::Text;
        if (const std::optional<QColor> own = skin->options().tone(tone, plain))
            return *own;
    }
    return defaultToneColor(tone, role);
}

} // namespace skin
