/*
 * Declares a windowless figure control whose six properties each store a value and call update(),
 * so any change is redrawn on the next paint; paintEvent reads them all together.
 */
#pragma once
// A non-windowed figure filled with a brush and outlined with a pen (either may be clear). Shapes keep
// the platform's look under every skin.

#include "forms/control.h"

#include <QColor>
#include <QWidget>

namespace forms {

class Shape : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(Figure Shape READ figure WRITE setFigure)
    Q_PROPERTY(QColor BrushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(BrushStyle BrushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor PenColor READ penColor WRITE setPenColor)
    Q_PROPERTY(PenStyle PenStyle READ penStyle WRITE setPenStyle)
    Q_PROPERTY(int PenWidth READ penWidth WRITE setPenWidth)

public:
    // Square, RoundSquare and Circle are drawn in the largest centred square; the other figures
    // fill the control.
    enum class Figure { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    Q_ENUM(Figure)
    enum class BrushStyle { Solid, Clear };
    Q_ENUM(BrushStyle)
    enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
    Q_ENUM(PenStyle)

    explicit Shape(QWidget *parent = nullptr);

    Figure figure() const { return m_figure; }
    void setFigure(Figure figure) { m_figure = figure; update(); }
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color) { m_brushColor = color; update(); }
    BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(BrushStyle style) { m_brushStyle = style; update(); }
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color) { m_penColor = color; update(); }
    PenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(PenStyle style) { m_penStyle = style; update(); }
    int penWidth() const { return m_penWidth; }
    // Negative widths become 0, and a width of 0 draws no outline whatever the pen style.
    void setPenWidth(int width) { m_penWidth = std::max(0, width); update(); }

    bool isWindowed() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Figure m_figure = Figure::Rectangle;
    // With the white solid brush and black 1-pixel pen, a new shape is a white rectangle outlined
    // in black at its 65×65 stored size.
    QColor m_brushColor = Qt::white;
    BrushStyle m_brushStyle = BrushStyle::Solid;
    QColor m_penColor = Qt::black;
    // The enumerator order indexes the pen table in paintEvent; Clear draws no outline.
    PenStyle m_penStyle = PenStyle::Solid;
    int m_penWidth = 1;
};

} // namespace forms
