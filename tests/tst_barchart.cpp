// The bar chart: its palette, filling the series from records, the value axis, value texts, and a
// sane drawing for lengths that are negative, zero, huge or not numbers at all.

#include "forms/barchartscene.h"
#include "forms/controls/barchart.h"
#include "support/testsupport.h"

#include <QtTest>
#include <cmath>
#include <limits>

using forms::chart::Bar;
using forms::chart::Range;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

QList<QVariantMap> records(const QList<QVariant> &lengths)
{
    QList<QVariantMap> list;
    for (qsizetype i = 0; i < lengths.size(); ++i)
        list.append({{QStringLiteral("Valor"), lengths[i]}, {QStringLiteral("Nome"), QStringLiteral("R%1").arg(i)}});
    return list;
}

/// A chart as the window's charts are set up: marks without box, frame or arrow, no grids, no
/// bottom labels, no legend.
std::unique_ptr<forms::BarChart> windowLikeChart(const QSize &size)
{
    auto chart = std::make_unique<forms::BarChart>();
    chart->setLocale(QLocale::c());
    chart->resize(size);
    const QList<std::pair<const char *, QVariant>> settings{
        {"Title", QStringLiteral("Top Clientes")}, {"BarLengthField", QStringLiteral("Valor")},
        {"BarLabelField", QStringLiteral("Nome")}, {"BorderVisible", false}, {"Walls", false},
        {"LeftAxisGrid", false}, {"BottomAxisGrid", false}, {"BottomAxisLabels", false},
        {"LegendVisible", false}, {"BarOutline", false}, {"MarksTransparent", true},
        {"MarksFrame", false}, {"MarksArrow", false}};
    for (const auto &[name, value] : settings)
        chart->setProperty(name, value);
    return chart;
}

/// Whether @p rect lies within @p area, edges included; unlike QRectF::contains, an empty rect
/// (a bar of length 0) counts too.
bool within(const QRectF &rect, const QRectF &area)
{
    return rect.left() >= area.left() && rect.right() <= area.right() && rect.top() >= area.top()
           && rect.bottom() <= area.bottom();
}

bool finiteRect(const QRectF &rect)
{
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.width()) && std::isfinite(rect.height());
}

} // namespace

class TestBarChart : public QObject {
    Q_OBJECT
private slots:
    void paletteByIndex_data();
    void paletteByIndex();
    void fillingFromRecords();
    void valueRangeAndTicks_data();
    void valueRangeAndTicks();
    void valueTexts_data();
    void valueTexts();
    void hostileLengthsDrawSanely_data();
    void hostileLengthsDrawSanely();
    void crowdedLabelsAndMarksDoNotOverlap();
    void galleryChartsFilledFromRecords();
};

void TestBarChart::paletteByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first") << 0 << QColor(0xFF9966);
    QTest::newRow("second") << 1 << QColor(0xFF6666);
    QTest::newRow("eighth") << 7 << QColor(0xFFCC99);
    QTest::newRow("last") << 13 << QColor(0xCCCCFF);
    QTest::newRow("fifteenth wraps to the first") << 14 << QColor(0xFF9966);
    QTest::newRow("bar 15 takes entry 1") << 15 << QColor(0xFF6666);
    QTest::newRow("far beyond") << 14 * 1000 + 5 << QColor(0x9966CC);
    QTest::newRow("negative wraps from the end") << -1 << QColor(0xCCCCFF);
}

void TestBarChart::paletteByIndex()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QCOMPARE(forms::chart::paletteColour(forms::chart::Palette::Modern, index), colour);
}

