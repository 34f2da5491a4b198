#pragma once
// What a horizontal bar chart shows, decided apart from painting: the colour palette, the bars a list
// of records gives, the range of the value axis, and where the title, axes, ticks, labels, bars, marks
// and legend stand inside the chart. The control only paints the scene computed here.
//
// Bars stand along the left axis in record order, the first nearest the bottom axis; their lengths
// run along the bottom axis from 0. A length that is not a finite number keeps its bar's place and
// label but draws no bar and no mark and does not count towards the scale, so the labels and colours
// still line up with the records.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QLocale>
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace forms::chart {

enum class Palette { Modern };

/// How many colours @p palette has; bar i takes entry i modulo this.
int paletteSize(Palette palette);
/// Entry @p index of @p palette, taken modulo its size (negative indices wrap too).
QColor paletteColour(Palette palette, int index);

struct Bar {
    double length = 0;  ///< not finite: the bar has no length (see above)
    QString label;
    QColor colour;

    bool hasLength() const;
};

/// The series a record list gives: one bar per record in order, its length from @p lengthField (a
/// number, or text that reads as one), its label from @p labelField, its colour from @p palette by
/// its position. A missing or unreadable length counts as no length.
std::vector<Bar> barsFromRecords(const QList<QVariantMap> &records, const QString &lengthField,
                                 const QString &labelField, Palette palette);

struct Range {
    double minimum = 0;
    double maximum = 0;

    bool operator==(const Range &) const = default;
};

/// The value axis scaled to the bar lengths: from the smallest to the largest, always taking in 0
/// (bars grow from it); 0 to 0 when no bar has a length.
Range valueRange(const std::vector<Bar> &bars);

/// Values for labelled ticks over @p range: round steps (1, 2 or 5 times a power of ten), at most
/// about @p wanted of them, inside the range; the single value for an empty range.
std::vector<double> axisTicks(const Range &range, int wanted);

/// A value as a mark or an axis label shows it: grouped thousands and up to three decimals, in
/// scientific notation once it has more than fifteen digits.
QString valueText(double value, const QLocale &locale);

/// The settings the placement depends on.
struct SceneSettings {
    QMargins frame;  ///< bevel and border line, kept free
    QString title;
    QFont titleFont;
    Qt::Alignment titleAlignment = Qt::AlignHCenter;
    QFont axisFont;
    bool leftAxisLabels = true;
    bool bottomAxisLabels = true;
    bool leftAxisGrid = true;
    bool bottomAxisGrid = true;
    bool marksVisible = true;
    bool marksArrow = true;
    int calloutLength = 8;
    QFont marksFont;
    bool legendVisible = true;
    bool legendAtLeft = false;        ///< which side of the chart the legend stands at
    bool legendCustomPosition = false;
    QPoint legendPosition;            ///< from the chart's top-left corner, with a custom position
    bool legendResizesChart = true;  ///< a legend at its side (no custom position) narrows the plot
    QLocale locale;
};

struct TextItem {
    QRectF rect;
    QString text;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;  ///< of the text inside its rect
};

struct BarItem {
    QRectF rect;
    QColor colour;
};

struct LegendItem {
    QRectF swatch;
    QColor colour;
    TextItem label;
};

/// Everything to draw, in the chart's coordinates. Lines are one pixel wide.
struct Scene {
    QRect frameInside;   ///< filled with the background colour
    TextItem title;      ///< empty text: no title
    QRect plot;          ///< empty: too small to plot anything
    std::vector<QLine> axes;       ///< left, then bottom
    std::vector<QLine> ticks;
    std::vector<QLine> gridLines;
    std::vector<TextItem> axisLabels;
    std::vector<BarItem> bars;
    std::vector<TextItem> marks;
    std::vector<QLineF> markArrows;
    QRectF legendBox;    ///< empty: no legend
    std::vector<LegendItem> legend;
};

/// Places @p bars in a chart of @p size. Nothing leaves the chart: bars and their marks stay inside
/// the plot, and labels or marks that would overlap the one placed before are left out.
Scene layoutScene(const QSize &size, const SceneSettings &settings, const std::vector<Bar> &bars);

} // namespace forms::chart
