// The analysis page, the reports page and the customer summary grid on the real window: places,
// tiles, empty charts drawn exactly, date behaviours, buttons without commands, tab order, a
// maximised window, the unreachable reports page and the hidden grid's columns.

#include "forms/controls/barchart.h"
#include "forms/controls/buttonbase.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"
#include "forms/values.h"
#include "skin/sectionstyle.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinmanager.h"
#include "skin/skinpalette.h"
#include "support/startedwindowtest.h"

#include <QStyleFactory>
#include <QtTest>

namespace {

// One coloured tile in a row of tiles: the panel's name, its expected width, the colour the panel
// paints, and the names of its title and value labels together with the title's expected caption.
struct Tile {
    const char *panel;
    // Width in pixels; the tiles sit side by side from x = 0, so a tile's left edge is the sum of
    // the widths of the tiles before it in its table.
    int width;
    QColor colour;
    const char *title;
    const char *caption;
    const char *value;
};

// The upper row's tiles, in their left-to-right order inside sPanel15; tileRows sums widths in
// this order, so moving an entry changes the expected left edge of every later tile. Seven tiles
// of 140 make 980 pixels.
const std::vector<Tile> kUpperRow{
    {"sPanel21", 140, QColor(0xFF9F71), "sLabel5", "Atraso - 24 meses", "LValorAtraso"},
    {"sPanel1", 140, QColor(0xFFFFFF), "sLabel8", "A Vencer 7 Dias", "LAberto7"},
    {"sPanel16", 140, QColor(0xFFBFBF), "sLabel4", "A Vencer 30 Dias", "LAberto30"},
    {"sPanel17", 140, QColor(0xFFFF80), "sLabel6", "A Vencer 60 Dias", "LAberto60"},
    {"sPanel22", 140, QColor(0xBBFFBB), "sLabel7", "A Vencer 90 dias", "LAberto90"},
    {"sPanel28", 140, QColor(0xA6CAF0), "sLabel11", "A vencer hoje", "LVencerHoje"},
    {"sPanel29", 140, QColor(0x00FF00), "sLabel15", "Recebido Mês Atual", "LPagoMesAtual"},
};

// The lower row inside sPanel2: two tiles of 140 then four of 141, 844 pixels in all. The
// maximised test expects sPanel6, the last, at 2 * 140 + 3 * 141 = 703.
const std::vector<Tile> kLowerRow{
    {"sPanel5", 140, QColor(0xFFA8FF), "sLabel14", "Juros Receb. por Atraso", "LValorJuros"},
    {"sPanel3", 140, QColor(0xD9B3B3), "sLabel9", "Recebido Atrasado (D2)", "LpagoComAtrasoPorcentagem"},
    {"sPanel4", 141, QColor(0xE1E100), "sLabel10", "Taxa Inadimplência (%)", "LTaxaInadimplencia"},
    {"sPanel7", 141, QColor(0x79BCFF), "sLabel13", "(%) Crescimento Anual", "LTaxaCrescimento"},
    {"sPanel8", 141, QColor(0xD9B3FF), "sLabel16", "(%) Cresc. Proporcional", "LTaxaCrescimentoProporcional"},
    {"sPanel6", 141, QColor(0x80FF00), "sLabel12", "Ticket Médio p/ Duplic.", "LTicketMedio"},
};

// Masks off the alpha byte, so only the red, green and blue bytes must all be 255 for a pixel to
// count as white.
bool isWhite(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Dark by Qt's grey level, 0 to 255. Antialiased edges lighter than 96 are neither ink nor white,
// so emptyChartFaults still sorts them into a region but never counts them as part of an axis run.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

/// Checks, from the pixels alone, that @p image shows an empty chart and nothing else: white inside
/// a one-pixel bevel; a title in @p titleColour at the top left; the left and bottom axis lines; one
/// tick with a label at the middle of the left axis. Returns what is wrong, empty when nothing is.
QString emptyChartFaults(const QImage &image, const QColor &titleColour)
{
    const int width = image.width();
    const int height = image.height();
    // The left axis: the column with the longest run of ink; the bottom axis: the row likewise.
    auto longestRun = [&](bool vertical, int line, int *first) {
        // best is the longest unbroken run of ink along one column or row; *first receives where
        // that run starts. Ink on rows 5 to 9 gives best 5 and *first 5.
        int best = 0;
        int run = 0;
        const int length = vertical ? height : width;
        // Starts at 1 and stops before the last pixel, so the one-pixel bevel round the chart
        // never joins a run.
        for (int i = 1; i < length - 1; ++i) {
            const QRgb pixel = vertical ? image.pixel(line, i) : image.pixel(i, line);
            run = isInk(pixel) ? run + 1 : 0;
            if (run > best) {
                best = run;
                *first = i - run + 1;
            }
        }
        return best;
    };
    // axisX stays -1 when no column has ink, but axisLength then stays 0 and the half-height test
    // below returns before axisX is used.
    int axisX = -1, axisTop = 0, axisLength = 0;
    for (int x = 1; x < width - 1; ++x) {
        int first = 0;
        // The strict > keeps the leftmost of columns with equal runs, so a two-pixel-thick axis
        // resolves to its left column.
        if (const int run = longestRun(true, x, &first); run > axisLength) {
            axisLength = run;
            axisX = x;
            axisTop = first;
        }
    }
    // The same search across rows finds the bottom axis; among equal runs the topmost row wins.
    int axisY = -1, axisLeft = 0, rowLength = 0;
    for (int y = 1; y < height - 1; ++y) {
        int first = 0;
        if (const int run = longestRun(false, y, &first); run > rowLength) {
            rowLength = run;
            axisY = y;
            axisLeft = first;
        }
    }
    // Each axis must cover at least half the image in its direction; a 545-high chart needs a
    // vertical run of at least 272 pixels.
    if (axisLength < height / 2 || rowLength < width / 2)
        return QStringLiteral("no axis lines (%1 high, %2 wide)").arg(axisLength).arg(rowLength);
    // The bottom axis must start at the left axis's column, and the left axis must end on the
    // bottom axis's row, so the two lines meet in an L at the plot's lower left corner.
    if (axisLeft != axisX || axisTop + axisLength - 1 != axisY)
        return QStringLiteral("the axes do not meet at the bottom left of the plot");
    // The bottom axis must reach within 12 pixels of the right edge; for the 247-wide DBChart3 its
    // run must end at 235 or later.
    if (axisLeft + rowLength < width - 12)
        return QStringLiteral("the bottom axis ends at %1").arg(axisLeft + rowLength);

    // The row halfway down the left axis, where the single tick and its label must sit; an axis
    // starting at row 40 and 400 long gives 240.
    const int middle = axisTop + axisLength / 2;
    // The minima start at the image's size, so if no title pixel is found they stay out of range
    // and the title position check below fails.
    int titleLeft = width, titleTop = height, inkLeftOfAxis = 0;
    int labelTop = height, labelBottom = -1;
    // Second pass: every interior pixel that is neither white nor on an axis must belong to the
    // title, or to the tick and its label; anything else is reported at once.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isWhite(pixel) || (x == axisX && y >= axisTop && y <= axisY) || (y == axisY && x >= axisX && x < axisX + rowLength))
                continue;
            const QPoint at(x, y);
            if (y < axisTop) {  // only the title, in its colour blended with white
                const QColor colour(pixel);
                // For a grey title such as 0x808080 (red equal to green) every pixel above the
                // plot must be a neutral grey; for the red 0xFF0000 title red must be 255 with
                // green equal to blue, which is what red blended towards white gives.
                const bool tinted = titleColour.red() == titleColour.green()
                                        ? colour.red() == colour.green() && colour.green() == colour.blue()
                                        : colour.red() == 255 && colour.green() == colour.blue();
                if (!tinted)
                    return QStringLiteral("a pixel at %1,%2 above the plot is not the title's").arg(x).arg(y);
                titleLeft = std::min(titleLeft, x);
                titleTop = std::min(titleTop, y);
            } else if (x < axisX && y < axisY) {  // the tick and its label
                ++inkLeftOfAxis;
                labelTop = std::min(labelTop, y);
                labelBottom = std::max(labelBottom, y);
            } else {
                // Reached by any mark inside the plot, below the bottom axis, or left of the axis
                // but below it, so bars, grid lines or labels along the bottom axis all make the
                // chart count as not empty.
                return QStringLiteral("something drawn at %1,%2").arg(at.x()).arg(at.y());
            }
        }
    }
    // The title's first pixel must lie within 10 pixels of the left and 12 of the top.
    if (titleLeft > 10 || titleTop > 12)
        return QStringLiteral("the title starts at %1,%2").arg(titleLeft).arg(titleTop);
    // The label needs some ink left of the axis, no more than 15 rows tall, with its centre within
    // 2 rows of the axis's middle.
    if (inkLeftOfAxis == 0 || labelBottom - labelTop > 14 || std::abs((labelTop + labelBottom) / 2 - middle) > 2)
        return QStringLiteral("the label is at %1..%2, the axis's middle at %3").arg(labelTop).arg(labelBottom).arg(middle);
    // Each of the four columns just left of the axis must have ink on the middle row or the one
    // above it, so a tick drawn on either row next to an even-length midpoint is accepted.
    for (int x = axisX - 4; x < axisX; ++x)
        if (!isInk(image.pixel(x, middle)) && !isInk(image.pixel(x, middle - 1)))
            return QStringLiteral("no tick at the middle of the left axis");
    // An empty string means no fault; the caller checks isEmpty.
    return {};
}

} // namespace

