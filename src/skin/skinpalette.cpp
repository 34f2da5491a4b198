/*
 * Builds palettes for skinned widgets from a section's looks. sectionPalette starts from the
 * widget's original palette and, for the Active, Inactive and Disabled groups, sets the surface
 * and shading roles from the Normal look, or the Disabled look for the disabled group; only
 * non-containers also get input, button and selection roles. labelPalette changes only WindowText,
 * choosing through readableOn a colour with enough contrast on the container's fill; luminance and
 * contrast serve that choice.
 */
#include "skin/skinpalette.h"

#include "skin/metrics.h"

#include <QPixmap>
#include <cmath>

namespace skin {
namespace {

double luminance(const QColor &colour)
{
    // Linearises each 0 to 1 channel and weights the three, so pure white gives 1 and pure black
    // 0.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker with 0.05 added to both, so the ratio runs from 1 for equal colours to
    // 21 for black on white (1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// @p preferred where it can be read on @p background, else black or white, whichever reads better.
QColor readableOn(const QColor &background, const QColor &preferred)
{
    // An invalid background cannot be measured, so the preferred colour is kept.
    if (!background.isValid() || contrast(preferred, background) >= metrics::kMinimumTextContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // On a tie black is chosen.
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

} // namespace

QPalette sectionPalette(const QPalette &original, const SectionStyle &section, bool container,
                        const QColor &customFill, const QImage &texture)
{
    QPalette palette = original;
    // A texture is used only when no custom colour overrides the fill; the tiled pixmap brush is
    // built with the fill colour.
    const QPixmap tile = texture.isNull() || customFill.isValid() ? QPixmap() : QPixmap::fromImage(texture);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const StateLook &look = section.look(group == QPalette::Disabled ? State::Disabled : State::Normal);
        // A gradient fill is flattened to its average, since each palette role takes one colour.
        const QColor fill = customFill.isValid() ? customFill : look.fill.average();
        palette.setBrush(group, QPalette::Window, tile.isNull() ? QBrush(fill) : QBrush(fill, tile));
        palette.setColor(group, QPalette::WindowText, look.text);
        palette.setColor(group, QPalette::Light, section.light);
        palette.setColor(group, QPalette::Midlight, blend(section.light, fill, 0.5));
        palette.setColor(group, QPalette::Dark, section.shadow);
        palette.setColor(group, QPalette::Mid, blend(section.shadow, fill, 0.5));
        palette.setColor(group, QPalette::Shadow, section.shadow);
        // Containers keep the original palette's Base, Text, Button, placeholder and highlight
        // roles.
        if (container)
            continue;
        palette.setColor(group, QPalette::Base, fill);
        palette.setColor(group, QPalette::AlternateBase, blend(fill, look.text, 0.05));
        palette.setColor(group, QPalette::Text, look.text);
        palette.setColor(group, QPalette::Button, fill);
        palette.setColor(group, QPalette::ButtonText, look.text);
        palette.setColor(group, QPalette::PlaceholderText, blend(look.text, fill, 0.45));
        palette.setColor(group, QPalette::Highlight, section.selection);
        palette.setColor(group, QPalette::HighlightedText, section.selectionText);
    }
    return palette;
}

QPalette labelPalette(const QPalette &original, const SectionStyle &containerSection, const QColor &containerFill)
{
    QPalette palette = original;
    // A container with a colour of its own (the indicator tiles) may be light under a dark skin:
    // its labels keep the skin's text colour only where it can be read there.
    const QColor text = readableOn(containerFill, containerSection.look(State::Normal).text);
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, blend(text, containerFill, metrics::kDisabledLabelBlend));
    return palette;
}

} // namespace skin