// Fills twice and checks that the second call replaces the first series. The window-like chart is
// 451 by 545 pixels, so every mark and label has room.
void TestBarChart::fillingFromRecords()
{
    auto chart = windowLikeChart(QSize(451, 545));
    // This first series of four records only has to be gone after the next call; its text "200"
    // and its 0 are repeated there.
    chart->fillFromRecords(records({100, 300.5, QStringLiteral("200"), 0}));
    chart->fillFromRecords(records({100, 300.5, QStringLiteral("200"), 0, 50, 60, 70, 80, 90, 10, 20, 30, 40, 45, 55, 65}));
    const std::vector<Bar> &bars = chart->bars();
    QCOMPARE(bars.size(), size_t(16));  // the earlier series is gone
    for (size_t i = 0; i < bars.size(); ++i) {
        QCOMPARE(bars[i].label, QStringLiteral("R%1").arg(i));
        QCOMPARE(bars[i].colour, forms::chart::paletteColour(forms::chart::Palette::Modern, int(i)));
    }
    QCOMPARE(bars[2].length, 200.0);  // text that reads as a number counts
    // Bar 15 takes palette entry 1, the wrap the paletteByIndex rows expect, so the colour loop
    // above proves it only once it holds here too.
    QCOMPARE(bars[15].colour, QColor(0xFF6666));
    // The range runs from the zero length up to the largest length; no negative length is present
    // to push the minimum below 0.
    QCOMPARE(chart->bottomAxisRange(), (Range{0, 300.5}));

    const forms::chart::Scene scene = chart->scene();
    QCOMPARE(scene.bars.size(), bars.size());
    QCOMPARE(scene.marks.size(), bars.size());
    // In record order from the bottom up, lengths in proportion, each mark 8 pixels past its bar's end.
    for (size_t i = 0; i + 1 < scene.bars.size(); ++i)
        QVERIFY(scene.bars[i].rect.center().y() > scene.bars[i + 1].rect.center().y());
    // Every bar starts at the same left edge, the zero line, since the range begins at 0 and no
    // length is negative.
    QCOMPARE(scene.bars[1].rect.left(), scene.bars[0].rect.left());
    // Bar 0 is 100 and bar 1 is 300.5, so bar 1 should be 3.005 times as wide. The check allows
    // under a pixel of rounding.
    QVERIFY(qAbs(scene.bars[0].rect.width() * 3.005 - scene.bars[1].rect.width()) < 1);
    // The zero length gives an empty rect; within() accepts such rects for this reason.
    QCOMPARE(scene.bars[3].rect.width(), 0.0);
    QCOMPARE(scene.marks[1].text, QStringLiteral("300.5"));
    QCOMPARE(scene.marks[1].rect.left(), scene.bars[1].rect.right() + 8);
    QCOMPARE(scene.marks[1].rect.center().y(), scene.bars[1].rect.center().y());
    // frameInside is an integer rect whose right() is its last pixel column, so one pixel of slack
    // lets a mark end on that column.
    QVERIFY(scene.marks[1].rect.right() <= scene.frameInside.right() + 1);
    // The labels along the left axis, one per bar, right-aligned against its ticks.
    QCOMPARE(scene.axisLabels.size(), bars.size());
    QCOMPARE(scene.axisLabels[4].text, QStringLiteral("R4"));
    QCOMPARE(scene.ticks.size(), bars.size());
    // Both are empty because windowLikeChart switched the legend and the grids off.
    QVERIFY(scene.legend.empty());
    QVERIFY(scene.gridLines.empty());

    // Redrawing from the records again changes nothing.
    const QImage first = chart->grab().toImage();
    chart->fillFromRecords(records({100, 300.5, QStringLiteral("200"), 0, 50, 60, 70, 80, 90, 10, 20, 30, 40, 45, 55, 65}));
    // Comparing the grabbed pixels shows that refilling with the same records yields the same
    // drawing.
    QCOMPARE(chart->grab().toImage(), first);
}