// Every slot runs against the window the base class starts; m_started finds controls by object
// name and its presenter records the message boxes shown, which several slots count.
class TestAnalysis : public testing::StartedWindowTest {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application, so the screen is set up before
    // any window exists; the maximised test expects a 1920 x 1080 screen.
    static void initMain() { testing::useDesktopScreen(); }

private:
    // The page the base class opens on; the tab walk and the date tests start from this page being
    // active.
    QString startPage() const override { return QStringLiteral("sTabSheet1"); }

private slots:
    void placesOnThePage_data();
    void placesOnThePage();
    void tileRows_data();
    void tileRows();
    void tileLabelsFollowTheSkinAndTilesKeepTheirColours();
    void chartsAreEmptyAndDrawnExactly_data();
    void chartsAreEmptyAndDrawnExactly();
    void chartBindings();
    void dragOverAChartChangesNothing();
    void tabWalksTheTwoDatesOnly();
    void dateEditsCompleteCheckAndStep();
    void periodButtonsDoNothing();
    void maximisedOnlyTheFirstChartWidens();
    void reportsPageIsNeverReached();
    void reportsPageContent();
    void reportsPageTabOrders_data();
    void reportsPageTabOrders();
    void customerSummaryGrid();

private:
    // Finds any widget by object name through m_started; the typed helpers below go through
    // m_started's template form.
    QWidget *find(const char *name) const { return m_started->find(QLatin1String(name)); }
    forms::PageControl *pages() const { return m_started->find<forms::PageControl>(QStringLiteral("PageControl1")); }
    QString focusedControl() const;
};

