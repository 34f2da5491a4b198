#pragma once
// Painting helpers of the skin style: each draws one kind of shape from a section's look. The
// style decides which shape and which state; these only paint.

#include "skin/iconfont.h"
#include "skin/sectionstyle.h"

#include <QIcon>
#include <QImage>
#include <QRect>

class QPainter;

namespace skin::paint {

/// A filled, bordered box (button, input field, tab): the fill of @p look, its border in the
/// section's border width and corner radius, and a soft top highlight on gradient fills.
void box(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section);
/// Only the border of a box.
void outline(QPainter &painter, const QRect &rect, const QColor &colour, int radius, int width);
/// A fill with no border.
void fill(QPainter &painter, const QRect &rect, const Fill &fill, int radius = 0);
/// The drop-down button inside an input field: a separator on its left and, when @p filled, the
/// look's fill.
void dropButton(QPainter &painter, const QRect &rect, const StateLook &look, bool filled);
/// A check box: the box from @p look and, when @p checked, a check mark in the glyph colour
/// (a dash for the third state).
void checkBox(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section, Qt::CheckState state);
/// A page control tab: rounded on top, open at the bottom when @p selected so it joins its page.
void tab(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section, bool selected);

/// @p image with every pixel's colour replaced by @p colour, keeping its alpha.
QImage tinted(const QImage &image, const QColor &colour);
/// An icon of @p glyph in the section's glyph colours: normal, hot (active) and disabled modes.
QIcon glyphIcon(Glyph glyph, const SectionStyle &section);

} // namespace skin::paint
