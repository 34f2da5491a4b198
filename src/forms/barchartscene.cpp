/*
 * Computes everything a horizontal bar chart draws, without painting. layoutScene works down the
 * chart: it removes the frame and a margin, takes a row for the title, lets placeLegend claim a
 * side, reserves a left label column and a bottom label row, and then places the left-axis slots,
 * the bottom-axis ticks from axisTicks, and the bars and marks through a ValueAxis built on
 * valueRange. Each step reads or narrows the same content rectangle, so the order matters: the
 * legend must see the content after the title and before the axes reserve their room. A later
 * label or mark that overlaps the last one kept is dropped.
 */
#include "forms/barchartscene.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace forms::chart {
namespace {

constexpr int kMargin = 6;               // between the frame and what the chart draws
constexpr int kTitleGap = 6;             // under the title
constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;             // between a tick and its label
constexpr double kBarShare = 0.7;        // of its slot along the left axis a bar fills
constexpr double kLabelColumnShare = 0.4;  // of the chart's width the left axis labels may take at most
constexpr int kBottomTickSpacing = 80;   // pixels per labelled tick wanted on the bottom axis
constexpr int kMaxTicks = 64;
constexpr int kLegendPadding = 4;
constexpr int kLegendSwatch = 10;
constexpr double kScientificFrom = 1e15;

// These values carry no alpha byte; a QColor built from a QRgb ignores alpha and is opaque.
constexpr QRgb kModern[] = {0xFF9966, 0xFF6666, 0x99CCFF, 0x669966, 0xCCCC99, 0x9966CC, 0xCC6666,
                            0xFFCC99, 0x9966FF, 0xCCCCCC, 0x66FFCC, 0x6699FF, 0x996699, 0xCCCCFF};

/// Maps values of a range onto pixels between two edges, in long double so that the span of any two
/// finite doubles stays finite.
class ValueAxis {
public:
    ValueAxis(const Range &range, double from, double to) : m_range(range), m_from(from), m_to(to) {}

    // Linear mapping: range.minimum goes to m_from and range.maximum to m_to. For example, range
    // 0..100 over 10..210 puts 50 at 10 + 0.5 * 200 = 110. An empty or reversed range, or NaN
    // bounds where the comparison fails, puts every value at m_from.
    double x(double value) const
    {
        if (!(m_range.maximum > m_range.minimum))
            return m_from;
        const long double share = (static_cast<long double>(value) - m_range.minimum)
                                  / (static_cast<long double>(m_range.maximum) - m_range.minimum);
        return double(m_from + share * (static_cast<long double>(m_to) - m_from));
    }

private:
    Range m_range;
    double m_from;
    double m_to;
};

/// Moves @p rect inside @p area, cutting it where it is larger.
QRectF keptInside(QRectF rect, const QRectF &area)
{
    // The size is cut first so that each clamp's upper bound never falls below its lower one. For
    // example, a rect 50 wide in an area 30 wide becomes 30 wide and starts at area.left().
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height()));
    return rect;
}

QString barName(const Bar &bar, const QLocale &locale)
{
    // A bar without a label is named by its length's text, which is empty when the bar has no
    // length.
    return bar.label.isEmpty() ? valueText(bar.length, locale) : bar.label;
}

