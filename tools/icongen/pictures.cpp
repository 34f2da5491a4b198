/*
 * Defines how each named picture of the icon list is drawn. buildPictures returns a table of name,
 * stored size and drawing function, and findPicture searches that table by exact name. Each
 * drawing function works in 24 x 24 grid coordinates on a painter that renderPicture has already
 * scaled to the stored size, using the helpers from drawing.h and the shared shapes defined here.
 * Several pictures clear part of what they drew so that a later shape stands apart, which relies
 * on the target image starting transparent. The table is built on the first lookup and kept, so
 * returned pointers stay valid.
 */
#include "pictures.h"

#include "drawing.h"

#include <QPainter>
#include <vector>

namespace icongen {
namespace {

using namespace colours;

// Shapes shared by several pictures.

QPainterPath ring()
{
    // A circle of radius 9 around the grid centre; with the default 2 px stroke it reaches from 2
    // to 22.
    return circle(12, 12, 9);
}

QPainterPath cross(qreal from, qreal to)
{
    // The two diagonals of the square from..to. For example, cross(6, 18) joins (6, 6) to (18, 18)
    // and (18, 6) to (6, 18).
    QPainterPath path = line({{from, from}, {to, to}});
    path.addPath(line({{to, from}, {from, to}}));
    return path;
}

QPainterPath plus(qreal from, qreal to)
{
    // A vertical and a horizontal bar through the grid centre (12, 12), each running from from to
    // to.
    QPainterPath path = line({{12, from}, {12, to}});
    path.addPath(line({{from, 12}, {to, 12}}));
    return path;
}

QPainterPath tick(QPointF start, QPointF corner, QPointF end)
{
    return line({start, corner, end});
}

void trashCan(QPainter &p, const QColor &c)
{
    stroke(p, c, line({{4, 6}, {20, 6}}));
    stroke(p, c, line({{9, 6}, {9, 3}, {15, 3}, {15, 6}}));
    // The sides narrow from 6..18 at the lid to 7..17 near the bottom, and quadratic corners round
    // them into the base at y 21.
    QPainterPath body;
    body.moveTo(6, 6);
    body.lineTo(7, 19.5);
    body.quadTo(7.2, 21, 8.7, 21);
    body.lineTo(15.3, 21);
    body.quadTo(16.8, 21, 17, 19.5);
    body.lineTo(18, 6);
    stroke(p, c, body);
}

void tray(QPainter &p, const QColor &c)
{
    // An open-topped tray from y 15 to 20, shared by the download and upload pictures.
    stroke(p, c, line({{4, 15}, {4, 20}, {20, 20}, {20, 15}}));
}

/// Strokes @p path with an arrow head at its end, pointing the way the path goes there.
void arrowAlong(QPainter &p, const QColor &c, const QPainterPath &path, qreal head = 5)
{
    stroke(p, c, path);
    // The tip and the heading are taken from the path's end, so curved paths such as the arcs of
    // cycle get a head along their last tangent.
    const QPointF tip = path.pointAtPercent(1);
    const qreal angle = path.angleAtPercent(1);
    // Each barb points 135 degrees away from the heading on either side. For a path heading right
    // (angle 0), the barbs point up-left and down-left from the tip.
    const QPointF left = QLineF::fromPolar(head, angle + 135).p2();
    const QPointF right = QLineF::fromPolar(head, angle - 135).p2();
    stroke(p, c, line({tip + left, tip, tip + right}));
}

void arrow(QPainter &p, const QColor &c, QPointF from, QPointF to, qreal head = 5)
{
    arrowAlong(p, c, line({from, to}), head);
}

/// Two arrows chasing each other round a circle of @p radius.
void cycle(QPainter &p, const QColor &c, qreal radius)
{
    const QRectF box(12 - radius, 12 - radius, 2 * radius, 2 * radius);
    // Each arc sweeps 140 degrees clockwise (a negative sweep), from 185 to 45 and from 5 to -135.
    // This leaves two 40-degree gaps, 185..225 and 5..45, where the heads sit.
    for (qreal start : {185.0, 5.0}) {
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, -140);
        // The head length of 3.5, smaller than the default 5, matches the short arcs.
        arrowAlong(p, c, arc, 3.5);
    }
}

QPainterPath dollar(qreal scale)
{
    // The S spans y 6.5 to 17.5, and the two vertical strokes added below extend the sign from 4
    // to 20 before scaling.
    QPainterPath s;
    s.moveTo(16, 8.5);
    s.cubicTo(15.5, 7, 14, 6.5, 12, 6.5);
    s.cubicTo(9.6, 6.5, 8, 7.6, 8, 9.4);
    s.cubicTo(8, 11.4, 10, 11.9, 12, 12.3);
    s.cubicTo(14.3, 12.7, 16, 13.3, 16, 15.1);
    s.cubicTo(16, 16.9, 14.3, 17.5, 12, 17.5);
    s.cubicTo(9.8, 17.5, 8.3, 16.7, 8, 15.2);
    s.addPath(line({{12, 4}, {12, 6.5}}));
    s.addPath(line({{12, 17.5}, {12, 20}}));
    // The translate, scale, translate-back sequence scales about (12, 12) rather than the origin,
    // so dollar(1.1) grows the sign evenly and it stays centred.
    QTransform t;
    t.translate(12, 12);
    t.scale(scale, scale);
    t.translate(-12, -12);
    return t.map(s);
}

void padlock(QPainter &p, const QColor &c, bool open)
{
    stroke(p, c, roundedRect(5, 10, 14, 11, 1.5));
    QPainterPath shackle;
    shackle.moveTo(16, 10);
    shackle.lineTo(16, 7);
    // The arc runs from (16, 7) over the top, around the centre (12, 7), to (8, 7). The closed
    // lock then adds the left leg down to the body; the open one leaves it off.
    shackle.arcTo(QRectF(8, 3, 8, 8), 0, 180);
    if (!open)
        shackle.lineTo(8, 10);
    stroke(p, c, shackle);
    fill(p, c, circle(12, 15.5, 1.6));
}

void tyre(QPainter &p, const QColor &c, qreal cx, qreal cy, qreal radius)
{
    // Clears a disc one pixel wider than the tyre first, so in PNEUS2222 the second tyre cuts a
    // gap into the first where they overlap.
    clear(p, circle(cx, cy, radius + 1));
    stroke(p, c, circle(cx, cy, radius), 2.5);
    stroke(p, c, circle(cx, cy, radius * 0.45), 1.5);
    // Six spokes at 60-degree steps run from the hub circle to 1.2 inside the rim's centre line.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const qreal a = qDegreesToRadians(spoke * 60.0);
        stroke(p, c, line({{cx + std::cos(a) * radius * 0.45, cy + std::sin(a) * radius * 0.45},
                           {cx + std::cos(a) * (radius - 1.2), cy + std::sin(a) * (radius - 1.2)}}), 1);
    }
}