void TestBarChart::valueRangeAndTicks_data()
{
    QTest::addColumn<QList<double>>("lengths");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QList<double>>("ticks");  // for five ticks wanted
    // An empty series and an all-zero series both give the range 0..0 with the single tick 0,
    // rather than no ticks.
    QTest::newRow("no bars") << QList<double>{} << 0.0 << 0.0 << QList<double>{0};
    QTest::newRow("only zeros") << QList<double>{0, 0} << 0.0 << 0.0 << QList<double>{0};
    // With about five ticks wanted over 0..10 the step is 2, giving six ticks that include both
    // ends.
    QTest::newRow("positive takes in 0") << QList<double>{3, 10} << 0.0 << 10.0 << QList<double>{0, 2, 4, 6, 8, 10};
    // The ticks stop at -6 because -8 lies below the minimum of -7.
    QTest::newRow("negative takes in 0") << QList<double>{-7, -2} << -7.0 << 0.0 << QList<double>{-6, -4, -2, 0};
    QTest::newRow("both sides") << QList<double>{-50, 120} << -50.0 << 120.0 << QList<double>{-50, 0, 50, 100};
    QTest::newRow("huge") << QList<double>{1e12} << 0.0 << 1e12 << QList<double>{0, 2e11, 4e11, 6e11, 8e11, 1e12};
    // NaN and both infinities are skipped, leaving 0..4, which takes a step of 1.
    QTest::newRow("not numbers do not count") << QList<double>{kNaN, 4, kInfinity, -kInfinity} << 0.0 << 4.0
                                               << QList<double>{0, 1, 2, 3, 4};
    // Here max minus min is 3e308, above the largest double, so the span itself overflows to
    // infinity; the expected ticks are still finite.
    QTest::newRow("whole double range") << QList<double>{-1.5e308, 1.5e308} << -1.5e308 << 1.5e308
                                        << QList<double>{-1e308, 0, 1e308};
}

void TestBarChart::valueRangeAndTicks()
{
    QFETCH(QList<double>, lengths);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QList<double>, ticks);
    std::vector<Bar> bars;
    for (double length : lengths)
        bars.push_back({length, {}, {}});
    const Range range = forms::chart::valueRange(bars);
    QCOMPARE(range, (Range{minimum, maximum}));
    const std::vector<double> computed = forms::chart::axisTicks(range, 5);
    QCOMPARE(qsizetype(computed.size()), ticks.size());
    // The tolerance is relative to the expected tick, so an expected 0 must be computed as exactly
    // 0.
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::abs(computed[size_t(i)] - ticks[i]) <= 1e-12 * std::abs(ticks[i]),
                 qPrintable(QString::number(computed[size_t(i)])));
}

void TestBarChart::valueTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << "C" << 300.0 << "300";
    QTest::newRow("decimals trimmed") << "C" << 300.5 << "300.5";
    // At most three decimals are kept: 2.71828 becomes 2.718, and trailing zeros are trimmed as in
    // 300.5.
    QTest::newRow("three decimals at most") << "C" << 2.71828 << "2.718";
    QTest::newRow("negative") << "C" << -42.25 << "-42.25";
    // -0.0001 rounds to zero at three decimals and must read "0", without a minus sign.
    QTest::newRow("tiny negative is 0, not -0") << "C" << -0.0001 << "0";
    QTest::newRow("huge") << "C" << 1e12 << "1000000000000";
    // Past fifteen digits the text switches to exponent form instead of spelling out every digit.
    QTest::newRow("beyond fifteen digits") << "C" << 1e300 << "1e+300";
    // pt_BR groups thousands with '.' and separates decimals with ',', so the text follows the
    // given locale.
    QTest::newRow("Brazilian grouping") << "pt_BR" << 1234567.5 << "1.234.567,5";
    // NaN gives an empty text rather than any spelling of not-a-number.
    QTest::newRow("not a number") << "C" << kNaN << "";
}

void TestBarChart::valueTexts()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(forms::chart::valueText(value, QLocale(locale)), text);
}

