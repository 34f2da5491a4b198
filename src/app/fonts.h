#pragma once

namespace app {

/// Registers the embedded stand-ins for the window's faces for this process only, and maps the faces
/// Debian carries under other names (Verdana, Courier New, Arial) to their stand-ins. Tahoma comes as
/// its regular face only: bold Tahoma is the font engine's emboldening of it, plainly heavier at 8 pt.
void registerFonts();

} // namespace app