// Maps Qt's focus widget to the form control that owns it and names that control, so focus on an
// inner editor widget still reports the control's name; "(none)" when no control owns the focus.
QString TestAnalysis::focusedControl() const
{
    const forms::Control *control = forms::owningControl(QApplication::focusWidget());
    return control ? control->widget()->objectName() : QStringLiteral("(none)");
}

void TestAnalysis::placesOnThePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // width -1: the label's own, fitted to its caption
    // The period bar takes the full page width of 1427 and 41 rows; the upper tiles then start at
    // y = 41 and the charts at 41 + 46 = 87.
    QTest::newRow("period bar") << "sPanel23" << QRect(0, 0, 1427, 41);
    QTest::newRow("dates panel") << "sPanel31" << QRect(3, 3, 209, 35);
    QTest::newRow("&Ok") << "BAnaliseGraficaOk" << QRect(212, 3, 125, 35);
    QTest::newRow("Fechar") << "BAnaliseGraficaFechar" << QRect(1299, 3, 125, 35);
    QTest::newRow("first date label") << "sLabel1" << QRect(3, 1, -1, 13);
    QTest::newRow("first date") << "EAnaliseDataInicial" << QRect(3, 13, 100, 21);
    QTest::newRow("second date label") << "sLabel2" << QRect(106, 1, -1, 13);
    QTest::newRow("second date") << "EAnaliseDataFinal" << QRect(106, 13, 100, 21);
    QTest::newRow("upper tiles") << "sPanel15" << QRect(0, 41, 1427, 46);
    // The lower tiles start where the charts end: 87 + 545 = 632.
    QTest::newRow("lower tiles") << "sPanel2" << QRect(0, 632, 1427, 46);
    // The three charts fill the page side by side: 729 + 451 + 247 = 1427.
    QTest::newRow("DBChart1") << "DBChart1" << QRect(0, 87, 729, 545);
    QTest::newRow("DBChart2") << "DBChart2" << QRect(729, 87, 451, 545);
    QTest::newRow("DBChart3") << "DBChart3" << QRect(1180, 87, 247, 545);
    // The title of the seventh upper tile; tileRows skips its geometry, so its place is checked
    // only here, with its own width.
    QTest::newRow("undocked tile title") << "sLabel15" << QRect(2, 2, -1, 13);
}

void TestAnalysis::placesOnThePage()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget *widget = m_started->find(name);
    QVERIFY(widget->isVisible());
    // A row with width -1 takes the widget's own width, so only left, top and height are compared
    // for labels sized to their caption.
    if (place.width() < 0)
        place.setWidth(widget->width());
    QCOMPARE(widget->geometry(), place);
}

