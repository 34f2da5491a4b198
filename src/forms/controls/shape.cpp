/*
 * Paints a shape's figure over its whole rectangle from the pen and brush properties, reading them
 * afresh on every paint.
 */
#include "forms/controls/shape.h"

#include <QPainter>

namespace forms {

Shape::Shape(QWidget *parent) : QWidget(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 65, 65));
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool outlined = m_penStyle != PenStyle::Clear && m_penWidth > 0;
    // Indexed by PenStyle, so the entries must follow that enum's order; Clear maps to NoPen.
    static const Qt::PenStyle penStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    QPen pen(m_penColor, m_penWidth, penStyles[int(m_penStyle)]);
    // Miter joins keep the corners of rectangles sharp.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outlined ? pen : QPen(Qt::NoPen));
    painter.setBrush(m_brushStyle == BrushStyle::Solid ? QBrush(m_brushColor) : QBrush(Qt::NoBrush));

    // The figure fills the control, less half the pen on each side so the outline stays inside.
    QRectF area = QRectF(rect());
    // Example: an 80×50 Circle gets the centred 50×50 square starting at x 15; a 3-pixel pen then
    // shrinks it by 1.5 on each side to 47×47.
    const bool square = m_figure == Figure::Square || m_figure == Figure::RoundSquare || m_figure == Figure::Circle;
    if (square) {
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    if (outlined) {
        const qreal half = m_penWidth / 2.0;
        area.adjust(half, half, -half, -half);
    }
    switch (m_figure) {
    case Figure::Rectangle:
    case Figure::Square: painter.drawRect(area); break;
    case Figure::RoundRect:
    case Figure::RoundSquare: {
        // A quarter of the shorter side: a 60×40 area gets 10-pixel corners.
        const qreal radius = std::min(area.width(), area.height()) / 4;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    case Figure::Ellipse:
    case Figure::Circle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(area);
        break;
    }
}

} // namespace forms
