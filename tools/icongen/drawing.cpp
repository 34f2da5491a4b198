/*
 * Builds the paths every picture is made of and paints them. The shape helpers return paths in 24
 * x 24 grid coordinates. stroke, fill, clear and glyph paint those paths, or a font character,
 * through whatever transform the caller has set on the painter. clear only has an effect because
 * pictures are painted onto a transparent image, so erasing a region lets a later shape stand
 * apart from an earlier one. glyph centres itself on the grid, so callers place no glyph
 * themselves.
 */
#include "drawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

namespace icongen {

QPainterPath circle(qreal cx, qreal cy, qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), radius, radius);
    return path;
}

QPainterPath line(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF &point : points) {
        // The first point starts the path with moveTo and each later point adds a segment, so an
        // empty list gives an empty path and a single point gives a path with no segment.
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, width, height));
    return path;
}

QPainterPath roundedRect(qreal x, qreal y, qreal width, qreal height, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    return path;
}

QPainterPath pencil(QPointF tip, qreal steps)
{
    // One diagonal step along the pencil moves x - y by one pixel; edges half a step off the pixel
    // centres cut whole diagonal rows of pixels, so the stored bitmap has clean stairs.
    const QPointF along(0.5, -0.5);
    // Perpendicular to along: each side of the pencil lies this offset (1.75 in x and in y) away
    // from its centre line.
    const QPointF across(1.75, 1.75);
    auto at = [&](qreal step) { return tip + along * step; };
    auto band = [&](qreal from, qreal to) {
        return QPolygonF{at(from) + across, at(to) + across, at(to) - across, at(from) - across};
    };
    // the point and the wood in one piece, a gap, then the eraser
    QPainterPath path;
    // The point starts at tip and reaches full width at step 5.5, then runs straight to step steps
    // - 3. With steps 25.5 the wood ends at 22.5 and the eraser band covers 23.5 to 25.5, leaving
    // a one-step gap.
    path.addPolygon(QPolygonF{tip, at(5.5) + across, at(steps - 3) + across, at(steps - 3) - across, at(5.5) - across});
    path.closeSubpath();
    path.addPolygon(band(steps - 2, steps));
    path.closeSubpath();
    return path;
}

void stroke(QPainter &painter, const QColor &colour, const QPainterPath &path, qreal width)
{
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void fill(QPainter &painter, const QColor &colour, const QPainterPath &path)
{
    painter.fillPath(path, colour);
}

void clear(QPainter &painter, const QPainterPath &path)
{
    painter.save();
    // Clear mode sets covered pixels to fully transparent whatever the fill colour; save and
    // restore give the caller its own mode back for later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(path, Qt::black);
    painter.restore();
}

void glyph(QPainter &painter, const QColor &colour, char16_t code, qreal size)
{
    QFont font(QStringLiteral("FontAwesome"));
    // Measured at a fixed 100 px so the scale below depends only on the glyph's shape. For
    // example, bounds 80 wide and 90 high with size 20 give a scale of 20 / 90.
    font.setPixelSize(100);
    const QString text(QChar{code});
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    const qreal scale = size / std::max(bounds.width(), bounds.height());
    QPainterPath path;
    path.addText(0, 0, font, text);
    painter.save();
    // The transforms apply to the path in reverse order: its bounding-box centre moves to the
    // origin, the path is scaled so its larger side is size pixels, and it then lands on the grid
    // centre (12, 12).
    painter.translate(12, 12);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.fillPath(path, colour);
    painter.restore();
}

} // namespace icongen
