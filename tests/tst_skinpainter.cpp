// The skin's shapes as painted: a border painted in pieces must lay down the pixels of the border
// stroked whole, which is the look the skins were drawn for.

#include "skin/skinpainter.h"

#include <QPainterPath>
#include <QtTest>

#include <functional>

namespace {

// A background unlike the blue and white borders, over which the translucent row's blend shows.
const QColor kBackground(200, 190, 60);

/// The border as one stroke along the middle of its width, rounded like the box's corners.
void strokedBorder(QPainter &painter, const QRect &rect, const QColor &colour, int radius, int width)
{
    // Antialiasing is on only for rounded corners, so a square border is laid on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen is centred on its path, so the path runs half the width inside the rect. For width 3
    // it is 1.5 in, and the stroke covers exactly the outer three pixels.
    const qreal inset = width / 2.0;
    QPainterPath path;
    const QRectF middle = QRectF(rect).adjusted(inset, inset, -inset, -inset);
    // The radius shrinks by the same inset, so the outer edge keeps the given radius. Radius 3
    // with width 3 becomes 1.5, while radius 0 leaves nothing above zero and gives a square path.
    if (radius - inset > 0)
        path.addRoundedRect(middle, radius - inset, radius - inset);
    else
        path.addRect(middle);
    painter.drawPath(path);
}

struct Setup {
    QPoint offset;
    qreal scale = 1;
    QRect clip;
};

QImage painted(const Setup &setup, const std::function<void(QPainter &)> &paint)
{
    // 320 by 220 holds every case: the largest box, 250 by 180 at (7, 9), ends at 257 by 189, and
    // the scaled row's 121 by 21 box, doubled, ends at 256 by 60.
    QImage image(320, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.translate(setup.offset);
    painter.scale(setup.scale, setup.scale);
    // A null clip rect means no clipping at all.
    if (!setup.clip.isNull())
        painter.setClipRect(setup.clip);
    paint(painter);
    return image;
}

} // namespace

class TestSkinPainter : public QObject {
    Q_OBJECT
private slots:
    void borderInPiecesEqualsTheStrokedBorder_data();
    void borderInPiecesEqualsTheStrokedBorder();
};

void TestSkinPainter::borderInPiecesEqualsTheStrokedBorder_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("clip");
    const QColor blue(20, 80, 200);
    const QColor white(255, 255, 255);
    // The skins' own corners and borders, on an input field, a button and a page.
    for (const QSize size : {QSize(121, 21), QSize(75, 25), QSize(250, 180)}) {
        for (const int radius : {0, 2, 3, 4}) {
            for (const int width : {1, 2, 3}) {
                const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + " r"
                    + QByteArray::number(radius) + " w" + QByteArray::number(width);
                QTest::newRow(name.constData()) << size << radius << width << blue << QPoint() << 1.0 << QRect();
            }
        }
    }
    QTest::newRow("light border") << QSize(121, 21) << 3 << 1 << white << QPoint() << 1.0 << QRect();
    QTest::newRow("wide corners") << QSize(250, 180) << 9 << 4 << blue << QPoint() << 1.0 << QRect();
    QTest::newRow("too small for pieces") << QSize(12, 13) << 3 << 1 << blue << QPoint() << 1.0 << QRect();
    QTest::newRow("translucent") << QSize(121, 21) << 2 << 1 << QColor(20, 80, 200, 120) << QPoint() << 1.0 << QRect();
    QTest::newRow("moved painter") << QSize(121, 21) << 2 << 1 << blue << QPoint(13, 4) << 1.0 << QRect();
    QTest::newRow("scaled painter") << QSize(121, 21) << 2 << 1 << blue << QPoint() << 2.0 << QRect();
    QTest::newRow("clipped through a corner") << QSize(121, 21) << 3 << 1 << blue << QPoint() << 1.0 << QRect(2, 2, 60, 60);
}

void TestSkinPainter::borderInPiecesEqualsTheStrokedBorder()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    QFETCH(int, width);
    QFETCH(QColor, colour);
    QFETCH(QPoint, offset);
    QFETCH(qreal, scale);
    QFETCH(QRect, clip);
    const Setup setup{offset, scale, clip};
    // The box sits away from the image's edges, so the whole border is painted.
    const QRect rect(QPoint(7, 9), size);
    const QImage stroked = painted(setup, [&](QPainter &painter) { strokedBorder(painter, rect, colour, radius, width); });
    const QImage pieces = painted(setup, [&](QPainter &painter) { skin::paint::outline(painter, rect, colour, radius, width); });
    // Both images are painted with the same setup, so any pixel where the pieces differ from the
    // stroke fails the comparison.
    QCOMPARE(pieces, stroked);
}

QTEST_MAIN(TestSkinPainter)
#include "tst_skinpainter.moc"