/// A picture with a small red cross over its lower right corner (removed, not sent).
void withCross(QPainter &p, const std::function<void(QPainter &)> &draw)
{
    draw(p);
    // Clears a disc of radius 6 around (17.5, 17.5) before the cross, so the cross sits in an
    // empty gap instead of over the picture.
    clear(p, circle(17.5, 17.5, 6));
    stroke(p, red, cross(15, 20));
}

std::vector<Picture> buildPictures()
{
    // Makes a drawing function that places one icon font character centred on the grid. Its larger
    // side is size pixels, 20 unless given.
    auto glyphOf = [](char16_t code, const QColor &c, qreal size = 20) {
        return [code, c, size](QPainter &p) { glyph(p, c, code, size); };
    };
    // findPicture matches names exactly and in this order, so with a repeated name only the first
    // entry is ever found.
    return {
        {u"baseline_visibility_black_18dp"_qs, 18, glyphOf(0xF06E, slate)},
        {u"baseline_visibility_off_black_18dp"_qs, 18, glyphOf(0xF070, slate)},
        {u"outline_add_black_24dp"_qs, 24, [](QPainter &p) { stroke(p, green, plus(5, 19)); }},
        {u"outline_add_circle_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, green, ring());
             stroke(p, green, plus(8, 16));
         }},
        {u"outline_app_registration_black_24dp"_qs, 24, [](QPainter &p) {
             for (QPointF corner : {QPointF(3, 3), QPointF(10, 3), QPointF(3, 10)})
                 fill(p, blue, roundedRect(corner.x(), corner.y(), 5, 5, 1));
             // The tip (9, 22) has whole x + y and x - y, as pencil requires. Its 25.5 steps of
             // (0.5, -0.5) put the eraser end at (21.75, 9.25).
             fill(p, blue, pencil({9, 22}, 25.5));
         }},
        {u"outline_attach_money_black_24dp"_qs, 24, [](QPainter &p) { stroke(p, green, dollar(1.1)); }},
        {u"outline_cancel_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, red, ring());
             stroke(p, red, cross(8.5, 15.5));
         }},
        {u"outline_check_circle_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, green, ring());
             stroke(p, green, tick({7.5, 12.5}, {10.5, 15.5}, {16.5, 9.5}));
         }},
        {u"outline_clear_black_24dp"_qs, 24, [](QPainter &p) { stroke(p, red, cross(6, 18)); }},
        {u"outline_delete_black_24dp"_qs, 24, [](QPainter &p) {
             trashCan(p, red);
             stroke(p, red, line({{10, 10}, {10, 17}}));
             stroke(p, red, line({{14, 10}, {14, 17}}));
         }},
        {u"outline_do_not_disturb_on_black_24dp"_qs, 24, [](QPainter &p) {
             // The disc is filled solid and a rounded bar is then cleared out of it, leaving a
             // transparent dash through a red disc.
             fill(p, red, circle(12, 12, 10));
             clear(p, roundedRect(6, 10.5, 12, 3, 1));
         }},
        {u"outline_done_black_24dp"_qs, 24, [](QPainter &p) {
             // Uses a 2.5 stroke, wider than the default 2.
             stroke(p, green, tick({4.5, 12.5}, {9.5, 17.5}, {19.5, 7.5}), 2.5);
         }},
        {u"outline_logout_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, amber, line({{12, 4}, {5, 4}, {5, 20}, {12, 20}}));
             arrow(p, amber, {10, 12}, {20, 12});
         }},
        {u"outline_print_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, slate, line({{7, 8}, {7, 3}, {17, 3}, {17, 8}}));
             stroke(p, slate, roundedRect(3, 8, 18, 9, 2));
             // Clears the lower body where the paper goes, so the paper rectangle drawn next is
             // not crossed by the body's bottom edge at y 17.
             clear(p, rect(6, 13, 12, 9));
             stroke(p, slate, rect(7, 14, 10, 7));
             fill(p, slate, circle(17.5, 11, 1.2));
         }},
        {u"outline_remove_circle_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, red, ring());
             stroke(p, red, line({{7.5, 12}, {16.5, 12}}));
         }},
        {u"outline_search_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, blue, circle(10, 10, 6));
             stroke(p, blue, line({{14.5, 14.5}, {20, 20}}), 2.5);
         }},
        {u"outline_sync_black_24dp"_qs, 24, [](QPainter &p) { cycle(p, blue, 8); }},
        {u"PNEU333"_qs, 24, [](QPainter &p) { tyre(p, slate, 12, 12, 9.5); }},
        {u"PNEUS2222"_qs, 24, [](QPainter &p) {
             tyre(p, slate, 8.5, 9, 6.5);
             tyre(p, slate, 15.5, 15, 6.5);
         }},
        {u"xml"_qs, 24, glyphOf(0xF1C9, teal)},
        {u"outline_thumb_down_off_alt_black_24dp"_qs, 24, glyphOf(0xF088, red)},
        {u"outline_thumb_up_off_alt_black_24dp"_qs, 24, glyphOf(0xF087, green)},
        {u"outline_language_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, blue, ring());
             QPainterPath meridian;
             // A 4 by 9 ellipse forms the meridians; it and the two parallels use a thinner 1.5
             // stroke.
             meridian.addEllipse(QPointF(12, 12), 4, 9);
             stroke(p, blue, meridian, 1.5);
             stroke(p, blue, line({{3.5, 9}, {20.5, 9}}), 1.5);
             stroke(p, blue, line({{3.5, 15}, {20.5, 15}}), 1.5);
         }},
        {u"outline_mode_edit_black_24dp"_qs, 24, [](QPainter &p) { fill(p, blue, pencil({3, 21}, 34.5)); }},
        {u"outline_delete_forever_black_24dp"_qs, 24, [](QPainter &p) {
             trashCan(p, red);
             // The cross is moved 1.5 down into the can body and drawn with a thinner 1.8 stroke.
             stroke(p, red, cross(9.5, 14.5).translated(0, 1.5), 1.8);
         }},
        {u"outline_image_search_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, blue, line({{11, 19}, {3, 19}, {3, 5}, {19, 5}, {19, 10}}));
             stroke(p, blue, line({{5.5, 16}, {8.5, 11.5}, {11, 14}}), 1.5);
             stroke(p, blue, circle(16, 15, 3.2));
             stroke(p, blue, line({{18.5, 17.5}, {21, 20}}));
         }},
        {u"outline_file_open_black_24dp"_qs, 24, [](QPainter &p) {
             stroke(p, amber, line({{3, 18}, {3, 5}, {9, 5}, {11, 7}, {18, 7}, {18, 10}}));
             QPainterPath flap;
             // The closed flap is a parallelogram slanting right, stroked over the folder's back
             // outline.
             flap.moveTo(3, 19);
             flap.lineTo(6.5, 11);
             flap.lineTo(21.5, 11);
             flap.lineTo(18, 19);
             flap.closeSubpath();
             stroke(p, amber, flap);
         }},
        {u"lock"_qs, 24, glyphOf(0xF023, amber, 19)},
        {u"whatsapp"_qs, 24, glyphOf(0xF232, green)},
        {u"warning"_qs, 24, glyphOf(0xF071, amber)},
        {u"alarme"_qs, 24, glyphOf(0xF0F3, amber)},
        {u"Todos"_qs, 24, glyphOf(0xF00B, slate, 18)},
        {u"download"_qs, 24, [](QPainter &p) {
             // The arrow points down into the tray; file_upload below uses the same points
             // reversed.
             arrow(p, blue, {12, 3}, {12, 15});
             tray(p, blue);
         }},
        {u"file_upload"_qs, 24, [](QPainter &p) {
             arrow(p, blue, {12, 15}, {12, 3});
             tray(p, blue);
         }},
        {u"filtrar"_qs, 24, glyphOf(0xF0B0, blue, 19)},
        {u"remover_filtro"_qs, 24, [](QPainter &p) { withCross(p, [](QPainter &q) { glyph(q, blue, 0xF0B0, 19); }); }},
        {u"all"_qs, 24, glyphOf(0xF14A, green, 18)},
        {u"duplicate"_qs, 24, [](QPainter &p) {
             stroke(p, blue, line({{4, 16}, {4, 5}, {5, 4}, {16, 4}}));
             stroke(p, blue, roundedRect(8, 8, 12, 13, 1.5));
         }},
        {u"fracionar"_qs, 24, glyphOf(0xF200, purple)},
        {u"tabela"_qs, 24, glyphOf(0xF0CE, slate, 19)},
        {u"transmitir"_qs, 24, glyphOf(0xF1D8, blue)},
        {u"email1"_qs, 24, glyphOf(0xF003, blue)},
        {u"undo"_qs, 24, glyphOf(0xF0E2, slate, 18)},
        {u"transmitir_arquivo"_qs, 24, glyphOf(0xF0EE, blue)},
        {u"consultar_receita"_qs, 24, glyphOf(0xF19C, slate)},
        {u"renovar"_qs, 24, glyphOf(0xF01E, teal, 18)},
        {u"gerar"_qs, 24, glyphOf(0xF013, slate, 19)},
        {u"renogociar"_qs, 24, [](QPainter &p) {
             cycle(p, teal, 9);
             glyph(p, teal, 0xF155, 11);
         }},
        {u"anexar"_qs, 24, glyphOf(0xF0C6, slate)},
        {u"bloquear"_qs, 24, glyphOf(0xF05E, red)},
        {u"emailNaoEnviado"_qs, 24, [](QPainter &p) { withCross(p, [](QPainter &q) { glyph(q, blue, 0xF003, 20); }); }},
        {u"encaminhar"_qs, 24, glyphOf(0xF064, blue, 19)},
        {u"encaminhar_todos"_qs, 24, [](QPainter &p) {
             // forwarding to all: the reply-to-all arrows, facing forward
             p.translate(24, 0);
             // Together with the translate, the flip maps x to 24 - x, mirroring the glyph about x
             // = 12. glyph's own centring runs inside this transform.
             p.scale(-1, 1);
             glyph(p, blue, 0xF122, 20);
         }},
        {u"remover2"_qs, 24, glyphOf(0xF1F8, red, 19)},
        {u"responder"_qs, 24, glyphOf(0xF112, blue, 19)},
        {u"responder_todos"_qs, 24, glyphOf(0xF122, blue, 20)},
        {u"salvar"_qs, 24, glyphOf(0xF0C7, blue, 19)},
        {u"subtrair"_qs, 24, [](QPainter &p) { stroke(p, red, line({{5, 12}, {19, 12}}), 2.5); }},
        {u"copiar"_qs, 24, glyphOf(0xF0C5, blue, 19)},
        {u"historico"_qs, 24, glyphOf(0xF1DA, slate, 19)},
        {u"outline_lock_black_24dp"_qs, 24, [](QPainter &p) { padlock(p, amber, false); }},
        {u"outline_lock_open_black_24dp"_qs, 24, [](QPainter &p) { padlock(p, amber, true); }},
        {u"IMPORTAR"_qs, 24, glyphOf(0xF090, teal, 19)},
        {u"fonte"_qs, 24, glyphOf(0xF031, slate, 18)},
        {u"sort"_qs, 48, [](QPainter &p) {
             // This entry is stored at 48 px, so renderPicture's scale of 48 / 24 = 2 doubles
             // these grid coordinates.
             fill(p, blue, rect(2, 5, 13, 2));
             fill(p, blue, rect(2, 11, 10, 2));
             fill(p, blue, rect(2, 17, 6, 2));
             arrow(p, blue, {19, 4}, {19, 20}, 4.5);
         }},
        {u"comentario"_qs, 24, glyphOf(0xF0E5, blue)},
        {u"pesquisa"_qs, 24, glyphOf(0xF1E5, slate)},
        {u"face"_qs, 24, glyphOf(0xF118, amber)},
        {u"calendario"_qs, 24, [](QPainter &p) {
             stroke(p, blue, roundedRect(3, 5, 18, 16, 2));
             stroke(p, blue, line({{3, 10}, {21, 10}}));
             stroke(p, blue, line({{8, 3}, {8, 7}}));
             stroke(p, blue, line({{16, 3}, {16, 7}}));
             // Five day squares: three in the first row and two in the second.
             for (QPointF day : {QPointF(7, 13), QPointF(11, 13), QPointF(15, 13), QPointF(7, 17), QPointF(11, 17)})
                 fill(p, blue, rect(day.x(), day.y(), 2, 2));
         }},
        {u"localizacao"_qs, 24, glyphOf(0xF041, red, 20)},
        {u"localizacao2"_qs, 24, glyphOf(0xF276, red, 20)},
        {u"maps"_qs, 24, glyphOf(0xF278, teal)},
        {u"Seta Dupla Direita"_qs, 24, glyphOf(0xF101, slate, 16)},
        {u"Seta Dupla Esquerda"_qs, 24, glyphOf(0xF100, slate, 16)},
        {u"Seta Simples Direita"_qs, 24, glyphOf(0xF105, slate, 16)},
        {u"Seta Simples Esquerda"_qs, 24, glyphOf(0xF104, slate, 16)},
        {u"aumentar zoom"_qs, 24, glyphOf(0xF00E, blue)},
        {u"reduzir zoom"_qs, 24, glyphOf(0xF010, blue)},
    };
}

} // namespace

const Picture *findPicture(const QString &name)
{
    // Built on the first call and kept for the rest of the run. Returned pointers point into this
    // vector, which is never changed afterwards.
    static const std::vector<Picture> pictures = buildPictures();
    for (const Picture &picture : pictures)
        if (picture.name == name)
            return &picture;
    // Null for any name not in the table, which writePictures reports as a failure.
    return nullptr;
}

} // namespace icongen