/// The legend: one row per bar, a swatch in its colour and its name, in a framed box. Rows that do
/// not fit in @p area are left out.
void placeLegend(Scene &scene, QRect &content, const SceneSettings &settings, const std::vector<Bar> &bars)
{
    if (!settings.legendVisible || bars.empty())
        return;
    const QFontMetricsF metrics(settings.axisFont);
    // A row is at least two pixels taller than a swatch, so swatches in adjacent rows never touch.
    const double row = std::max<double>(metrics.height(), kLegendSwatch + 2);
    double textWidth = 0;
    for (const Bar &bar : bars)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(barName(bar, settings.locale)));
    const QRectF area = QRectF(scene.frameInside);
    // Rows that fit: a frame 100 high with rows of 16 gives (100 - 8) / 16 = 5.75, truncated to 5
    // and then capped at the bar count. A frame too short gives 0, and then there is no legend.
    const int rows = int(std::min<double>(double(bars.size()), std::max(0.0, (area.height() - 2 * kLegendPadding) / row)));
    if (rows == 0)
        return;
    // The width is padding, swatch, padding, text and padding, but never more than the frame's
    // width; the height covers only the rows kept.
    const QSizeF size(std::min(area.width(), 3 * kLegendPadding + kLegendSwatch + textWidth), 2 * kLegendPadding + rows * row);
    QPointF topLeft;
    if (settings.legendCustomPosition) {
        // A custom position is taken as given, in chart coordinates, and leaves the content
        // untouched.
        topLeft = QPointF(settings.legendPosition);
    } else {
        const double x = settings.legendAtLeft ? content.left() : content.right() + 1 - size.width();
        // Beside the content on the chosen side, centred vertically on it.
        topLeft = QPointF(x, content.top() + (content.height() - size.height()) / 2);
        if (settings.legendResizesChart) {
            // Only a legend at the side narrows the content, by its rounded-up width plus a
            // margin, so the plot placed later stays clear of it.
            const int taken = int(std::ceil(size.width())) + kMargin;
            if (settings.legendAtLeft)
                content.setLeft(content.left() + taken);
            else
                content.setRight(content.right() - taken);
        }
    }
    // Even a custom position is pulled back inside the frame.
    scene.legendBox = keptInside(QRectF(topLeft, size), area);
    for (int i = 0; i < rows; ++i) {
        const double top = scene.legendBox.top() + kLegendPadding + i * row;
        const QRectF swatch(scene.legendBox.left() + kLegendPadding, top + (row - kLegendSwatch) / 2, kLegendSwatch, kLegendSwatch);
        const QRectF text(swatch.right() + kLegendPadding, top, scene.legendBox.right() - swatch.right() - kLegendPadding, row);
        // The rows kept are those of the first bars; the remaining bars get no legend entry.
        scene.legend.push_back({swatch, bars[size_t(i)].colour, {text, barName(bars[size_t(i)], settings.locale)}});
    }
}

} // namespace

int paletteSize(Palette)
{
    // Modern is the only table, so every palette gives this size.
    return int(std::size(kModern));
}

QColor paletteColour(Palette palette, int index)
{
    const int size = paletteSize(palette);
    // The double modulo wraps negative indices: with 14 colours, index -1 gives ((-1 % 14) + 14) %
    // 14 = 13.
    return QColor(kModern[((index % size) + size) % size]);
}

bool Bar::hasLength() const
{
    return std::isfinite(length);
}

std::vector<Bar> barsFromRecords(const QList<QVariantMap> &records, const QString &lengthField,
                                 const QString &labelField, Palette palette)
{
    std::vector<Bar> bars;
    bars.reserve(size_t(records.size()));
    const int colours = paletteSize(palette);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QVariantMap &record = records[i];
        bool isNumber = false;
        // The flag rejects values that do not convert to a number; such bars get NaN, which
        // hasLength treats as no length.
        double length = record.value(lengthField).toDouble(&isNumber);
        if (!isNumber)
            length = std::numeric_limits<double>::quiet_NaN();
        // The colour is chosen by position, so record 15 of 14 colours takes entry 1.
        bars.push_back({length, record.value(labelField).toString(), paletteColour(palette, int(i % colours))});
    }
    return bars;
}

Range valueRange(const std::vector<Bar> &bars)
{
    // The range starts at 0..0, so it always contains 0: lengths 5 and 12 give 0..12, and -3 and 4
    // give -3..4. Bars without a length are skipped.
    Range range;
    for (const Bar &bar : bars) {
        if (!bar.hasLength())
            continue;
        range.minimum = std::min(range.minimum, bar.length);
        range.maximum = std::max(range.maximum, bar.length);
    }
    return range;
}

std::vector<double> axisTicks(const Range &range, int wanted)
{
    // An empty or reversed range gives only its minimum as a tick.
    if (!(range.maximum > range.minimum))
        return {range.minimum};
    const long double span = static_cast<long double>(range.maximum) - range.minimum;
    // Example: range 0..97 with 5 wanted gives raw 19.4, magnitude 10, ratio 1.94, so the step is
    // 20 and the ticks are 0, 20, 40, 60 and 80.
    const long double raw = span / std::clamp(wanted, 1, kMaxTicks);
    const long double magnitude = std::pow(10.0L, std::floor(std::log10(raw)));
    const long double ratio = raw / magnitude;
    const long double step = magnitude * (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10);
    // The first tick is the first multiple of the step at or above the minimum; for example,
    // minimum -3 with step 2 gives -2.
    const long double first = std::ceil(range.minimum / step) * step;
    std::vector<double> ticks;
    // The loop bound caps the result at kMaxTicks + 1 values, whatever the rounding does.
    for (int i = 0; i <= kMaxTicks; ++i) {
        const long double value = first + i * step;
        if (value > range.maximum)
            break;
        ticks.push_back(double(value));
    }
    return ticks;
}