void TestAnalysis::tileRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("index");
    // One row per tile, named after its panel and carrying the row panel's name and the tile's
    // index; sPanel4, for instance, gets sPanel2 and 2.
    for (const auto &[row, tiles] : {std::pair{"sPanel15", &kUpperRow}, std::pair{"sPanel2", &kLowerRow}})
        for (size_t i = 0; i < tiles->size(); ++i)
            QTest::newRow((*tiles)[i].panel) << QString::fromLatin1(row) << int(i);
}

void TestAnalysis::tileRows()
{
    QFETCH(QString, row);
    QFETCH(int, index);
    // Any row name other than sPanel15 selects the lower table.
    const std::vector<Tile> &tiles = row == u"sPanel15" ? kUpperRow : kLowerRow;
    const Tile &tile = tiles[size_t(index)];
    // The expected left edge is the sum of the earlier tiles' widths; sPanel4 at index 2 gives 140
    // + 140 = 280.
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += tiles[size_t(i)].width;
    QWidget *panel = find(tile.panel);
    QCOMPARE(panel->parentWidget()->objectName(), row);
    QCOMPARE(panel->geometry(), QRect(left, 0, tile.width, 46));
    // Its own colour, under the skin too, on the border round the labels.
    QCOMPARE(panel->grab().toImage().pixelColor(1, 22), tile.colour);

    auto *title = m_started->find<forms::Label>(QLatin1String(tile.title));
    auto *value = m_started->find<forms::Label>(QLatin1String(tile.value));
    QCOMPARE(title->text(), QString::fromUtf8(tile.caption));
    QCOMPARE(title->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(title->font().pixelSize(), 11);
    QVERIFY(!title->font().bold());
    // sLabel15's geometry is checked in placesOnThePage with its own width, not the tile width
    // minus 4.
    if (QByteArray(tile.title) != "sLabel15")
        QCOMPARE(title->geometry(), QRect(2, 2, tile.width - 4, 13));
    QCOMPARE(value->text(), QStringLiteral("999"));
    QCOMPARE(value->geometry(), QRect(2, 24, tile.width - 4, 20));
    QCOMPARE(value->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(value->font().pixelSize(), 17);
    QVERIFY(value->font().bold());
    QCOMPARE(value->alignment(), forms::Label::Alignment::Center);
    // Only these three value labels have a fixed size; every other value label must be auto-sized.
    const QList<QByteArray> fixedSize{"LAberto90", "LVencerHoje", "LPagoMesAtual"};
    QCOMPARE(value->autoSize(), !fixedSize.contains(tile.value));
}

void TestAnalysis::tileLabelsFollowTheSkinAndTilesKeepTheirColours()
{
    auto *manager = m_started->find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
    // For each skin, the PANEL section is read again after selecting it, because the expected
    // label colour is worked out from the active skin.
    for (const QString &name : {QStringLiteral("Notes Sport (internal)"), QStringLiteral("Steam (internal)"),
                                QStringLiteral("Fluent White (internal)")}) {
        QVERIFY(manager->selectSkin(name));
        // Lets the skin change reach the widgets before panels are grabbed and palettes read.
        QCoreApplication::processEvents();
        const skin::SectionStyle &panel = skin::Engine::instance().skin()->section(QStringLiteral("PANEL"));
        for (const std::vector<Tile> *row : {&kUpperRow, &kLowerRow}) {
            for (const Tile &tile : *row) {
                QWidget *panelWidget = find(tile.panel);
                QCOMPARE(panelWidget->grab().toImage().pixelColor(1, 22), tile.colour);
                // The expected text colour comes from skin::labelPalette given the default
                // palette, the PANEL section and the tile's own colour; both the title and the
                // value label must use it.
                const QColor expected = skin::labelPalette(QPalette(), panel, tile.colour).color(QPalette::WindowText);
                for (const char *label : {tile.title, tile.value})
                    QVERIFY2(find(label)->palette().color(QPalette::WindowText) == expected, qPrintable(name + u' ' + QLatin1String(label)));
            }
        }
    }
    // Without a skin (the platform's look back) the labels take their own font colours, button face
    // for titles and window text for figures, and the tiles still show theirs.
    skin::Engine::instance().deactivate(manager);
    // After the skin is deactivated the Fusion style is set and events processed before any colour
    // is checked.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::processEvents();
    for (const std::vector<Tile> *row : {&kUpperRow, &kLowerRow}) {
        for (const Tile &tile : *row) {
            QCOMPARE(find(tile.panel)->grab().toImage().pixelColor(1, 22), tile.colour);
            QCOMPARE(find(tile.title)->palette().color(QPalette::WindowText), forms::systemColour(QStringLiteral("ButtonFace")));
            QCOMPARE(find(tile.value)->palette().color(QPalette::WindowText), forms::systemColour(QStringLiteral("WindowText")));
        }
    }
}

void TestAnalysis::chartsAreEmptyAndDrawnExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("titleColour");
    // The title colours also decide which tint emptyChartFaults accepts above the plot: grey for
    // the first two charts, red for the third.
    QTest::newRow("DBChart1") << "DBChart1" << "Duplicatas Quitadas/abertas por Vencimento" << QColor(0x808080);
    QTest::newRow("DBChart2") << "DBChart2" << "Top Clientes" << QColor(0x808080);
    QTest::newRow("DBChart3") << "DBChart3" << "Top Devedores" << QColor(0xFF0000);
}

void TestAnalysis::chartsAreEmptyAndDrawnExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QColor, titleColour);
    auto *chart = m_started->find<forms::BarChart>(name);
    // No bars, which is the state emptyChartFaults expects: anything drawn inside the plot counts
    // as a fault.
    QVERIFY(chart->bars().empty());
    QCOMPARE(chart->property("Title").toString(), title);
    QCOMPARE(chart->property("TitleColor").value<QColor>(), titleColour);
    QCOMPARE(chart->property("TitleFont").value<QFont>().pixelSize(), 15);
    // Converted to RGB32 so every pixel read is opaque and isWhite and isInk compare colour bytes
    // only.
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString faults = emptyChartFaults(image, titleColour);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // The raised bevel: light above and left, dark below and right.
    QCOMPARE(image.pixelColor(chart->width() / 2, chart->height() - 1), chart->palette().color(QPalette::Dark));
    QCOMPARE(image.pixelColor(chart->width() - 1, chart->height() / 2), chart->palette().color(QPalette::Dark));
    QCOMPARE(image.pixelColor(0, chart->height() / 2), chart->palette().color(QPalette::Light));
    // Its title takes the left part of the top, not the right.
    for (int y = 1; y < 30; ++y)
        QVERIFY(isWhite(image.pixel(chart->width() - 3, y)));
}

