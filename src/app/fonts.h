#pragma once

namespace app {

/// Registers the embedded stand-ins for the window's faces for this process only, and maps the faces
/// Debian carries under other names (Verdana, Courier New, Arial) to their stand-ins.
void registerFonts();

} // namespace app
