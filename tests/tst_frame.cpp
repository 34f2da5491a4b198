// The receivables window's frame on the real window: tabs, page switching by keys and clicks, focus at
// start, window settings, and the run-time places of every page region.

#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/docklayout.h"
#include "support/testsupport.h"

#include <QtTest>

using testing::StartedProgram;

namespace {

// One key press with its modifiers, a step in the keysSwitchPages rows.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The object name of PageControl1's active page.
QString currentPage(const StartedProgram &started)
{
    return started.find<forms::PageControl>(QStringLiteral("PageControl1"))->activePage()->objectName();
}

} // namespace

// QList<Key> must be a metatype to be a test data column.
Q_DECLARE_METATYPE(QList<Key>)

class TestFrame : public QObject {
    Q_OBJECT
public:
    // QtTest calls initMain before the application object exists, so the screen setup is in place
    // before any window is made.
    static void initMain() { testing::useDesktopScreen(); }

private slots:
    void init();
    void cleanup();
    void windowSettings();
    void threeTabsOfOneHundredPixels();
    void startsOnTheConsultationPageWithTheStripFocused();
    void keysSwitchPages_data();
    void keysSwitchPages();
    void clickingATabShowsItsPage();
    void ctrlTabFromInsideAPageSwitchesTheWindowsPages();
    void regionsTakeTheirRunTimePlaces_data();
    void regionsTakeTheirRunTimePlaces();
    void regionsGrowWithAMaximisedWindow();
    void closeRequestIsNeverVetoed();

private:
    std::unique_ptr<StartedProgram> m_started;
};

// Each test function gets a freshly started program, with its window shown; a start result other
// than 0 fails the test.
void TestFrame::init()
{
    m_started = std::make_unique<StartedProgram>();
    QCOMPARE(m_started->startResult, 0);
    m_started->show();
}

// Destroys the started program so the next test does not find this one's windows.
void TestFrame::cleanup()
{
    m_started.reset();
}

void TestFrame::windowSettings()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    QCOMPARE(window->caption(), QStringLiteral("Contas a Receber"));
    // The client area, inside the frame the skin draws, is 1435 x 706.
    QCOMPARE(window->clientRect().size(), QSize(1435, 706));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                       | Qt::WindowSystemMenuHint)));
    QCOMPARE(window->font().family(), QStringLiteral("Tahoma"));
    // The font's size is given in pixels, 11.
    QCOMPARE(window->font().pixelSize(), 11);
    // "Tahoma" must really be drawn with Tahoma, not a fallback face.
    QCOMPARE(QFontInfo(window->font()).family(), QStringLiteral("Tahoma"));
    // The label "Juros" lies under the page control, which covers it completely.
    QWidget *label = m_started->find(QStringLiteral("Label75"));
    QWidget *pages = m_started->find(QStringLiteral("PageControl1"));
    // The label is hidden because it lies wholly inside the page control's rectangle and comes
    // before it among the window's children, which puts it lower in the stacking order.
    QVERIFY(pages->geometry().contains(label->geometry()));
    const QObjectList children = window->children();
    QVERIFY(children.indexOf(label) < children.indexOf(pages));
}

void TestFrame::threeTabsOfOneHundredPixels()
{
    QTabBar *tabs = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"))->tabBar();
    QStringList shown;
    // A hidden tab is skipped; each shown tab is 100 pixels wide.
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        shown << tabs->tabText(i);
        QCOMPARE(tabs->tabRect(i).width(), 100);
    }
    QCOMPARE(shown, (QStringList{"Duplicatas", "Consulta", "Análise Gráfica"}));
}