void TestAnalysis::chartBindings()
{
    // Each tuple names a chart, its series, the field giving bar lengths and the field giving bar
    // labels.
    const QList<std::tuple<const char *, const char *, const char *, const char *>> charts{
        {"DBChart1", "Series1", "ValorDuplicatas", "MesAnoNome"},
        {"DBChart2", "HorizBarSeries1", "ValorDuplicatas", "ClienteNome"},
        {"DBChart3", "HorizBarSeries2", "ValorAberto", "ClienteNome"}};
    for (const auto &[name, series, length, label] : charts) {
        auto *chart = m_started->find<forms::BarChart>(QLatin1String(name));
        QCOMPARE(chart->seriesName(), QLatin1String(series));
        QCOMPARE(chart->barLengthField(), QLatin1String(length));
        QCOMPARE(chart->barLabelField(), QLatin1String(label));
        QCOMPARE(chart->property("PrintMarginLeft").toInt(), 28);
        QCOMPARE(chart->property("PrintMarginTop").toInt(), 15);
        // DBChart3 is the only chart whose LegendResizeChart is false.
        QCOMPARE(chart->property("LegendResizeChart").toBool(), QByteArray(name) != "DBChart3");
        // The charts take no focus, which is why the Tab walk on the page passes over them.
        QCOMPARE(chart->focusPolicy(), Qt::NoFocus);
    }
}

void TestAnalysis::dragOverAChartChangesNothing()
{
    // Only DBChart1 and DBChart3 are dragged over; each is grabbed first so every later image is
    // compared with it.
    for (const char *name : {"DBChart1", "DBChart3"}) {
        QWidget *chart = find(name);
        const QImage before = chart->grab().toImage();
        // A left-button drag from 60,100 in four steps of 30 across and 40 down, reaching 180,260
        // where the button is released.
        QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(60, 100));
        for (int step = 1; step <= 4; ++step) {
            // The move is built by hand so it carries the left button as held; the chart must look
            // the same after every step.
            QMouseEvent move(QEvent::MouseMove, QPointF(60 + step * 30, 100 + step * 40), chart->mapToGlobal(QPointF(60 + step * 30, 100 + step * 40)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(chart, &move);
            QCOMPARE(chart->grab().toImage(), before);
        }
        QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(180, 260));
        QCOMPARE(chart->grab().toImage(), before);
        // A right-button drag back the other way must not change the image either.
        QTest::mousePress(chart, Qt::RightButton, {}, QPoint(180, 260));
        QTest::mouseRelease(chart, Qt::RightButton, {}, QPoint(60, 100));
        QCOMPARE(chart->grab().toImage(), before);
    }
}

void TestAnalysis::tabWalksTheTwoDatesOnly()
{
    // Three Tabs from wherever the focus starts: the first date, the second date, then a control
    // outside this page, since the charts and the flat buttons take no focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("EAnaliseDataInicial"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("EAnaliseDataFinal"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!find("sTabSheet1")->isAncestorOf(QApplication::focusWidget()));
}

