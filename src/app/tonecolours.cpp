#include "app/tonecolours.h"

#include "skin/tones.h"

#include <array>

namespace app {
namespace {

struct NamedTone {
    const char16_t *name;
    skin::Tone tone;
    skin::ToneRole role;
    QRgb withoutSkin;
};

// Without a skin the active yellow text is a lighter yellow of its own, not the tone default.
constexpr std::array<NamedTone, 4> kNamedTones{{
    {u"ToneRedText", skin::Tone::Red, skin::ToneRole::Text, 0xB40000},
    {u"ToneGreenText", skin::Tone::Green, skin::ToneRole::Text, 0x1A8528},
    {u"ToneYellowText", skin::Tone::Yellow, skin::ToneRole::Text, 0xB57900},
    {u"ToneYellowTextActive", skin::Tone::Yellow, skin::ToneRole::TextActive, 0xC69800},
}};

} // namespace

QColor namedToneColour(const QString &name)
{
    for (const NamedTone &named : kNamedTones) {
        if (name == QStringView(named.name))
            return skin::hasActiveSkin() ? skin::toneColor(named.tone, named.role) : QColor(named.withoutSkin);
    }
    return {};
}

} // namespace app
