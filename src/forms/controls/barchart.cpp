/*
 * BarChart lays out its settings and bar series as a chart::Scene sized to the widget, then paints
 * that scene in layers. fillFromRecords rebuilds the bars and repaints. Every property that
 * declares a notify signal emits settingsChanged, and the constructor connects that signal to
 * update(). paintEvent builds a fresh scene on every paint, then draws in this order: bevel and
 * border, background, title, grid, walls, axes and labels, bars clipped to the plot, marks, and
 * legend. sceneSettings copies the members into the layout's input, and frameInsets reserves the
 * room that the bevel and border take.
 */
#include "forms/controls/barchart.h"

#include <QLinearGradient>
#include <QPainter>

namespace forms {
namespace {

const QColor kInk = Qt::black;            // axes, ticks, labels, marks
// Light grey keeps the grid lines behind the black axes and bar outlines.
const QColor kGridColour(0xC0, 0xC0, 0xC0);

void drawText(QPainter &painter, const chart::TextItem &item)
{
    painter.drawText(item.rect, item.alignment, item.text);
}

} // namespace

// The title and marks fonts start as copies of the widget font, so later changes to the widget
// font do not reach them.
BarChart::BarChart(QWidget *parent) : QWidget(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 400, 250));
    setFocusPolicy(Qt::NoFocus);
    m_titleFont = font();
    m_marksFont = font();
    // qOverload picks the no-argument QWidget::update. The print margin, series name and field
    // properties have no notify signal, so changing them does not repaint.
    connect(this, &BarChart::settingsChanged, this, qOverload<>(&QWidget::update));
}

void BarChart::fillFromRecords(const QList<QVariantMap> &records)
{
    // The bars are built with the field names current at this call. Changing a field name later
    // changes nothing until the records are passed in again.
    m_bars = chart::barsFromRecords(records, m_barLengthField, m_barLabelField, chart::Palette(m_palette));
    update();
}

void BarChart::applyStoredColor(const QColor &color)
{
    m_background = color;
    update();
}

QMargins BarChart::frameInsets() const
{
    // A bevel of None takes no room, and a negative width counts as 0. For example, a raised bevel
    // of width 1 with the border on gives 2 pixels on each side.
    const int bevel = m_bevelOuter == Panel::Bevel::None ? 0 : std::max(0, m_bevelWidth);
    const int border = m_borderVisible ? 1 : 0;
    return QMargins(bevel + border, bevel + border, bevel + border, bevel + border);
}

chart::SceneSettings BarChart::sceneSettings() const
{
    chart::SceneSettings settings;
    settings.frame = frameInsets();
    settings.title = m_title;
    settings.titleFont = m_titleFont;
    // Any value other than LeftJustify or RightJustify, Center included, centres the title
    // horizontally.
    settings.titleAlignment = m_titleAlignment == TextAlignment::LeftJustify    ? Qt::AlignLeft
                              : m_titleAlignment == TextAlignment::RightJustify ? Qt::AlignRight
                                                                                : Qt::AlignHCenter;
    settings.axisFont = font();
    settings.leftAxisLabels = m_leftAxisLabels;
    settings.bottomAxisLabels = m_bottomAxisLabels;
    settings.leftAxisGrid = m_leftAxisGrid;
    settings.bottomAxisGrid = m_bottomAxisGrid;
    settings.marksVisible = m_marksVisible;
    settings.marksArrow = m_marksArrow;
    // A negative callout length is clamped to 0 before layout.
    settings.calloutLength = std::max(0, m_marksCalloutLength);
    settings.marksFont = m_marksFont;
    settings.legendVisible = m_legendVisible;
    // Only the Left alignment places the legend on the left; Right gives false.
    settings.legendAtLeft = m_legendAlignment == LegendAlignment::Left;
    settings.legendCustomPosition = m_legendCustomPosition;
    settings.legendPosition = QPoint(m_legendLeft, m_legendTop);
    settings.legendResizesChart = m_legendResizeChart;
    settings.locale = locale();
    return settings;
}

chart::Scene BarChart::scene() const
{
    return chart::layoutScene(size(), sceneSettings(), m_bars);
}

void BarChart::paintEvent(QPaintEvent *)
{
    const chart::Scene drawn = scene();
    QPainter painter(this);
    // drawBevel returns the rectangle left inside the bevel, and the one-pixel border is drawn
    // there.
    QRect inside = drawBevel(painter, rect(), m_bevelOuter, std::max(0, m_bevelWidth), palette());
    if (m_borderVisible) {
        painter.setPen(m_borderColor);
        // A one-pixel pen paints one pixel beyond the rectangle's right and bottom edges, so the
        // rectangle is shrunk by one to stay inside.
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
    }
    painter.fillRect(drawn.frameInside, m_background);
    // With no room inside the frame, nothing beyond the bevel, border and background is drawn.
    if (drawn.frameInside.isEmpty())
        return;

    painter.setFont(m_titleFont);
    painter.setPen(m_titleColor);
    drawText(painter, drawn.title);
    // Without a plot area, the grid, axes, bars, marks and legend are all skipped.
    if (drawn.plot.isEmpty())
        return;

    painter.setPen(kGridColour);
    painter.drawLines(drawn.gridLines.data(), int(drawn.gridLines.size()));
    painter.setPen(kInk);
    // The walls frame the plot with the same shrink-by-one used for the border.
    if (m_walls)
        painter.drawRect(drawn.plot.adjusted(0, 0, -1, -1));
    painter.drawLines(drawn.axes.data(), int(drawn.axes.size()));
    painter.drawLines(drawn.ticks.data(), int(drawn.ticks.size()));
    painter.setFont(font());
    for (const chart::TextItem &label : drawn.axisLabels)
        drawText(painter, label);

    // The clip is saved and restored so that only the bars are cut at the plot edge; marks and
    // legend can extend past it.
    painter.save();
    painter.setClipRect(drawn.plot);
    painter.setPen(m_barOutline ? QPen(kInk) : QPen(Qt::NoPen));
    for (const chart::BarItem &bar : drawn.bars) {
        if (m_barGradient) {
            // The gradient runs across the bar from left to right, from the bar colour to that
            // colour lightened by lighter(160).
            QLinearGradient gradient(bar.rect.topLeft(), bar.rect.topRight());
            gradient.setColorAt(0, bar.colour);
            gradient.setColorAt(1, bar.colour.lighter(160));
            painter.setBrush(gradient);
        } else {
            painter.setBrush(bar.colour);
        }
        painter.drawRect(bar.rect);
    }
    painter.restore();

    painter.setPen(kInk);
    painter.drawLines(drawn.markArrows.data(), int(drawn.markArrows.size()));
    painter.setFont(m_marksFont);
    for (const chart::TextItem &mark : drawn.marks) {
        // Unless marks are transparent, each mark's box is filled with the marks colour before its
        // frame and text are drawn.
        if (!m_marksTransparent)
            painter.fillRect(mark.rect, m_marksColor);
        if (m_marksFrame)
            painter.drawRect(mark.rect);
        drawText(painter, mark);
    }

    if (drawn.legend.empty())
        return;
    painter.setFont(font());
    // The background brush makes the legend box opaque over anything drawn beneath it.
    painter.setBrush(m_background);
    painter.drawRect(drawn.legendBox);
    for (const chart::LegendItem &item : drawn.legend) {
        // fillRect ignores the pen, so swatches have no outline.
        painter.fillRect(item.swatch, item.colour);
        drawText(painter, item.label);
    }
}

} // namespace forms
