#include "appicon.h"

#include "drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace icongen {
namespace {

constexpr int kGrid = 32;
constexpr int kMaxColours = 16;

/// One flat shape: a fill, an outline with round ends, or both.
struct Shape {
    QPainterPath path;
    QColor fill;         ///< invalid: not filled
    QColor outline;      ///< invalid: not outlined
    qreal width = 2;
};

/// A bill (a sheet with a folded corner and lines of text) and, over its lower right corner, a green
/// coin with an arrow pointing in: money to be received. Shapes are whole-pixel sized so that they
/// stay crisp when drawn without smoothing at 32 px and still read at 16 px.
std::vector<Shape> shapes()
{
    using namespace colours;
    const QColor paper(0xFF, 0xFF, 0xFF);
    const QColor fold(0xC8, 0xD8, 0xEC);
    const QColor darkGreen(0x17, 0x6B, 0x32);
    const QColor white(0xFF, 0xFF, 0xFF);

    QPainterPath sheet = line({{5, 3}, {18, 3}, {24, 10}, {24, 28}, {5, 28}});
    sheet.closeSubpath();
    QPainterPath corner = line({{18, 3}, {18, 10}, {24, 10}});
    corner.closeSubpath();
    QPainterPath text;
    for (const auto &[y, right] : {std::pair{9.0, 14.0}, {14.0, 20.0}, {19.0, 14.0}})
        text.addPath(line({{9, y}, {right, y}}));
    QPainterPath arrowIn = line({{22, 17}, {22, 26}});
    arrowIn.addPath(line({{18, 22}, {22, 26}, {26, 22}}));

    return {
        {sheet, paper, blue, 2},
        {corner, fold, blue, 2},
        {text, {}, slate, 2},
        {circle(22, 22, 8.5), green, darkGreen, 1.5},
        {arrowIn, {}, white, 2.5},
    };
}

QString svgColour(const QColor &colour)
{
    return colour.isValid() ? colour.name(QColor::HexRgb) : QStringLiteral("none");
}

QString svgPathData(const QPainterPath &path)
{
    QString data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        auto point = [](const QPainterPath::Element &e) {
            return QStringLiteral("%1 %2").arg(QString::number(e.x, 'g', 6), QString::number(e.y, 'g', 6));
        };
        const bool lastOfSubpath = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        switch (element.type) {
        case QPainterPath::MoveToElement:
            start = element;
            data += u'M' + point(element) + u' ';
            break;
        case QPainterPath::LineToElement:
            // A closed outline ends with a join at its start, not with two caps.
            data += lastOfSubpath && QPointF(element) == start ? QStringLiteral("Z ") : u'L' + point(element) + u' ';
            break;
        case QPainterPath::CurveToElement:
            data += u'C' + point(element) + u' ' + point(path.elementAt(i + 1)) + u' ' + point(path.elementAt(i + 2)) + u' ';
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;  // consumed with its curve
        }
    }
    return data.trimmed();
}

} // namespace

QByteArray applicationIconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(kGrid);
    for (const Shape &shape : shapes()) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"").arg(svgPathData(shape.path), svgColour(shape.fill));
        if (shape.outline.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                       .arg(svgColour(shape.outline))
                       .arg(shape.width);
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage applicationIconImage(QString *error)
{
    QImage drawn(kGrid, kGrid, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        for (const Shape &shape : shapes()) {
            if (shape.fill.isValid())
                fill(painter, shape.fill, shape.path);
            if (shape.outline.isValid())
                stroke(painter, shape.outline, shape.path, shape.width);
        }
    }
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            if (const QRgb pixel = drawn.pixel(x, y); qAlpha(pixel) != 0 && !table.contains(pixel))
                table.append(pixel);
    if (table.size() - 1 > kMaxColours) {
        *error = QStringLiteral("the application icon uses %1 colours, more than %2").arg(table.size() - 1).arg(kMaxColours);
        return {};
    }
    return drawn.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

} // namespace icongen
