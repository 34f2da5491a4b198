#pragma once
// Palettes of skinned widgets. Qt's widgets draw their text (and containers their surface) from
// the palette, so the skin style gives each skinned widget one built from its section.

#include "skin/sectionstyle.h"

#include <QImage>
#include <QPalette>

namespace skin {

/// @p original with the section's colours: surface and text for every widget, and for controls
/// that are not containers also their input, button and selection colours. @p customFill, when
/// valid, replaces the section's fill; @p texture, when not null, is tiled over the fill.
QPalette sectionPalette(const QPalette &original, const SectionStyle &section, bool container,
                        const QColor &customFill, const QImage &texture);

/// @p original with a label's text colour: the text colour of the section of the container the
/// label stands on (black or white instead where it cannot be read on @p containerFill); disabled,
/// that colour moved towards @p containerFill.
QPalette labelPalette(const QPalette &original, const SectionStyle &containerSection, const QColor &containerFill);

} // namespace skin
