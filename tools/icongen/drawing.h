#pragma once
// Drawing helpers for the pictures: every picture is drawn on a 24 x 24 grid in one outline style
// (2 px strokes, round caps and joins), or as a glyph of the icon font in the same colours.

#include <QColor>
#include <QPainterPath>
#include <initializer_list>

class QPainter;

namespace icongen {

/// The colours of the pictures: middle tones that stand out on light and dark backgrounds alike.
namespace colours {
inline const QColor blue{0x2B, 0x78, 0xD0};
inline const QColor green{0x23, 0x96, 0x48};
inline const QColor red{0xD4, 0x3F, 0x3A};
inline const QColor amber{0xD0, 0x86, 0x00};
inline const QColor slate{0x5A, 0x6E, 0x82};
inline const QColor purple{0x8A, 0x58, 0xC4};
inline const QColor teal{0x13, 0x93, 0x9A};
} // namespace colours

QPainterPath circle(qreal cx, qreal cy, qreal radius);
QPainterPath line(std::initializer_list<QPointF> points);
QPainterPath rect(qreal x, qreal y, qreal width, qreal height);
QPainterPath roundedRect(qreal x, qreal y, qreal width, qreal height, qreal radius);
/// A pencil to fill, pointing down to the left from its end at 45 degrees; its point is at @p tip
/// (x + y and x - y whole numbers), its length @p steps diagonal pixel steps (a whole number and a half).
QPainterPath pencil(QPointF tip, qreal steps);

void stroke(QPainter &painter, const QColor &colour, const QPainterPath &path, qreal width = 2);
void fill(QPainter &painter, const QColor &colour, const QPainterPath &path);
/// Makes @p path transparent again, so that a shape in front hides what lies behind it.
void clear(QPainter &painter, const QPainterPath &path);
/// Draws character @p code of the icon font centred in the grid, @p size pixels high at most.
void glyph(QPainter &painter, const QColor &colour, char16_t code, qreal size = 20);

} // namespace icongen