void TestAnalysis::dateEditsCompleteCheckAndStep()
{
    auto *first = m_started->find<QLineEdit>(QStringLiteral("EAnaliseDataInicial"));
    auto *last = m_started->find<QLineEdit>(QStringLiteral("EAnaliseDataFinal"));
    QCOMPARE(first->text(), QStringLiteral("01/01/2000"));
    QCOMPARE(last->text(), QStringLiteral("01/01/2000"));

    // Up in the month part steps the month; T gives today.
    first->setFocus(Qt::MouseFocusReason);
    // Position 4 lies inside the month part of the dd/mm/yyyy text, so Up steps the month.
    first->setCursorPosition(4);
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(first->text(), QStringLiteral("01/02/2000"));
    // The expected text is the date the test environment treats as today.
    QTest::keyClick(first, Qt::Key_T);
    QCOMPARE(first->text(), QStringLiteral("15/03/2026"));

    // Day and month only: the current year completes the date.
    last->setFocus(Qt::MouseFocusReason);
    // Clears the field, then types only a day and a month from the start of the text.
    last->selectAll();
    QTest::keyClick(last, Qt::Key_Delete);
    QTest::keyClick(last, Qt::Key_Home);
    QTest::keyClicks(last, "0503");
    // Leaving with Shift+Backtab completes the year with the current one, and focus reaching the
    // first date shows that leaving was not blocked.
    QTest::keyClick(last, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(last->text(), QStringLiteral("05/03/2026"));
    QCOMPARE(focusedControl(), QStringLiteral("EAnaliseDataInicial"));

    // 31 April: "Invalid date." and the focus stays.
    QTest::keyClick(first, Qt::Key_Home);
    QTest::keyClicks(first, "31042000");
    // Tab runs the check: exactly one message box is recorded, the focus stays and the text is
    // left as typed.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(m_started->presenter->boxes.size(), size_t(1));
    QCOMPARE(m_started->presenter->boxes[0].text, QStringLiteral("Invalid date."));
    QCOMPARE(focusedControl(), QStringLiteral("EAnaliseDataInicial"));
    QCOMPARE(first->text(), QStringLiteral("31/04/2000"));
}

void TestAnalysis::periodButtonsDoNothing()
{
    // Clicks Ok, presses Alt+O from the first date and clicks Fechar; none of these may close the
    // window, set a modal result, change the page, touch the date, refill the figures or show a
    // box.
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    auto *first = m_started->find<QLineEdit>(QStringLiteral("EAnaliseDataInicial"));
    QTest::mouseClick(find("BAnaliseGraficaOk"), Qt::LeftButton);
    first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(first, Qt::Key_O, Qt::AltModifier);
    QTest::mouseClick(find("BAnaliseGraficaFechar"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QCOMPARE(window->modalResult(), 0);
    QCOMPARE(pages()->activePage()->objectName(), QStringLiteral("sTabSheet1"));
    // The first date still shows its starting text, so Ok did not reset the period.
    QCOMPARE(first->text(), QStringLiteral("01/01/2000"));
    for (const char *label : {"LValorAtraso", "LTicketMedio"})
        QCOMPARE(m_started->find<QLabel>(QLatin1String(label))->text(), QStringLiteral("999"));
    QVERIFY(m_started->presenter->boxes.empty());
    // The flat buttons take no focus and carry their icons.
    for (const char *name : {"BAnaliseGraficaOk", "BAnaliseGraficaFechar"}) {
        auto *button = m_started->find<forms::ButtonBase>(QLatin1String(name));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->currentIcon().isNull());
    }
    QCOMPARE(m_started->find<forms::ButtonBase>(QStringLiteral("BAnaliseGraficaOk"))->imageIndex(), 11);
    QCOMPARE(m_started->find<forms::ButtonBase>(QStringLiteral("BAnaliseGraficaFechar"))->imageIndex(), 12);
}

void TestAnalysis::maximisedOnlyTheFirstChartWidens()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    // QTRY_COMPARE waits until the window manager has applied the maximised frame.
    window->showMaximizedForStart();
    // Maximised on the 1920 x 1080 screen, inside the frame the skin draws.
    QTRY_COMPARE(window->frameGeometry(), QRect(0, 0, 1920, 1080));
    const QSize client = window->clientRect().size();
    // Lays the window out at once so the geometries read below already reflect the maximised size.
    forms::layoutNow(window);
    // The page is the client width less 8, the same margin as 1435 less 1427 when unmaximised. The
    // chart height takes off 28, the 41-row period bar and the two 46-row tile rows: a client 1000
    // high gives 1000 - 161 = 839.
    const int page = client.width() - 8;
    const int chartHeight = client.height() - 28 - 41 - 46 - 46;
    // The third and second charts keep their widths and stay against the right edge; the first
    // takes what is left, which on the unmaximised 1427-wide page is 1427 - 698 = 729.
    QCOMPARE(find("DBChart3")->geometry(), QRect(page - 247, 87, 247, chartHeight));
    QCOMPARE(find("DBChart2")->geometry(), QRect(page - 247 - 451, 87, 451, chartHeight));
    QCOMPARE(find("DBChart1")->geometry(), QRect(0, 87, page - 247 - 451, chartHeight));
    // Fechar keeps 3 pixels from the page's right edge, as when unmaximised: 1299 + 125 = 1424 =
    // 1427 - 3.
    QCOMPARE(find("BAnaliseGraficaFechar")->geometry().right() + 1, page - 3);
    // The tiles keep fixed places: sPanel29, the seventh upper tile, stays at 6 * 140 = 840.
    QCOMPARE(find("sPanel29")->geometry(), QRect(6 * 140, 0, 140, 46));
    QCOMPARE(find("sPanel6")->geometry(), QRect(2 * 140 + 3 * 141, 0, 141, 46));
}

void TestAnalysis::reportsPageIsNeverReached()
{
    // PagRelatorio sits on the tab at index 2, which must be hidden.
    QWidget *reports = find("PagRelatorio");
    QTabBar *tabs = pages()->tabBar();
    QVERIFY(!tabs->isTabVisible(2));
    // Clicking each visible tab in turn never shows the reports page.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        QVERIFY(!reports->isVisible());
    }
    tabs->setFocus(Qt::TabFocusReason);
    // Ctrl+Tab and then Ctrl+Shift+Tab, four steps each, cycle the pages in both directions
    // without landing on it.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                         std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}}) {
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QVERIFY(!reports->isVisible());
        }
    }
    tabs->setFocus(Qt::TabFocusReason);
    // Arrow keys on the focused tab bar, left twice then right three times, must not reach it
    // either.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(tabs, key);
        QVERIFY(!reports->isVisible());
    }
}