QString valueText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    if (std::abs(value) >= kScientificFrom)
        return locale.toString(value, 'g', 6);
    if (std::abs(value) < 0.0005)
        value = 0;  // no "-0"
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    // Trailing zeros go first and then a bare decimal point: 12.500 becomes "12.5" and 100.000
    // becomes "100".
    while (text.endsWith(zero))
        text.chop(zero.size());
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

Scene layoutScene(const QSize &size, const SceneSettings &settings, const std::vector<Bar> &bars)
{
    Scene scene;
    scene.frameInside = QRect(QPoint(0, 0), size).marginsRemoved(settings.frame);
    // When the frame leaves no room, the scene holds only frameInside.
    if (scene.frameInside.isEmpty())
        return scene;
    QRect content = scene.frameInside.adjusted(kMargin, kMargin, -kMargin, -kMargin);

    if (!settings.title.isEmpty()) {
        const QFontMetricsF metrics(settings.titleFont);
        // The title is one line high and elided to the content's width.
        const QRectF rect(content.left(), content.top(), std::max(0, content.width()), metrics.height());
        scene.title = {rect, metrics.elidedText(settings.title, Qt::ElideRight, rect.width()),
                       int(settings.titleAlignment | Qt::AlignVCenter)};
        content.setTop(int(std::ceil(rect.bottom())) + kTitleGap);
    }
    // The legend is placed before the axis reserves, because it may narrow the content.
    placeLegend(scene, content, settings, bars);

    // The left axis: the bars' labels, or the single 0 of an empty range.
    const QFontMetricsF axisMetrics(settings.axisFont);
    // There is one text per bar, even when the label is empty, so index i matches bar i; an empty
    // chart gets a single "0".
    std::vector<QString> leftTexts;
    if (bars.empty())
        leftTexts.push_back(valueText(0, settings.locale));
    else
        for (const Bar &bar : bars)
            leftTexts.push_back(bar.label);
    double labelColumn = 0;
    if (settings.leftAxisLabels) {
        for (const QString &text : leftTexts)
            labelColumn = std::max(labelColumn, axisMetrics.horizontalAdvance(text));
        // The label column is capped at 40% of the content: with content 300 wide, it is at most
        // 120.
        labelColumn = std::max(0.0, std::min(std::ceil(labelColumn), std::floor(content.width() * kLabelColumnShare)));
    }
    const int leftReserve = settings.leftAxisLabels ? int(labelColumn) + kLabelGap + kTickLength : 0;
    const int bottomReserve = settings.bottomAxisLabels ? int(std::ceil(axisMetrics.height())) + kLabelGap + kTickLength : 0;
    scene.plot = QRect(QPoint(content.left() + leftReserve, content.top()), QPoint(content.right(), content.bottom() - bottomReserve));
    // The plot is too small, so it is emptied; the title and legend already placed stay in the
    // scene.
    if (scene.plot.width() < 2 || scene.plot.height() < 2) {
        scene.plot = QRect();
        return scene;
    }
    const QRect &plot = scene.plot;
    scene.axes = {QLine(plot.topLeft(), plot.bottomLeft()), QLine(plot.bottomLeft(), plot.bottomRight())};
    // What lies inside the axis lines.
    const QRectF inner(plot.left() + 1, plot.top(), plot.width() - 1, plot.height() - 1);

    // Room for the marks beyond the ends of the longest bars, on the side they grow to.
    const QFontMetricsF markMetrics(settings.marksFont);
    // A text stays empty for a bar without a length, or when marks are hidden.
    std::vector<QString> markTexts(bars.size());
    double rightPad = 0;
    double leftPad = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!settings.marksVisible || !bars[i].hasLength())
            continue;
        markTexts[i] = valueText(bars[i].length, settings.locale);
        const double room = markMetrics.horizontalAdvance(markTexts[i]) + settings.calloutLength + kLabelGap;
        // A negative bar grows left from zero, so its mark needs room on the left.
        double &pad = bars[i].length < 0 ? leftPad : rightPad;
        pad = std::max(pad, room);
    }
    const double padLimit = inner.width() / 2;
    if (leftPad + rightPad > padLimit) {
        // The pads together take at most half the plot, scaled in proportion: with inner width 200
        // and pads 40 and 120, the cut is 100 / 160 = 0.625, giving 25 and 75.
        const double cut = padLimit / (leftPad + rightPad);
        leftPad *= cut;
        rightPad *= cut;
    }
    const Range range = valueRange(bars);
    // The value axis runs between the pads, so marks at the extreme bars have room beyond the bar
    // ends.
    const ValueAxis values(range, inner.left() + leftPad, inner.right() - rightPad);

    // Left axis: ticks, labels and grid at each bar's place, the first bar nearest the bottom axis.
    const size_t slotCount = std::max<size_t>(1, bars.size());
    // Each bar gets an equal slot; slot i is counted up from the bottom. With height 100 and 4
    // bars, bar 0 is centred 12.5 above the bottom.
    const double slot = inner.height() / double(slotCount);
    auto slotCentre = [&](size_t i) { return inner.bottom() - (double(i) + 0.5) * slot; };
    // Labels are placed upward, so a label whose bottom lies below the top of the last one kept
    // overlaps it; it is skipped, along with its tick.
    double lastLabelTop = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < leftTexts.size(); ++i) {
        const int y = int(std::floor(slotCentre(i)));
        if (settings.leftAxisGrid)
            scene.gridLines.emplace_back(plot.left() + 1, y, plot.right(), y);
        if (!settings.leftAxisLabels || leftTexts[i].isEmpty())
            continue;
        const double height = axisMetrics.height();
        // The label is centred on the slot's line and kept inside the frame.
        const QRectF rect = keptInside(QRectF(content.left(), y + 0.5 - height / 2, labelColumn, height), QRectF(scene.frameInside));
        if (rect.bottom() > lastLabelTop)
            continue;
        lastLabelTop = rect.top();
        scene.ticks.emplace_back(plot.left() - kTickLength, y, plot.left() - 1, y);
        scene.axisLabels.push_back({rect, axisMetrics.elidedText(leftTexts[i], Qt::ElideRight, labelColumn),
                                    int(Qt::AlignRight | Qt::AlignVCenter)});
    }

    // Bottom axis: labelled ticks and grid at round values, only where asked for.
    if (settings.bottomAxisLabels || settings.bottomAxisGrid) {
        double lastLabelRight = -std::numeric_limits<double>::infinity();
        // The wanted tick count follows the plot width: 400 pixels ask for 5.
        for (double tick : axisTicks(range, std::max(1, plot.width() / kBottomTickSpacing))) {
            const int x = int(std::round(values.x(tick)));
            if (settings.bottomAxisGrid)
                scene.gridLines.emplace_back(x, plot.top(), x, plot.bottom() - 1);
            if (!settings.bottomAxisLabels)
                continue;
            const QString text = valueText(tick, settings.locale);
            const double width = axisMetrics.horizontalAdvance(text);
            const QRectF rect(x - width / 2, plot.bottom() + kTickLength + kLabelGap, width, axisMetrics.height());
            // A label that would overlap the previous one is skipped with its tick; its grid line
            // has already been added.
            if (rect.left() < lastLabelRight)
                continue;
            lastLabelRight = rect.right();
            scene.ticks.emplace_back(x, plot.bottom() + 1, x, plot.bottom() + kTickLength);
            scene.axisLabels.push_back({keptInside(rect, QRectF(scene.frameInside)), text, int(Qt::AlignCenter)});
        }
    }

    // Bars and their marks. A mark that finds no room beyond its bar's end stays over the plot, on
    // its bar if need be, rather than over the title, the axis labels or a legend beside the plot.
    const double zero = values.x(0);
    double lastMarkTop = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar &bar = bars[i];
        if (!bar.hasLength())
            continue;
        const double centre = slotCentre(i) + 0.5;
        // The bar's end is clamped to the plot, even if the value would map past it.
        const double end = std::clamp(values.x(bar.length), inner.left(), inner.right() + 1);
        const double thickness = slot * kBarShare;
        // The bar spans from zero to its end on whichever side that lies.
        scene.bars.push_back({QRectF(QPointF(std::min(zero, end), centre - thickness / 2),
                                     QPointF(std::max(zero, end), centre + thickness / 2)),
                              bar.colour});
        if (!settings.marksVisible)
            continue;
        const double width = markMetrics.horizontalAdvance(markTexts[i]);
        const double height = markMetrics.height();
        // A negative bar's mark goes left of the end, a positive one right, each one callout
        // length away.
        const double left = bar.length < 0 ? end - settings.calloutLength - width : end + settings.calloutLength;
        // The mark is kept inside the plot, so at the extremes it may cover its own bar but never
        // lies outside.
        const QRectF rect = keptInside(QRectF(left, centre - height / 2, width, height), inner);
        if (rect.bottom() > lastMarkTop)
            continue;
        lastMarkTop = rect.top();
        scene.marks.push_back({rect, markTexts[i], int(Qt::AlignCenter)});
        if (settings.marksArrow)
            scene.markArrows.emplace_back(end, centre, bar.length < 0 ? rect.right() : rect.left(), centre);
    }
    return scene;
}

} // namespace forms::chart