void TestFrame::startsOnTheConsultationPageWithTheStripFocused()
{
    auto *pages = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"));
    QCOMPARE(currentPage(*m_started), QStringLiteral("PagConsulta"));
    QVERIFY(m_started->find(QStringLiteral("PagConsulta"))->isVisible());
    QVERIFY(!m_started->find(QStringLiteral("PagCadastro"))->isVisible());
    // At start the keyboard focus is on the tab bar, not inside a page.
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    // Tab then moves into the page shown: its first stop is the first action button.
    QTest::keyClick(pages->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_started->find(QStringLiteral("BtOk")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
}

void TestFrame::keysSwitchPages_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<QStringList>("pages");
    const Key ctrlTab{Qt::Key_Tab, Qt::ControlModifier};
    const Key ctrlShiftTab{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier};
    const Key right{Qt::Key_Right, Qt::NoModifier};
    const Key left{Qt::Key_Left, Qt::NoModifier};
    // Starting from PagConsulta, Ctrl+Tab skips the hidden tab to sTabSheet1, wraps to
    // PagCadastro, then returns to PagConsulta.
    QTest::newRow("Ctrl+Tab cycles with wrap") << QList<Key>{ctrlTab, ctrlTab, ctrlTab}
                                               << QStringList{"sTabSheet1", "PagCadastro", "PagConsulta"};
    QTest::newRow("Ctrl+Shift+Tab cycles back with wrap") << QList<Key>{ctrlShiftTab, ctrlShiftTab, ctrlShiftTab}
                                                          << QStringList{"PagCadastro", "sTabSheet1", "PagConsulta"};
    // Right from PagConsulta skips the hidden tab, and a second Right stays on sTabSheet1, the
    // last shown tab.
    QTest::newRow("arrows stop at the last shown tab") << QList<Key>{right, right}
                                                       << QStringList{"sTabSheet1", "sTabSheet1"};
    QTest::newRow("arrows stop at the first tab") << QList<Key>{left, left} << QStringList{"PagCadastro", "PagCadastro"};
    const Key ctrlRight{Qt::Key_Right, Qt::ControlModifier};
    const Key shiftRight{Qt::Key_Right, Qt::ShiftModifier};
    // Ctrl+Right and Shift+Right also pass over the hidden tab instead of selecting it.
    QTest::newRow("modified arrows never reach the hidden tab") << QList<Key>{ctrlRight, ctrlRight, shiftRight}
                                                                << QStringList{"sTabSheet1", "sTabSheet1", "sTabSheet1"};
}

void TestFrame::keysSwitchPages()
{
    QFETCH(QList<Key>, keys);
    QFETCH(QStringList, pages);
    for (int step = 0; step < keys.size(); ++step) {
        // Each key goes to whichever widget holds focus at that step, so earlier steps decide
        // where later keys land.
        QTest::keyClick(QApplication::focusWidget(), keys[step].key, keys[step].modifiers);
        QVERIFY2(currentPage(*m_started) == pages[step],
                 qPrintable(QStringLiteral("step %1: %2, expected %3").arg(step).arg(currentPage(*m_started), pages[step])));
        QVERIFY(m_started->find(pages[step])->isVisible());
    }
}

void TestFrame::clickingATabShowsItsPage()
{
    QTabBar *tabs = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"))->tabBar();
    // Tab index 3 is sTabSheet1, because index 2 is the hidden tab; index 0 is PagCadastro.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(currentPage(*m_started), QStringLiteral("sTabSheet1"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(currentPage(*m_started), QStringLiteral("PagCadastro"));
    QVERIFY(m_started->find(QStringLiteral("PagCadastro"))->isVisible());
    QVERIFY(!m_started->find(QStringLiteral("PagConsulta"))->isVisible());
}

void TestFrame::ctrlTabFromInsideAPageSwitchesTheWindowsPages()
{
    // Focus starts in an edit field inside the consultation page, not on the tab bar.
    QWidget *edit = m_started->find(QStringLiteral("EDocumento"));
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(currentPage(*m_started), QStringLiteral("sTabSheet1"));
    // The focus was inside the old page: it leaves with it.
    QVERIFY(!m_started->find(QStringLiteral("PagConsulta"))->isAncestorOf(QApplication::focusWidget()));
}

void TestFrame::regionsTakeTheirRunTimePlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 0, 1435, 706);
    // The page sits 4 pixels in from the left and 24 down from the top inside the page control,
    // and is 8 narrower and 28 lower: 1435 - 8 = 1427, 706 - 28 = 678.
    QTest::newRow("page") << "PagConsulta" << QRect(4, 24, 1427, 678);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(0, 0, 1427, 89);
    QTest::newRow("PainelRec") << "PainelRec" << QRect(0, 89, 1427, 119);
    QTest::newRow("GroupBox3") << "GroupBox3" << QRect(0, 208, 1427, 103);
    QTest::newRow("PainelVenc") << "PainelVenc" << QRect(0, 88, 773, 121);
    QTest::newRow("BtRelatorio") << "BtRelatorio" << QRect(368, 32, 97, 27);
}

void TestFrame::regionsTakeTheirRunTimePlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    forms::layoutNow(window);  // hidden pages too
    QWidget *widget = m_started->find(name);
    // Places on the window count from its client area, inside the frame the skin draws.
    const QPoint origin = widget->parentWidget() == window ? window->clientRect().topLeft() : QPoint();
    // The widget's geometry, shifted to client coordinates, must equal the expected rectangle.
    QCOMPARE(widget->geometry().translated(-origin), place);
}

void TestFrame::regionsGrowWithAMaximisedWindow()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    window->showMaximizedForStart();
    // The whole 1920 x 1080 screen is work area; inside it the skin draws the window's frame.
    QTRY_COMPARE(window->frameGeometry(), QRect(0, 0, 1920, 1080));
    const QSize client = window->clientRect().size();
    // The client area is the screen less the window's contents margins.
    QCOMPARE(client, QSize(1920, 1080).shrunkBy(window->contentsMargins()));
    forms::layoutNow(window);
    QCOMPARE(m_started->find(QStringLiteral("PageControl1"))->size(), client);
    // As in the normal window, a page is 8 pixels narrower than the page control.
    const int page = client.width() - 8;
    // The grid sits under the 231-pixel top region and fills the page height (client less 28) left
    // after that region and the 20- and 105-pixel bottom regions.
    QCOMPARE(m_started->find(QStringLiteral("DBGrid1"))->geometry(), QRect(0, 231, page, client.height() - 28 - 231 - 20 - 105));
    // PDadosGeral takes the page height less the 43- and 143-pixel top regions and the 40-pixel
    // bottom one; the hidden 117-pixel panel takes nothing.
    QCOMPARE(m_started->find(QStringLiteral("PDadosGeral"))->height(), client.height() - 28 - 43 - 143 - 40);
    // QRect::right() is inclusive, so adding 1 gives the edge, which must meet the page's right
    // side.
    QCOMPARE(m_started->find(QStringLiteral("DBChart3"))->geometry().right() + 1, page);
}

void TestFrame::closeRequestIsNeverVetoed()
{
    QWidget *window = m_started->window();
    // close() returns true only if the close was accepted.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