void TestBarChart::hostileLengthsDrawSanely_data()
{
    QTest::addColumn<QList<QVariant>>("lengths");
    QTest::addColumn<QSize>("size");
    // drawnBars counts the bars the scene draws; bars() still keeps one entry per record.
    QTest::addColumn<int>("drawnBars");
    const QSize chart(247, 545);
    QTest::newRow("negative") << QList<QVariant>{-10, -250.5, 30} << chart << 3;
    QTest::newRow("zero") << QList<QVariant>{0, 0, 0} << chart << 3;
    QTest::newRow("huge") << QList<QVariant>{1e12, 1, 5e11} << chart << 3;
    QTest::newRow("huge both ways") << QList<QVariant>{-1.7e308, 1.7e308, 1} << chart << 3;
    // Of the six records only 7 is a finite number. NaN, both infinities, "abc" and the null
    // QVariant are left undrawn, so one bar is drawn.
    QTest::newRow("not numbers") << QList<QVariant>{kNaN, kInfinity, -kInfinity, QStringLiteral("abc"), QVariant(), 7} << chart << 1;
    QTest::newRow("only not numbers") << QList<QVariant>{kNaN, QStringLiteral("x")} << chart << 0;
    // QList(1000, 12.5) holds a thousand copies of 12.5, and each one is still drawn.
    QTest::newRow("a thousand bars") << QList<QVariant>(1000, 12.5) << chart << 1000;
    // 9 by 7 pixels leaves no plot, so nothing is drawn, whatever the lengths.
    QTest::newRow("tiny chart") << QList<QVariant>{5, -5, 1e12} << QSize(9, 7) << 0;
    QTest::newRow("no room at all") << QList<QVariant>{5} << QSize(0, 0) << 0;
}

void TestBarChart::hostileLengthsDrawSanely()
{
    QFETCH(QList<QVariant>, lengths);
    QFETCH(QSize, size);
    QFETCH(int, drawnBars);
    auto chart = windowLikeChart(size);
    // The legend, left grid and bottom labels that windowLikeChart turns off are turned back on
    // here, so they compete with bars and marks for space.
    chart->setProperty("LegendVisible", true);
    chart->setProperty("LeftAxisGrid", true);
    chart->setProperty("BottomAxisLabels", true);
    chart->fillFromRecords(records(lengths));
    QCOMPARE(chart->bars().size(), size_t(lengths.size()));  // every record keeps its place

    const forms::chart::Scene scene = chart->scene();
    QCOMPARE(int(scene.bars.size()), drawnBars);
    // scene.plot is an integer rect; growing it by one pixel right and down makes the QRectF cover
    // the last pixel column and row, so bars ending there still pass within().
    const QRectF plot = QRectF(scene.plot).adjusted(0, 0, 1, 1);
    for (const forms::chart::BarItem &bar : scene.bars) {
        QVERIFY2(finiteRect(bar.rect), qPrintable(QStringLiteral("%1").arg(bar.rect.width())));
        QVERIFY(within(bar.rect, plot));
    }
    const QRectF chartRect = QRectF(scene.frameInside).adjusted(0, 0, 1, 1);
    for (const forms::chart::TextItem &label : scene.axisLabels)
        QVERIFY(finiteRect(label.rect) && within(label.rect, chartRect));
    // Marks stay over the plot, clear of the title, the axis labels and the legend.
    for (const forms::chart::TextItem &mark : scene.marks) {
        QVERIFY(finiteRect(mark.rect) && within(mark.rect, plot));
        // QRectF::intersects needs an overlap with area, so an empty legendBox or title never
        // counts as hit.
        QVERIFY(!mark.rect.intersects(scene.legendBox) && !mark.rect.intersects(scene.title.rect));
        for (const forms::chart::TextItem &label : scene.axisLabels)
            QVERIFY2(!mark.rect.intersects(label.rect), qPrintable(mark.text + u' ' + label.text));
    }
    // An empty legendBox is accepted for charts too small to hold a legend.
    QVERIFY(scene.legendBox.isEmpty() || within(scene.legendBox, chartRect));
    // A chart with no area would grab to a null pixmap, so only charts with area are checked.
    if (!size.isEmpty())
        QVERIFY(!chart->grab().isNull());
}

