/*
 * Lays both image lists out twice as numbered grids, on a light panel and on a dark panel side by
 * side. contactSheet sizes the image from the row counts of both lists. For each panel it draws a
 * header and the icon grid, then places the second header by the height the first grid returned,
 * and draws the glyph grid below it.
 */
#include "sheet.h"

#include "forms/imagelist.h"

#include <QPainter>

namespace icongen {
namespace {

constexpr int kCell = 40;
constexpr int kColumns = 13;
constexpr int kHeader = 22;

int rowsFor(const forms::ImageList &list)
{
    // Rounds up: 27 items in 13 columns give 3 rows, and an empty list gives 0.
    return (list.count() + kColumns - 1) / kColumns;
}

/// Draws @p list's items in a grid from @p top; returns the height used.
int drawGrid(QPainter &p, const forms::ImageList &list, int left, int top, const QColor &ink, const QList<int> &used)
{
    QFont small = p.font();
    small.setPixelSize(9);
    p.setFont(small);
    for (int i = 0; i < list.count(); ++i) {
        const QPoint cell(left + (i % kColumns) * kCell, top + (i / kColumns) * kCell);
        const QSize slot = list.slotSize();
        // Each item is centred horizontally in its 40 px cell, 4 px below the cell top; its index
        // is drawn below at y + 29.
        list.draw(p, cell + QPoint((kCell - slot.width()) / 2, 4), i);
        p.setPen(ink);
        p.drawText(QRect(cell.x(), cell.y() + 29, kCell, 10), Qt::AlignCenter, QString::number(i));
        if (used.contains(i))
            p.fillRect(cell.x() + 8, cell.y() + kCell - 2, kCell - 16, 1, ink);
    }
    return rowsFor(list) * kCell;
}

} // namespace

QImage contactSheet(const forms::ImageList &icons, const forms::ImageList &glyphs, const QList<int> &used)
{
    const int panelWidth = kColumns * kCell + 16;
    const int height = 2 * kHeader + (rowsFor(icons) + rowsFor(glyphs)) * kCell + 16;
    // The image is not filled first, because the two panels' fillRect calls together cover every
    // pixel.
    QImage sheet(2 * panelWidth, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    const struct {
        QColor background;
        QColor ink;
    } panels[] = {{QColor(0xF4F4F4), QColor(0x303030)}, {QColor(0x252526), QColor(0xD0D0D0)}};
    for (int panel = 0; panel < 2; ++panel) {
        const int left = panel * panelWidth;
        p.fillRect(left, 0, panelWidth, height, panels[panel].background);
        p.setPen(panels[panel].ink);
        p.drawText(left + 8, 15, QStringLiteral("ILGlyph (used items underlined)"));
        int top = kHeader + drawGrid(p, icons, left + 8, kHeader, panels[panel].ink, used);
        p.setPen(panels[panel].ink);
        p.drawText(left + 8, top + 15, QStringLiteral("CharList16"));
        drawGrid(p, glyphs, left + 8, top + kHeader, panels[panel].ink, {});
    }
    return sheet;
}

} // namespace icongen
