#pragma once

#include "skin/iconfont.h"

#include <QFont>

namespace app {

/// Registers the embedded stand-ins for the window's faces for this process only, and maps the faces
/// Debian carries under other names (Verdana, Courier New, Arial) to their stand-ins. Tahoma comes as
/// its regular face only: bold Tahoma is the font engine's emboldening of it, plainly heavier at 8 pt.
void registerFonts();

/// Every embedded face the program draws with, the icon font among them, registered before the first
/// text is measured: registering a face empties Qt's font cache, so a face loaded before it would be
/// loaded a second time. Held while the program's objects exist.
class EmbeddedFonts {
public:
    EmbeddedFonts();

private:
    skin::IconFont m_iconFont;
    /// Qt's FreeType engine takes a face's line metrics from its bitmap strike differently for the
    /// first engine made at a size than for every later one: the first Tahoma engine at 11 pixels
    /// would set lines a pixel closer than the rest. One made here and kept makes every engine the
    /// controls use a later one, so all of them measure alike, whichever control measures first.
    QFont m_firstEngine;
};

} // namespace app
