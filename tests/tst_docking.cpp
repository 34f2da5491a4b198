// Docking geometry: passes, order within a pass, ties, hidden children, anchors, insets, content size.

#include "forms/docking.h"

#include <QtTest>

using forms::Align;
using forms::DockArea;
using forms::DockChild;

// The vector types must be declared as metatypes to serve as data columns for QFETCH.
Q_DECLARE_METATYPE(std::vector<DockChild>)
Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// Builds a DockChild that is visible and windowed unless told otherwise; stored is its designed
// rectangle.
DockChild child(Align align, QRect stored, bool visible = true, bool windowed = true)
{
    DockChild c;
    c.align = align;
    c.stored = stored;
    c.visible = visible;
    c.windowed = windowed;
    return c;
}

// A free (Align::None) child whose anchors bitmask decides how it follows a change of client size.
DockChild anchored(QRect stored, int anchors)
{
    DockChild c = child(Align::None, stored);
    c.anchors = anchors;
    return c;
}

// A fill-aligned tab sheet; in the registration row a hidden sheet still gets the fill rectangle,
// while other hidden children keep their stored one.
DockChild tabSheet(bool visible)
{
    DockChild c = child(Align::Client, QRect(0, 0, 10, 10), visible);
    c.isTabSheet = true;
    return c;
}

const QRect stored(0, 0, 1403, 678);

} // namespace

class TestDocking : public QObject {
    Q_OBJECT
private slots:
    void arrange_data();
    void arrange();
    void contentSize_data();
    void contentSize();
};