void TestAnalysis::reportsPageContent()
{
    // The three radio buttons start unchecked, share one size and sit directly in GroupBox2.
    for (const char *name : {"Movimento", "venc", "Pagamento"}) {
        auto *radio = m_started->find<QRadioButton>(QLatin1String(name));
        QVERIFY(!radio->isChecked());
        QCOMPARE(radio->size(), QSize(153, 16));
        QCOMPARE(radio->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
    }
    QCOMPARE(m_started->find<QRadioButton>(QStringLiteral("venc"))->text(), QStringLiteral("Pela Data de Vencimento"));
    // No item of Situacao is chosen; it lists two items laid out in two columns.
    QCOMPARE(find("Situacao")->property("ItemIndex").toInt(), -1);
    QCOMPARE(find("Situacao")->property("Items").toStringList(), (QStringList{"Quitadas", "Abertas"}));
    QCOMPARE(find("Situacao")->property("Columns").toInt(), 2);
    QCOMPARE(find("Situacao")->geometry(), QRect(1, 78, 771, 42));

    auto *close = m_started->find<forms::ButtonBase>(QStringLiteral("BitBtn2"));
    QCOMPARE(close->property("ModalResult").toInt(), 5);
    QCOMPARE(close->geometry(), QRect(896, 9, 86, 30));
    QVERIFY(!close->currentIcon().isNull());
    // Both print buttons carry the same caption, are disabled, and show an icon.
    for (const char *name : {"BtRelatorio", "BitBtn4"}) {
        auto *print = m_started->find<forms::ButtonBase>(QLatin1String(name));
        QCOMPARE(print->text(), QStringLiteral("&Imprime"));
        QVERIFY(!print->isEnabled());
        QCOMPARE(print->size(), QSize(97, 27));
        QVERIFY(!print->currentIcon().isNull());
    }
    // Each picture: 16 x 16 in two looks, magenta drawn transparent.
    for (const char *picture : {"door", "printer"}) {
        // Each glyph file holds two 16 x 16 pictures side by side, and its lower left pixel is
        // magenta.
        const QImage image(QStringLiteral(":/receivables/glyphs/%1.bmp").arg(QLatin1String(picture)));
        QCOMPARE(image.size(), QSize(32, 16));
        QCOMPARE(image.pixelColor(0, 15), QColor(0xFF00FF));
    }
    // The pixel that is magenta in the file is fully transparent in the button's icon.
    QCOMPARE(close->currentIcon().toImage().pixelColor(0, 15).alpha(), 0);

    // All six date edits share the dd/mm/yyyy mask: 10 characters at most, and the Text property
    // holds the mask's blank form, with spaces where digits go.
    for (const char *name : {"Inicial", "Final", "Inicial2", "Final2", "cini1", "cfin1"}) {
        auto *edit = m_started->find<QLineEdit>(QLatin1String(name));
        QCOMPARE(edit->property("EditMask").toString(), QStringLiteral("!99/99/9999;1;_"));
        QCOMPARE(edit->maxLength(), 10);
        QCOMPARE(edit->property("Text").toString(), QStringLiteral("  /  /    "));
        QCOMPARE(edit->width(), 65);
    }
    // Were the page shown, a half-filled date would leave without a message.
    auto *reports = m_started->find<forms::TabSheet>(QStringLiteral("PagRelatorio"));
    // Shows the page directly, since no click or key reaches it.
    pages()->setActivePage(reports);
    QVERIFY(reports->isVisible());
    auto *edit = m_started->find<QLineEdit>(QStringLiteral("cini1"));
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Home);
    // Only "12" of a date, then Tab: no message box appears and the focus moves on to cfin1,
    // unlike the date check on the analysis page.
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(m_started->presenter->boxes.empty());
    QCOMPARE(focusedControl(), QStringLiteral("cfin1"));
}

