#include "skin/skinpalette.h"

#include "skin/metrics.h"

#include <QPixmap>

namespace skin {

QPalette sectionPalette(const QPalette &original, const SectionStyle &section, bool container,
                        const QColor &customFill, const QImage &texture)
{
    QPalette palette = original;
    const QPixmap tile = texture.isNull() || customFill.isValid() ? QPixmap() : QPixmap::fromImage(texture);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const StateLook &look = section.look(group == QPalette::Disabled ? State::Disabled : State::Normal);
        const QColor fill = customFill.isValid() ? customFill : look.fill.average();
        palette.setBrush(group, QPalette::Window, tile.isNull() ? QBrush(fill) : QBrush(fill, tile));
        palette.setColor(group, QPalette::WindowText, look.text);
        palette.setColor(group, QPalette::Light, section.light);
        palette.setColor(group, QPalette::Midlight, blend(section.light, fill, 0.5));
        palette.setColor(group, QPalette::Dark, section.shadow);
        palette.setColor(group, QPalette::Mid, blend(section.shadow, fill, 0.5));
        palette.setColor(group, QPalette::Shadow, section.shadow);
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
    const QColor text = containerSection.look(State::Normal).text;
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, blend(text, containerFill, metrics::kDisabledLabelBlend));
    return palette;
}

} // namespace skin