void TestDocking::arrange_data()
{
    // client is the size to lay out in, storedClient the size the stored rectangles were designed
    // for, insets the border kept free.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("storedClient");
    QTest::addColumn<QMargins>("insets");
    QTest::addColumn<std::vector<DockChild>>("children");
    QTest::addColumn<std::vector<QRect>>("expected");

    // The page is 24 pixels wider than designed; the rows show which children take up those 24
    // pixels.
    const QSize page(1427, 678);
    const QSize storedPage(1403, 678);

    // The registration page: the hidden bottom panel gives the detail area its 117 pixels.
    QTest::newRow("registration page") << page << storedPage << QMargins()
        << std::vector<DockChild>{child(Align::Top, {0, 0, 1403, 43}), child(Align::Top, {0, 43, 1403, 143}),
                                  child(Align::Client, {0, 186, 1403, 335}), child(Align::Bottom, {0, 638, 1403, 40}),
                                  child(Align::Bottom, {0, 521, 1403, 117}, false),
                                  child(Align::None, {0, 192, 1008, 238}, false), tabSheet(false)}
        << std::vector<QRect>{{0, 0, 1427, 43}, {0, 43, 1427, 143}, {0, 186, 1427, 452}, {0, 638, 1427, 40},
                              {0, 521, 1403, 117}, {0, 192, 1008, 238}, {0, 186, 1427, 452}};

    // The consultation page: bottom regions stack upwards from the lowest stored bottom edge.
    QTest::newRow("consultation page") << page << storedPage << QMargins()
        << std::vector<DockChild>{child(Align::Top, {0, 0, 1403, 231}), child(Align::Client, {0, 231, 1403, 214}),
                                  child(Align::Bottom, {0, 553, 1403, 20}), child(Align::Bottom, {0, 573, 1403, 105}),
                                  child(Align::Bottom, {0, 445, 1403, 41}, false),
                                  child(Align::Bottom, {0, 486, 1403, 67}, false),
                                  child(Align::None, {621, 288, 320, 120}, false)}
        << std::vector<QRect>{{0, 0, 1427, 231}, {0, 231, 1427, 322}, {0, 553, 1427, 20}, {0, 573, 1427, 105},
                              {0, 445, 1403, 41}, {0, 486, 1403, 67}, {621, 288, 320, 120}};

    // The analysis page: right-docked charts from the rightmost stored right edge inwards; the fill
    // chart takes the extra width.
    QTest::newRow("analysis page") << page << storedPage << QMargins()
        << std::vector<DockChild>{child(Align::Top, {0, 0, 1403, 41}), child(Align::Top, {0, 41, 1403, 46}),
                                  child(Align::Bottom, {0, 632, 1403, 46}), child(Align::Right, {1156, 87, 247, 545}),
                                  child(Align::Right, {705, 87, 451, 545}), child(Align::Client, {0, 87, 705, 545})}
        << std::vector<QRect>{{0, 0, 1427, 41}, {0, 41, 1427, 46}, {0, 632, 1427, 46}, {1180, 87, 247, 545},
                              {729, 87, 451, 545}, {0, 87, 729, 545}};

    // The window: the hidden right-docked grid takes no space, so the page control fills it all.
    QTest::newRow("window") << QSize(1435, 706) << QSize(1435, 706) << QMargins()
        << std::vector<DockChild>{child(Align::Client, {0, 0, 1411, 706}), child(Align::Right, {1411, 0, 24, 706}, false)}
        << std::vector<QRect>{{0, 0, 1435, 706}, {1411, 0, 24, 706}};
    // Visible, the right child keeps its 24-pixel strip and the fill gets 1435 - 24 = 1411.
    QTest::newRow("visible right child keeps its strip") << QSize(1435, 706) << QSize(1435, 706) << QMargins()
        << std::vector<DockChild>{child(Align::Client, {0, 0, 1411, 706}), child(Align::Right, {1411, 0, 24, 706})}
        << std::vector<QRect>{{0, 0, 1411, 706}, {1411, 0, 24, 706}};

    // Placement follows alignment, not the list: top takes y 0..40, bottom y 70..100, left x 0..20
    // and right x 90..100 of the band between, and the fill gets the rest, 20,40 70x30.
    QTest::newRow("passes: top, bottom, left, right, then fill") << QSize(100, 100) << QSize(100, 100) << QMargins()
        << std::vector<DockChild>{child(Align::Client, {}), child(Align::Right, {0, 0, 10, 5}),
                                  child(Align::Left, {0, 0, 20, 5}), child(Align::Bottom, {0, 0, 5, 30}),
                                  child(Align::Top, {0, 0, 5, 40})}
        << std::vector<QRect>{{20, 40, 70, 30}, {90, 40, 10, 30}, {0, 40, 20, 30}, {0, 70, 100, 30}, {0, 0, 100, 40}};

    // Stored tops 30, 5, 5 sort as 5 (height 20), 5 (height 7), 30 (height 10), giving y 0, 20 and
    // 27.
    QTest::newRow("top: smaller stored top first; equal tops keep the order met") << QSize(50, 100) << QSize(50, 100) << QMargins()
        << std::vector<DockChild>{child(Align::Top, {0, 30, 5, 10}), child(Align::Top, {0, 5, 5, 20}),
                                  child(Align::Top, {0, 5, 5, 7})}
        << std::vector<QRect>{{0, 27, 50, 10}, {0, 0, 50, 20}, {0, 20, 50, 7}};

    // Stored bottom edges are 90, 100 and 100; the tie at 100 puts the third child (height 5) at
    // 95, then the second at 80 and the first at 70.
    QTest::newRow("bottom: lowest bottom edge nearest; equal bottoms: met later is nearer") << QSize(50, 100) << QSize(50, 100) << QMargins()
        << std::vector<DockChild>{child(Align::Bottom, {0, 80, 5, 10}), child(Align::Bottom, {0, 85, 5, 15}),
                                  child(Align::Bottom, {0, 95, 5, 5})}
        << std::vector<QRect>{{0, 70, 50, 10}, {0, 80, 50, 15}, {0, 95, 50, 5}};

    // Left: stored x 0 comes before 30, giving x 0 and 5. Right: both edges are at 100, so the
    // later child (width 10) sits at 90 and the other (width 20) at 70.
    QTest::newRow("left and right order, equal right edges: met later is nearer") << QSize(100, 20) << QSize(100, 20) << QMargins()
        << std::vector<DockChild>{child(Align::Left, {30, 0, 10, 5}), child(Align::Left, {0, 0, 5, 5}),
                                  child(Align::Right, {80, 0, 20, 5}), child(Align::Right, {90, 0, 10, 5})}
        << std::vector<QRect>{{5, 0, 10, 20}, {0, 0, 5, 20}, {70, 0, 20, 20}, {90, 0, 10, 20}};

    // With equal stored tops, the non-windowed second child is placed first at y 0 and the
    // windowed one under it at y 20.
    QTest::newRow("non-windowed children are met first") << QSize(50, 100) << QSize(50, 100) << QMargins()
        << std::vector<DockChild>{child(Align::Top, {0, 0, 5, 10}), child(Align::Top, {0, 0, 5, 20}, true, false)}
        << std::vector<QRect>{{0, 20, 50, 10}, {0, 0, 50, 20}};

    // The fill children do not share the area; each gets all of it.
    QTest::newRow("two fill children overlap") << QSize(50, 50) << QSize(50, 50) << QMargins()
        << std::vector<DockChild>{child(Align::Client, {}), child(Align::Client, {})}
        << std::vector<QRect>{{0, 0, 50, 50}, {0, 0, 50, 50}};

    // Insets of 3 leave 94 x 54 starting at 3,3: the top child takes 10 rows, the fill the 44
    // below.
    QTest::newRow("border and bevels are kept free") << QSize(100, 60) << QSize(100, 60) << QMargins(3, 3, 3, 3)
        << std::vector<DockChild>{child(Align::Top, {0, 0, 5, 10}), child(Align::Client, {})}
        << std::vector<QRect>{{3, 3, 94, 10}, {3, 13, 94, 44}};

    // The client is 24 wider than stored: the right-anchored child moves 80 to 104, the
    // left-and-right one stretches 50 to 74, the others stay; the height did not change.
    QTest::newRow("anchors: top-right moves, left-right stretches, top-left stays") << QSize(124, 50) << QSize(100, 50) << QMargins()
        << std::vector<DockChild>{anchored({80, 2, 16, 13}, forms::AnchorTop | forms::AnchorRight),
                                  anchored({10, 2, 50, 13}, forms::AnchorLeft | forms::AnchorTop | forms::AnchorRight),
                                  anchored({10, 20, 50, 13}, forms::kDefaultAnchors),
                                  anchored({10, 30, 50, 13}, forms::AnchorLeft | forms::AnchorBottom)}
        << std::vector<QRect>{{104, 2, 16, 13}, {10, 2, 74, 13}, {10, 20, 50, 13}, {10, 30, 50, 13}};
}

