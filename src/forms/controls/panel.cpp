/*
 * Draws a panel's frame as an outer bevel, a border gap and an inner bevel, and reports the same
 * widths to docking so docked children sit inside the drawn frame. dockSize fits the panel to its
 * content only when AutoSize is set and some docked child is visible.
 */
#include "forms/controls/panel.h"

#include "forms/docklayout.h"
#include "forms/values.h"

#include <QPainter>

namespace forms {

Panel::Panel(QWidget *parent) : QWidget(parent), Control(this)
{
    new DockLayout(this);
    setStoredRect(QRect(0, 0, 185, 41));
    // In the constructor this call runs Panel's own override, so a new panel starts with NoFocus
    // as well as the Control flag off.
    setTabStop(false);
    setAutoFillBackground(true);
    setPalette(QPalette(systemColour(QStringLiteral("ButtonFace"))));
}

void Panel::setTabStop(bool stop)
{
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus);
    Control::setTabStop(stop);
}

QMargins Panel::dockInsets() const
{
    // Example: border 2, bevel width 1, outer Raised and inner Lowered give 2 + 1 + 1 = 4 on every
    // side; a Space bevel counts too, since drawBevel steps in by its width as well.
    int inset = m_borderWidth;
    if (m_bevelOuter != Bevel::None)
        inset += m_bevelWidth;
    if (m_bevelInner != Bevel::None)
        inset += m_bevelWidth;
    return QMargins(inset, inset, inset, inset);
}

QSize Panel::dockSize() const
{
    const std::vector<DockChild> children = m_autoSize ? DockLayout::dockChildren(this) : std::vector<DockChild>();
    const bool anyShown = std::any_of(children.begin(), children.end(), [](const DockChild &c) { return c.visible; });
    QSize size = storedRect().size();
    if (!anyShown)
        return size;
    // Docking sets the other dimension: a panel docked to the top keeps its width from the container.
    const QSize content = contentSize(children, dockInsets());
    // A client-aligned panel keeps its stored size, while any alignment other than top, bottom,
    // left, right or client takes both dimensions from the content.
    if (align() != Align::Top && align() != Align::Bottom && align() != Align::Client)
        size.setWidth(content.width());
    if (align() != Align::Left && align() != Align::Right && align() != Align::Client)
        size.setHeight(content.height());
    return size;
}

QRect drawBevel(QPainter &painter, const QRect &rect, Panel::Bevel bevel, int width, const QPalette &palette)
{
    if (bevel == Panel::Bevel::None)
        return rect;
    if (bevel != Panel::Bevel::Space) {
        const QColor light = palette.color(QPalette::Light);
        const QColor dark = palette.color(QPalette::Dark);
        // Raised is light at top-left and dark at bottom-right, Lowered the reverse; width 2 on a
        // 100×40 rect draws two nested one-pixel frames and returns the 96×36 rect at (2, 2).
        const QColor &topLeft = bevel == Panel::Bevel::Raised ? light : dark;
        const QColor &bottomRight = bevel == Panel::Bevel::Raised ? dark : light;
        for (int i = 0; i < width; ++i) {
            const QRect r = rect.adjusted(i, i, -i, -i);
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
    }
    return rect.adjusted(width, width, -width, -width);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect inner = drawBevel(painter, rect(), m_bevelOuter, m_bevelWidth, palette());
    inner = inner.adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(painter, inner, m_bevelInner, m_bevelWidth, palette());
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // The caption is centred on the whole panel, not the area inside the bevels, and an
        // ampersand in it shows as an underlined mnemonic.
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    }
}

} // namespace forms
