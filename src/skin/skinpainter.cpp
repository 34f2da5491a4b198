#include "skin/skinpainter.h"

#include "skin/metrics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace skin::paint {
namespace {

QBrush brushFor(const Fill &fill, const QRectF &rect)
{
    if (!fill.isGradient())
        return fill.top;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, fill.top);
    gradient.setColorAt(1, fill.bottom);
    return gradient;
}

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

QPen borderPen(const QColor &colour, int width)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void strokedOutline(QPainter &painter, const QRect &rect, const QColor &colour, int radius, int width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(borderPen(colour, width));
    const qreal inset = width / 2.0;
    painter.drawPath(roundedPath(QRectF(rect).adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset)));
    painter.restore();
}

/// Whether a filled rectangle lays down exactly the pixels an opaque stroke along its middle would:
/// device pixels and the painter's coincide, and nothing blends a pixel painted twice differently.
bool paintsWholePixels(const QPainter &painter)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx())
        && transform.dy() == std::round(transform.dy()) && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

/// The four rounded corners of @p rect as open pieces, each the arc a rounded rectangle of
/// @p radius has there with @p lead more of the edges on either side.
QPainterPath cornerPieces(const QRectF &rect, qreal radius, qreal lead)
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal d = 2 * radius;
    QPainterPath path;
    path.moveTo(x, y + radius + lead);
    path.arcTo(x, y, d, d, 180, -90);
    path.lineTo(x + radius + lead, y);
    path.moveTo(x + w - radius - lead, y);
    path.arcTo(x + w - d, y, d, d, 90, -90);
    path.lineTo(x + w, y + radius + lead);
    path.moveTo(x + w, y + h - radius - lead);
    path.arcTo(x + w - d, y + h - d, d, d, 0, -90);
    path.lineTo(x + w - radius - lead, y + h);
    path.moveTo(x + radius + lead, y + h);
    path.arcTo(x, y + h - d, d, d, 270, -90);
    path.lineTo(x, y + h - radius - lead);
    return path;
}

} // namespace

void fill(QPainter &painter, const QRect &rect, const Fill &fill, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brushFor(fill, rect));
    painter.drawPath(roundedPath(rect, radius));
    painter.restore();
}

void outline(QPainter &painter, const QRect &rect, const QColor &colour, int radius, int width)
{
    if (width <= 0 || !colour.isValid())
        return;
    // Stroking the whole border costs far more than the border's few pixels: the straight runs are
    // whole pixels of the colour, so they are filled, and only the rounded corners are stroked.
    const qreal inset = width / 2.0;
    const qreal arc = radius - inset;
    const int corner = arc > 0 ? radius + width : 0;
    const int side = std::max(corner, width);
    const int lead = width + 1; // how far a corner's stroke runs on along each edge, past its corner
    const bool whole = colour.alpha() == 255 && paintsWholePixels(painter) && rect.width() > 2 * (corner + lead + width)
        && rect.height() > 2 * (corner + lead + width);
    if (!whole) {
        strokedOutline(painter, rect, colour, radius, width);
        return;
    }
    if (arc > 0) {
        // Each corner's stroke ends inside a straight run, which is filled over it afterwards.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(borderPen(colour, width));
        painter.drawPath(cornerPieces(QRectF(rect).adjusted(inset, inset, -inset, -inset), arc, lead));
        painter.restore();
    }
    painter.fillRect(QRect(rect.left() + corner, rect.top(), rect.width() - 2 * corner, width), colour);
    painter.fillRect(QRect(rect.left() + corner, rect.bottom() - width + 1, rect.width() - 2 * corner, width), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + side, width, rect.height() - 2 * side), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top() + side, width, rect.height() - 2 * side), colour);
}

void box(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section)
{
    fill(painter, rect, look.fill, section.radius);
    if (look.fill.isGradient() && section.light.isValid()) {
        // A thin light line under the top border gives gradient fills their raised look.
        QColor highlight = section.light;
        highlight.setAlpha(150);
        const int inset = section.borderWidth + std::max(0, section.radius / 2);
        painter.save();
        painter.setPen(highlight);
        painter.drawLine(rect.left() + inset, rect.top() + section.borderWidth, rect.right() - inset,
                         rect.top() + section.borderWidth);
        painter.restore();
    }
    outline(painter, rect, look.border, section.radius, section.borderWidth);
}

void dropButton(QPainter &painter, const QRect &rect, const StateLook &look, bool filled)
{
    if (filled)
        fill(painter, rect.adjusted(1, 0, 0, 0), look.fill);
    painter.save();
    painter.setPen(blend(look.border, look.fill.average(), 0.45));
    painter.drawLine(rect.topLeft() + QPoint(0, 2), rect.bottomLeft() - QPoint(0, 2));
    painter.restore();
}

void checkBox(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section, Qt::CheckState state)
{
    SectionStyle square = section;
    square.radius = std::min(section.radius, 3);
    square.borderWidth = 1;
    box(painter, rect, look, square);
    if (state == Qt::Unchecked)
        return;
    const Glyph glyph = state == Qt::Checked ? Glyph::Check : Glyph::Minus;
    drawGlyph(painter, rect, glyph, look.glyphColour(), metrics::kCheckGlyphSize);
}

void tab(QPainter &painter, const QRect &rect, const StateLook &look, const SectionStyle &section, bool selected)
{
    painter.save();
    const int radius = section.radius;
    painter.setClipRect(rect.adjusted(0, 0, 0, selected ? 0 : -1));
    // The box runs past the bottom edge so only its top corners are rounded; the selected tab
    // draws no bottom border at all and so opens onto its page.
    const QRect extended = rect.adjusted(0, 0, 0, radius + section.borderWidth + (selected ? 1 : 0));
    box(painter, extended, look, section);
    painter.restore();
}

QImage tinted(const QImage &image, const QColor &colour)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}

QIcon glyphIcon(Glyph glyph, const SectionStyle &section)
{
    QIcon icon;
    auto add = [&](const QColor &colour, QIcon::Mode mode) {
        QPixmap pixmap(metrics::kIconSize, metrics::kIconSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const bool caret = glyph == Glyph::Prior || glyph == Glyph::Next;
        drawGlyph(painter, pixmap.rect(), glyph, colour, caret ? metrics::kIconCaretSize : metrics::kIconGlyphSize);
        painter.end();
        icon.addPixmap(pixmap, mode);
    };
    add(section.look(State::Normal).glyphColour(), QIcon::Normal);
    add(section.look(State::Hot).glyphColour(), QIcon::Active);
    add(section.look(State::Disabled).glyphColour(), QIcon::Disabled);
    return icon;
}

} // namespace skin::paint