void TestDocking::arrange()
{
    QFETCH(QSize, client);
    QFETCH(QSize, storedClient);
    QFETCH(QMargins, insets);
    QFETCH(std::vector<DockChild>, children);
    QFETCH(std::vector<QRect>, expected);
    // arrangeChildren returns one rectangle per child, in the order given.
    const std::vector<QRect> placed = forms::arrangeChildren(DockArea{client, storedClient, insets}, children);
    QCOMPARE(placed.size(), expected.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        // On failure the message names the child's index and both rectangles.
        if (placed[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("child %1: placed at %2,%3 %4x%5, expected %6,%7 %8x%9")
                                 .arg(i)
                                 .arg(placed[i].x()).arg(placed[i].y()).arg(placed[i].width()).arg(placed[i].height())
                                 .arg(expected[i].x()).arg(expected[i].y()).arg(expected[i].width()).arg(expected[i].height())));
    }
}

// Each row gives the children, the insets and the smallest client size they need.
void TestDocking::contentSize_data()
{
    QTest::addColumn<std::vector<DockChild>>("children");
    QTest::addColumn<QMargins>("insets");
    QTest::addColumn<QSize>("expected");
    // The lowest control ends at 230, the rightmost at 96; a hidden one counts for nothing.
    QTest::newRow("free children") << std::vector<DockChild>{child(Align::None, {4, 15, 92, 21}), child(Align::None, {4, 209, 43, 21}),
                                                             child(Align::None, {4, 300, 400, 21}, false)}
                                   << QMargins(1, 1, 1, 1) << QSize(97, 231);
    // Docked extents add up across each axis with both insets: 40 + 20 + 2 + 2 = 64 high and 30 +
    // 83 + 2 + 2 = 117 wide.
    QTest::newRow("docked children add up") << std::vector<DockChild>{child(Align::Top, {0, 0, 5, 40}), child(Align::Bottom, {0, 0, 5, 20}),
                                                                      child(Align::Left, {0, 0, 30, 5}), child(Align::Right, {0, 0, 83, 5})}
                                            << QMargins(2, 2, 2, 2) << QSize(117, 64);
    // A label at the top and an input under it, inside a 2-pixel border.
    QTest::newRow("border beyond the content") << std::vector<DockChild>{child(Align::None, {2, 9, 60, 13}, true, false), child(Align::None, {4, 23, 120, 21})}
                                               << QMargins(2, 2, 2, 2) << QSize(126, 46);
    // A fill child asks for no size of its own, so the result is 0 x 0.
    QTest::newRow("filling children take no part") << std::vector<DockChild>{child(Align::Client, {0, 0, 500, 500})} << QMargins()
                                                   << QSize(0, 0);
}

void TestDocking::contentSize()
{
    QFETCH(std::vector<DockChild>, children);
    QFETCH(QMargins, insets);
    QFETCH(QSize, expected);
    QCOMPARE(forms::contentSize(children, insets), expected);
}

QTEST_GUILESS_MAIN(TestDocking)
#include "tst_docking.moc"
