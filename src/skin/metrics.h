#pragma once
// Every size the skin engine paints with, in pixels at 96 dpi.

namespace skin::metrics {

/// The skinned window frame: border on the sides and bottom, title bar on top (border included).
inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 26;
inline constexpr int kTitleTextIndent = 8;

/// The drop-down button of combo boxes and date edits.
inline constexpr int kDropButtonWidth = 17;
inline constexpr int kDropGlyphSize = 10;

/// Check boxes: the box and its mark.
inline constexpr int kCheckBoxSize = 13;
inline constexpr int kCheckGlyphSize = 10;
inline constexpr int kCheckBoxSpacing = 4;

/// Glyphs drawn in icons the style hands out (record navigator).
inline constexpr int kIconGlyphSize = 12;
/// The narrow carets (prior, next) are drawn larger so that they weigh as much as the others.
inline constexpr int kIconCaretSize = 17;
inline constexpr int kIconSize = 16;

/// Inner padding of input fields between border and text.
inline constexpr int kInputPadding = 2;

/// Page control tabs: the selected tab stands this much higher than the others.
inline constexpr int kTabLift = 2;

/// Fraction of the way a disabled label's text moves towards its container's colour.
inline constexpr double kDisabledLabelBlend = 0.5;

/// Least contrast ratio (1 to 21) at which a label keeps its section's text colour.
inline constexpr double kMinimumTextContrast = 3.0;

} // namespace skin::metrics
