#pragma once
// A chart drawing one series of horizontal bars, painted by the control itself: a title, the left
// axis with the bars' labels, the bottom axis with their lengths, value marks at the bars' ends and
// an optional legend, inside a bevel on its own background. Bar lengths and labels come from two
// named fields of a record list (fillFromRecords); without records the series is empty and the chart
// shows its frame, title and axes. The chart is always flat, takes no focus and does not zoom or
// scroll: the mouse changes nothing. It keeps the platform's look under every skin.

#include "forms/barchartscene.h"
#include "forms/control.h"
#include "forms/controls/panel.h"

#include <QWidget>

namespace forms {

class BarChart : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Title MEMBER m_title NOTIFY settingsChanged)
    Q_PROPERTY(QFont TitleFont MEMBER m_titleFont NOTIFY settingsChanged)
    Q_PROPERTY(QColor TitleColor MEMBER m_titleColor NOTIFY settingsChanged)
    Q_PROPERTY(TextAlignment TitleAlignment MEMBER m_titleAlignment NOTIFY settingsChanged)
    Q_PROPERTY(forms::Panel::Bevel BevelOuter MEMBER m_bevelOuter NOTIFY settingsChanged)
    Q_PROPERTY(int BevelWidth MEMBER m_bevelWidth NOTIFY settingsChanged)
    Q_PROPERTY(bool BorderVisible MEMBER m_borderVisible NOTIFY settingsChanged)
    Q_PROPERTY(QColor BorderColor MEMBER m_borderColor NOTIFY settingsChanged)
    Q_PROPERTY(bool Walls MEMBER m_walls NOTIFY settingsChanged)
    Q_PROPERTY(bool LeftAxisLabels MEMBER m_leftAxisLabels NOTIFY settingsChanged)
    Q_PROPERTY(bool LeftAxisGrid MEMBER m_leftAxisGrid NOTIFY settingsChanged)
    Q_PROPERTY(bool BottomAxisLabels MEMBER m_bottomAxisLabels NOTIFY settingsChanged)
    Q_PROPERTY(bool BottomAxisGrid MEMBER m_bottomAxisGrid NOTIFY settingsChanged)
    Q_PROPERTY(bool LegendVisible MEMBER m_legendVisible NOTIFY settingsChanged)
    Q_PROPERTY(LegendAlignment LegendAlignment MEMBER m_legendAlignment NOTIFY settingsChanged)
    Q_PROPERTY(bool LegendCustomPosition MEMBER m_legendCustomPosition NOTIFY settingsChanged)
    Q_PROPERTY(int LegendLeft MEMBER m_legendLeft NOTIFY settingsChanged)
    Q_PROPERTY(int LegendTop MEMBER m_legendTop NOTIFY settingsChanged)
    Q_PROPERTY(bool LegendResizeChart MEMBER m_legendResizeChart NOTIFY settingsChanged)
    Q_PROPERTY(ColorPalette ColorPalette MEMBER m_palette NOTIFY settingsChanged)
    Q_PROPERTY(int PrintMarginLeft MEMBER m_printMarginLeft)
    Q_PROPERTY(int PrintMarginTop MEMBER m_printMarginTop)
    Q_PROPERTY(int PrintMarginRight MEMBER m_printMarginRight)
    Q_PROPERTY(int PrintMarginBottom MEMBER m_printMarginBottom)
    Q_PROPERTY(QString SeriesName MEMBER m_seriesName)
    Q_PROPERTY(QString BarLengthField MEMBER m_barLengthField)
    Q_PROPERTY(QString BarLabelField MEMBER m_barLabelField)
    Q_PROPERTY(bool BarOutline MEMBER m_barOutline NOTIFY settingsChanged)
    Q_PROPERTY(bool BarGradient MEMBER m_barGradient NOTIFY settingsChanged)
    Q_PROPERTY(bool MarksVisible MEMBER m_marksVisible NOTIFY settingsChanged)
    Q_PROPERTY(bool MarksTransparent MEMBER m_marksTransparent NOTIFY settingsChanged)
    Q_PROPERTY(bool MarksFrame MEMBER m_marksFrame NOTIFY settingsChanged)
    Q_PROPERTY(bool MarksArrow MEMBER m_marksArrow NOTIFY settingsChanged)
    Q_PROPERTY(int MarksCalloutLength MEMBER m_marksCalloutLength NOTIFY settingsChanged)
    Q_PROPERTY(QColor MarksColor MEMBER m_marksColor NOTIFY settingsChanged)
    Q_PROPERTY(QFont MarksFont MEMBER m_marksFont NOTIFY settingsChanged)

public:
    enum class TextAlignment { LeftJustify, RightJustify, Center };
    Q_ENUM(TextAlignment)
    enum class LegendAlignment { Left, Right };
    Q_ENUM(LegendAlignment)
    enum class ColorPalette { Modern };
    Q_ENUM(ColorPalette)

    explicit BarChart(QWidget *parent = nullptr);

    /// Replaces the series with one bar per record, in order: its length from the bar length field,
    /// its label from the bar label field, its colour from the palette; the bottom axis is scaled to
    /// the lengths and each bar's value is marked at its end.
    void fillFromRecords(const QList<QVariantMap> &records);
    const std::vector<chart::Bar> &bars() const { return m_bars; }
    /// The range of the bottom axis: the bar lengths, taking in 0.
    chart::Range bottomAxisRange() const { return chart::valueRange(m_bars); }
    /// What the chart draws at its current size.
    chart::Scene scene() const;

    QString seriesName() const { return m_seriesName; }
    QString barLengthField() const { return m_barLengthField; }
    QString barLabelField() const { return m_barLabelField; }
    QColor backgroundColour() const { return m_background; }

signals:
    void settingsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void applyStoredColor(const QColor &color) override;

private:
    chart::SceneSettings sceneSettings() const;
    QMargins frameInsets() const;

    std::vector<chart::Bar> m_bars;
    QColor m_background = Qt::white;
    QString m_title;
    QFont m_titleFont;
    QColor m_titleColor = Qt::blue;
    TextAlignment m_titleAlignment = TextAlignment::Center;
    Panel::Bevel m_bevelOuter = Panel::Bevel::Raised;
    int m_bevelWidth = 1;
    bool m_borderVisible = true;
    QColor m_borderColor = Qt::black;
    bool m_walls = true;
    bool m_leftAxisLabels = true;
    bool m_leftAxisGrid = true;
    bool m_bottomAxisLabels = true;
    bool m_bottomAxisGrid = true;
    bool m_legendVisible = true;
    LegendAlignment m_legendAlignment = LegendAlignment::Right;
    bool m_legendCustomPosition = false;
    int m_legendLeft = 0;
    int m_legendTop = 0;
    bool m_legendResizeChart = true;
    ColorPalette m_palette = ColorPalette::Modern;
    int m_printMarginLeft = 15;
    int m_printMarginTop = 15;
    int m_printMarginRight = 15;
    int m_printMarginBottom = 15;
    QString m_seriesName;
    QString m_barLengthField;
    QString m_barLabelField;
    bool m_barOutline = true;
    bool m_barGradient = false;
    bool m_marksVisible = true;
    bool m_marksTransparent = false;
    bool m_marksFrame = true;
    bool m_marksArrow = true;
    int m_marksCalloutLength = 8;
    QColor m_marksColor = QColor(0xFFFFE1);
    QFont m_marksFont;
};

} // namespace forms
