/*
 * Paints a tool-style button that shows its panel only when it is not flat, is hovered while
 * enabled, or is pressed. The inner face is handed to the shared content painter.
 */
#include "forms/controls/flatimagebutton.h"

#include <QStyleOption>
#include <QStylePainter>

namespace forms {

FlatImageButton::FlatImageButton(QWidget *parent) : ButtonBase(parent)
{
    setStoredRect(QRect(0, 0, 23, 22));
    setFocusPolicy(Qt::NoFocus);
    // Hover makes Qt repaint as the mouse enters and leaves, which the hot state in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
}

void FlatImageButton::setFlat(bool flat)
{
    m_flat = flat;
    update();
}

void FlatImageButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const bool hot = isEnabled() && underMouse();
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    if (m_flat)
        option.state |= QStyle::State_AutoRaise;
    if (!m_flat || hot || isDown())
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    const int shift = isDown() ? 1 : 0;
    // The face is inset 2 pixels and shifted 1 pixel right and down while pressed. A 23x22 button
    // gives a 19x18 face at (2,2), or at (3,3) when pressed.
    paintContent(painter, rect().adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift));
}

} // namespace forms