void TestBarChart::crowdedLabelsAndMarksDoNotOverlap()
{
    // 300 bars in a chart 200 pixels high. Even i gives -i and odd i gives 1e6+i, so marks fall on
    // both sides of the zero line.
    auto chart = windowLikeChart(QSize(247, 200));
    QList<QVariant> lengths;
    for (int i = 0; i < 300; ++i)
        lengths.append(i % 2 ? 1e6 + i : -i);
    chart->fillFromRecords(records(lengths));
    const forms::chart::Scene scene = chart->scene();
    QCOMPARE(scene.bars.size(), size_t(300));
    // Some marks and labels must be dropped to fit, but not all of them.
    QVERIFY(!scene.marks.empty() && scene.marks.size() < 300);
    QVERIFY(!scene.axisLabels.empty() && scene.axisLabels.size() < 300);
    // Items run from the bottom bar upward, so each item's bottom edge must lie at or above the
    // previous item's top.
    for (const auto *items : {&scene.marks, &scene.axisLabels})
        for (size_t i = 1; i < items->size(); ++i)
            QVERIFY((*items)[i].rect.bottom() <= (*items)[i - 1].rect.top());
}

void TestBarChart::galleryChartsFilledFromRecords()
{
    // Starts the program with one top-level class read from the gallery fixture.
    testing::StartedProgram started(forms::ShowState::Normal,
                                    {{QStringLiteral("TChartGallery"), QStringLiteral(":/fixtures/chartgallery.form")}});
    // On failure, the message shows the text of the first box the presenter recorded.
    QVERIFY2(started.startResult == 0, started.presenter->boxes.empty() ? "" : qPrintable(started.presenter->boxes[0].text));
    auto *window = qobject_cast<QWidget *>(started.application().findTopLevel(QStringLiteral("ChartGallery")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QList<QVariantMap> clients;
    for (int i = 0; i < 15; ++i)
        clients.append({{QStringLiteral("ValorDuplicatas"), 1500.0 * (15 - i) + 0.25 * i},
                        {QStringLiteral("ClienteNome"), QStringLiteral("Cliente %1").arg(QChar(u'A' + i))}});
    auto *filled = window->findChild<forms::BarChart *>(QStringLiteral("Filled"));
    auto *dressed = window->findChild<forms::BarChart *>(QStringLiteral("Dressed"));
    // Only the filled chart gets the C locale, so its mark texts are known; the dressed chart
    // keeps its own.
    filled->setLocale(QLocale::c());
    filled->fillFromRecords(clients);
    dressed->fillFromRecords(clients);

    // Every palette colour is drawn, the fifteenth bar again in the first.
    const QImage image = filled->grab().toImage();
    const forms::chart::Scene scene = filled->scene();
    QCOMPARE(scene.bars.size(), size_t(15));
    for (int i = 0; i < 15; ++i) {
        // The pixel at each bar's centre must be the palette colour itself; bar 14 shows entry 0
        // again.
        const QPoint inside = scene.bars[size_t(i)].rect.center().toPoint();
        QCOMPARE(image.pixelColor(inside), forms::chart::paletteColour(forms::chart::Palette::Modern, i));
    }
    QCOMPARE(scene.axisLabels.size(), size_t(15));
    // 'A' plus 14 is 'O', so the last label belongs to the fifteenth client.
    QCOMPARE(scene.axisLabels.back().text, QStringLiteral("Cliente O"));
    // The first client's value is 1500*15+0 = 22500, a whole number, so it is shown without
    // decimals.
    QCOMPARE(scene.marks.front().text, QStringLiteral("22500"));

    // The kind's defaults: a legend naming every bar, labelled bottom axis, grid lines.
    const forms::chart::Scene defaults = dressed->scene();
    QCOMPARE(defaults.legend.size(), size_t(15));
    QCOMPARE(defaults.legend[3].label.text, QStringLiteral("Cliente D"));
    // The legend sits to the right of the plot, not over it.
    QVERIFY(defaults.legendBox.left() > defaults.plot.right());
    QVERIFY(defaults.gridLines.size() > 15);
    QVERIFY(defaults.axisLabels.size() > 15);
    // The dressed chart keeps its mark arrows, one for each mark.
    QCOMPARE(defaults.markArrows.size(), defaults.marks.size());
    // Both filled charts go to chartgallery.png beside the test, for a look.
    QVERIFY(window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/chartgallery.png")));
}

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
