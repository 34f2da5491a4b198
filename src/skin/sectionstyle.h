#pragma once
// The paint style of one skin section: fill, text, border and glyph colours per state, the title bar
// of a window frame, and a few scalar settings. A lookup always yields a complete style: a section
// starts from its fallback's style and overrides what the skin states for it.

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace skin {

enum class State { Normal, Hot, Pressed, Disabled };
inline constexpr int kStateCount = 4;

/// A flat colour, or a vertical gradient from top to bottom.
struct Fill {
    QColor top;
    QColor bottom;  ///< invalid for a flat fill
    bool isGradient() const { return bottom.isValid() && bottom != top; }
    /// The colour that stands for the whole fill (blending, contrast).
    QColor average() const;
};

struct StateLook {
    Fill fill;
    QColor text;
    QColor border;
    QColor glyph;  ///< drop-down arrows, check marks, navigator glyphs; invalid: the text colour
    QColor glyphColour() const { return glyph.isValid() ? glyph : text; }
};

struct SectionStyle {
    std::array<StateLook, kStateCount> body;
    /// A window's title bar: Normal while the window is active, Disabled while it is not.
    std::array<StateLook, kStateCount> title;
    int radius = 0;
    int borderWidth = 1;
    QColor light;          ///< raised bevel highlight
    QColor shadow;         ///< raised bevel shadow
    QColor selection;      ///< selected text background
    QColor selectionText;
    QColor focus;          ///< focus outline of inputs
    QString texture;       ///< image entry tiled behind the fill, empty for none

    const StateLook &look(State state) const { return body[size_t(state)]; }
    const StateLook &titleLook(bool active) const { return title[size_t(active ? State::Normal : State::Disabled)]; }
};

/// The style every lookup starts from: a plain light look that is complete in every state.
SectionStyle builtInStyle();

/// Where a section takes what the skin does not state for it, or empty for the built-in style
/// (the order is the sections table's, forms/skinsections.h).
QString fallbackSection(const QString &section);
/// Longest chain fallbackSection() may form; a longer one is a loop and is cut.
inline constexpr int kMaxFallbackDepth = 8;

/// Applies one stored setting ("Color.Hot", "#E0E8F0, #C0D0E0") of a section to @p style.
/// Returns an error text, empty on success.
QString applySetting(SectionStyle &style, const QString &key, const QString &value);
/// Settings given for one state only leave the other states as they were; after a section's own
/// settings are applied, states it did not give follow its normal state (hot from normal, pressed
/// from hot, disabled from normal with the text blended towards the fill). @p given lists the keys
/// the section states.
void completeStates(SectionStyle &style, const QStringList &given);

/// @p from moved towards @p to by @p amount (0 = from, 1 = to).
QColor blend(const QColor &from, const QColor &to, double amount);

} // namespace skin