void TestAnalysis::reportsPageTabOrders_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("page") << "PagRelatorio" << QStringList{"GroupBox2", "BtRelatorio", "PainelVenc", "PainelRec", "GroupBox3"};
    QTest::newRow("GroupBox2") << "GroupBox2" << QStringList{"Movimento", "BitBtn2", "venc", "Pagamento"};
    QTest::newRow("GroupBox3") << "GroupBox3" << QStringList{"BitBtn4", "cini1", "cfin1"};
}

void TestAnalysis::reportsPageTabOrders()
{
    // The page is never shown, so no walk can prove its order: the stored orders of the children that
    // would take part in one, sorted as the walk sorts them.
    QFETCH(QString, container);
    QFETCH(QStringList, order);
    std::vector<forms::Control *> children;
    // Only direct children that are form controls with a tab order of zero or more take part.
    for (QWidget *child : find(qPrintable(container))->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (forms::Control *control = forms::Control::of(child); control && control->tabOrder() >= 0)
            children.push_back(control);
    // stable_sort keeps children with equal tab orders in the order findChildren returned them.
    std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->tabOrder() < b->tabOrder(); });
    QStringList names;
    for (const forms::Control *control : children)
        names.append(control->widget()->objectName());
    QCOMPARE(names, order);
}

void TestAnalysis::customerSummaryGrid()
{
    // The grid is hidden and disabled yet keeps tab order 1 in its container.
    auto *grid = m_started->find<forms::DbGrid>(QStringLiteral("GResumoCliente"));
    QVERIFY(!grid->isVisible());
    QVERIFY(!grid->isEnabled());
    QCOMPARE(forms::Control::of(grid)->tabOrder(), 1);
    // The page control is 1435 wide, 8 more than the 1427-wide page content.
    QCOMPARE(pages()->width(), 1435);
    const QStringList titles{"Código", "Cliente", "Telefone", "Fax/Whatsapp", "Celular", "Cidade", "Total",
                             "Valor Recebido", "Valor em Aberto", "Total Desconto", "Total Juros", "E-mail",
                             "Valor Aberto Até Hoje", "Parcelas em Atraso", "Aberto a Vencer/Vencido", "Nome Fantasia"};
    const QStringList fields{"codcli", "nomecli", "fonecli", "fax", "celular", "cidadecli", "total", "Recebido", "Aberto",
                             "totDesconto", "totJuros", "emailcli", "AbertoAteHoje", "ParcelasEmAtraso", "AbertoLancado",
                             "nomeFantasia"};
    // Each entry is a map with title, field, visible and width keys; there must be exactly one
    // column per title, 16 in all.
    const QVariantList columns = grid->displayColumns();
    QCOMPARE(columns.size(), titles.size());
    for (int i = 0; i < columns.size(); ++i) {
        const QVariantMap column = columns[i].toMap();
        QCOMPARE(column.value(QStringLiteral("title")).toString(), titles[i]);
        QCOMPARE(column.value(QStringLiteral("field")).toString(), fields[i]);
        QVERIFY(column.value(QStringLiteral("visible")).toBool());
        // The first column is 41 wide, the second 82, the sixth (Cidade) 78, and every other 64.
        const int width = i == 0 ? 41 : i == 1 ? 82 : i == 5 ? 78 : 64;
        QCOMPARE(column.value(QStringLiteral("width")).toInt(), width);
    }
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
