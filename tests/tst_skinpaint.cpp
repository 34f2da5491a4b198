// What the skin paints: the colour rules on built controls, the skinned window frame, and every
// page of the window under every internal skin.

#include "forms/controls/dbnavigator.h"
#include "forms/controls/pagecontrol.h"
#include "skin/metrics.h"
#include "skin/sectionstyle.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinmanager.h"
#include "skin/tones.h"
#include "support/testsupport.h"

#include <QtTest>

using skin::State;

namespace {

// Asks whichever skin the engine holds at the time of the call, so after selectSkin it answers for
// the new skin. It dereferences skin() and so needs a skin to be active.
const skin::SectionStyle &section(const char *name)
{
    return skin::Engine::instance().skin()->section(QLatin1String(name));
}

/// Whether @p colour is drawn anywhere inside @p rect of @p image, each channel within @p tolerance.
bool drawsColour(const QImage &image, const QRect &rect, const QColor &colour, int tolerance = 0)
{
    // QRect's right() and bottom() are the last pixels inside, hence the inclusive bounds, and the
    // first matching pixel ends the search. With tolerance 1 each channel may be off by one, e.g.
    // 127 against 128, which allows for rounding in a halfway blend.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance
                && std::abs(pixel.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

std::vector<app::TopLevelClass> fixture(const char *className, const char *file)
{
    // Pairs one top-level class with its form file under the :/fixtures/ resource prefix, e.g.
    // TSkinColours with :/fixtures/skinned.form.
    return {{QLatin1String(className), QStringLiteral(":/fixtures/") + QLatin1String(file)}};
}

} // namespace

class TestSkinPaint : public QObject {
    Q_OBJECT
private slots:
    void skinColoursFollowTheRules();
    void storedColoursApplyWithoutSkin();
    void resultCodesColourButtons_data();
    void resultCodesColourButtons();
    void everyKindPaintsUnderEverySkin();
    void frameKeepsTheClientArea();
    void titleBarShowsTheCaption();
    void titleBarMovesTheWindow_data();
    void titleBarMovesTheWindow();
    void everyInternalSkinPaintsItsOwnLook();
    void startUpLooksAsSelectingTheSkinAgain();
};

void TestSkinPaint::skinColoursFollowTheRules()
{
    // The form gives its controls stored colours, so each check can tell whether the skin's
    // section colour or the stored one was painted.
    testing::StartedProgram started(forms::ShowState::Normal, fixture("TSkinColours", "skinned.form"));
    QCOMPARE(started.startResult, 0);
    auto *window = qobject_cast<QWidget *>(started.application().findTopLevel(QStringLiteral("SkinColours")));
    QVERIFY(window && skin::Engine::instance().skin());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The PANEL section's normal look is the reference for the plain panel, the disabled label and
    // both tile labels.
    const skin::StateLook &panel = section("PANEL").look(State::Normal);

    auto *plain = window->findChild<QWidget *>(QStringLiteral("PlainPanel"));
    const QImage plainImage = plain->grab().toImage();
    QCOMPARE(plainImage.pixelColor(100, 50), panel.fill.average());  // the stored red does not count
    auto *disabled = window->findChild<QWidget *>(QStringLiteral("DisabledLabel"));
    // The disabled label must show its text blended halfway into the panel fill's average, within
    // one per channel, and never the full text colour.
    QVERIFY(drawsColour(plainImage, disabled->geometry(), skin::blend(panel.text, panel.fill.average(), 0.5), 1));
    QVERIFY(!drawsColour(plainImage, disabled->geometry(), panel.text));

    auto *tile = window->findChild<QWidget *>(QStringLiteral("Tile"));
    const QImage tileImage = tile->grab().toImage();
    // Four pixels in from the tile's right edge, halfway down, the tile's own custom colour must
    // show through the skin.
    QCOMPARE(tileImage.pixelColor(tile->width() - 4, tile->height() / 2), QColor(0xA6CAF0));  // custom colour
    // Both labels write in the panel section's text colour, not their stored button-face or green.
    for (const char *name : {"TileTitle", "TileValue"})
        QCOMPARE(tile->findChild<QWidget *>(QLatin1String(name))->palette().color(QPalette::WindowText), panel.text);
    QVERIFY(drawsColour(tileImage, tile->findChild<QWidget *>(QStringLiteral("TileValue"))->geometry(), panel.text));
}

void TestSkinPaint::storedColoursApplyWithoutSkin()
{
    testing::StartedProgram started(forms::ShowState::Normal, fixture("TPlainColours", "unskinned.form"));
    QCOMPARE(started.startResult, 0);
    // This form has no active skin after start, and its manager reports N/A as skin info.
    QVERIFY(!skin::Engine::instance().skin());
    auto *window = qobject_cast<QWidget *>(started.application().findTopLevel(QStringLiteral("PlainColours")));
    QCOMPARE(window->findChild<skin::SkinManager *>(QStringLiteral("sSkinManager1"))->skinInfo(), QStringLiteral("N/A"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Without a skin nothing is reserved around the contents, and the stored red and green are
    // painted as given.
    QCOMPARE(window->contentsMargins(), QMargins());
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("PlainPanel"))->grab().toImage().pixelColor(100, 50), QColor(0xFF0000));
    auto *tile = window->findChild<QWidget *>(QStringLiteral("Tile"));
    const QImage tileImage = tile->grab().toImage();
    QVERIFY(drawsColour(tileImage, tile->findChild<QWidget *>(QStringLiteral("TileValue"))->geometry(), QColor(0x00FF00)));
}

void TestSkinPaint::resultCodesColourButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tone");  // -1: not coloured, looks like the button without a result code
    // Each row names a button by object name and the tone its result code should give. BtClear is
    // the uncoded button that every row compares against.
    QTest::newRow("OK") << "BtOk" << int(skin::Tone::Green);
    QTest::newRow("Cancel") << "BtCancel" << int(skin::Tone::Red);
    QTest::newRow("Ignore (Fechar)") << "BtClose" << -1;
}

void TestSkinPaint::resultCodesColourButtons()
{
    QFETCH(QString, button);
    QFETCH(int, tone);
    testing::StartedProgram started(forms::ShowState::Normal, fixture("TSkinGallery", "skingallery.form"));
    QCOMPARE(started.startResult, 0);
    auto *window = qobject_cast<QWidget *>(started.application().findTopLevel(QStringLiteral("SkinGallery")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *plain = window->findChild<QWidget *>(QStringLiteral("BtClear"));
    auto *coded = window->findChild<QWidget *>(button);
    // Near the bottom edge, where a gradient face has reached its lower colour.
    const QPoint inside(6, coded->height() - 3);
    const QColor face = coded->grab().toImage().pixelColor(inside);
    // A button without a tone must match the uncoded button, both at the sample point and in its
    // text colour.
    if (tone < 0) {
        QCOMPARE(face, plain->grab().toImage().pixelColor(inside));
        QCOMPARE(coded->palette().color(QPalette::ButtonText), plain->palette().color(QPalette::ButtonText));
        return;
    }
    // The sampled face may differ from the tone's fill by less than 24 in the sum of the three
    // channel differences; e.g. 5, 8 and 10, summing to 23, still pass. The text colour must match
    // the tone exactly.
    const QColor fill = skin::toneColor(skin::Tone(tone), skin::ToneRole::Fill);
    QVERIFY2(std::abs(face.red() - fill.red()) + std::abs(face.green() - fill.green()) + std::abs(face.blue() - fill.blue()) < 24,
             qPrintable(face.name() + u' ' + fill.name()));
    QCOMPARE(coded->palette().color(QPalette::ButtonText), skin::toneColor(skin::Tone(tone), skin::ToneRole::Text));
}

void TestSkinPaint::everyKindPaintsUnderEverySkin()
{
    testing::StartedProgram started(forms::ShowState::Normal, fixture("TSkinGallery", "skingallery.form"));
    QCOMPARE(started.startResult, 0);
    auto *window = qobject_cast<QWidget *>(started.application().findTopLevel(QStringLiteral("SkinGallery")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *manager = window->findChild<skin::SkinManager *>(QStringLiteral("sSkinManager1"));
    auto *pages = window->findChild<forms::PageControl *>(QStringLiteral("Pages"));
    auto *edit = window->findChild<QWidget *>(QStringLiteral("EditName"));
    auto *grid = window->findChild<QWidget *>(QStringLiteral("Grid"));
    auto *navigator = window->findChild<forms::DbNavigator *>(QStringLiteral("Navigator"));
    // Taken before the loop selects any skin, so the grid's colours under every skin are compared
    // against the ones it had at start.
    const QPalette nativeGrid = grid->palette();
    for (const skin::InternalSkin &internal : manager->internalSkins()) {
        // For each internal skin, every page is made active and the whole window grabbed, so the
        // controls on every page paint at least once under that skin.
        QVERIFY(manager->selectSkin(internal.name));
        for (forms::TabSheet *page : pages->pages()) {
            pages->setActivePage(page);
            QVERIFY(!window->grab().isNull());
        }
        // Inputs take their section's colours; the grid keeps the platform's.
        QCOMPARE(edit->palette().color(QPalette::Text), section("EDIT").look(State::Normal).text);
        QCOMPARE(grid->palette().color(QPalette::Base), nativeGrid.color(QPalette::Base));
        QCOMPARE(grid->palette().color(QPalette::Text), nativeGrid.color(QPalette::Text));
        // The navigator's first four buttons show the engine's glyphs.
        for (int i = 0; i < forms::DbNavigator::kButtonCount; ++i)
            QCOMPARE(!navigator->buttons()[size_t(i)]->icon().isNull(), i < 4);
    }
}

void TestSkinPaint::frameKeepsTheClientArea()
{
    testing::StartedProgram started;
    started.show();
    QWidget *window = started.window();
    // The default program's client area is expected at 1435 by 706, with PageControl1 filling it
    // exactly, so the skinned frame takes its room outside the contents.
    QCOMPARE(window->contentsRect().size(), QSize(1435, 706));
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("PageControl1"))->geometry(), window->contentsRect());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->windowTitle(), started.application().title());
    // The title bar is painted from the window's section: its top row inside the outline is the
    // top of the title's fill.
    const skin::StateLook &title = section("FORM").titleLook(window->isActiveWindow());
    // Sampled one row below the top and 40 pixels left of the right edge. The sum of channel
    // differences from the title fill's top must stay under 12.
    const QColor bar = window->grab().toImage().pixelColor(window->width() - 40, 1);
    const QColor top = title.fill.top;
    QVERIFY2(std::abs(bar.red() - top.red()) + std::abs(bar.green() - top.green()) + std::abs(bar.blue() - top.blue()) < 12,
             qPrintable(bar.name()));
}

void TestSkinPaint::titleBarShowsTheCaption()
{
    testing::StartedProgram started;
    started.show();
    QWidget *window = started.window();
    // Grabs the strip from the window's top down to its contents, i.e. the title bar as painted.
    auto titleBar = [window] { return window->grab(QRect(0, 0, window->width(), window->contentsRect().top())).toImage(); };
    const QImage stored = titleBar();
    // A caption given after the frame came goes to the title bar; the task bar keeps the
    // application's title.
    const QString caption = window->property("Caption").toString();
    // An empty caption must change the bar while the window title stays the application's.
    // Restoring the caption must give back the very same picture.
    window->setProperty("Caption", QString());
    QVERIFY(titleBar() != stored);
    QCOMPARE(window->windowTitle(), started.application().title());
    window->setProperty("Caption", caption);
    QCOMPARE(titleBar(), stored);
    QCOMPARE(window->windowTitle(), started.application().title());
}

void TestSkinPaint::titleBarMovesTheWindow_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");
    // The middle of the title bar and a point on the caption both start a drag. The third point
    // lies below the 706-high client area, which starts under the title bar, so it is on the
    // bottom border and must not move the window.
    QTest::newRow("title bar") << QPoint(400, skin::metrics::kTitleBarHeight / 2) << true;
    QTest::newRow("caption") << QPoint(20, 10) << true;
    QTest::newRow("bottom border") << QPoint(400, 706 + skin::metrics::kTitleBarHeight + 1) << false;
}

void TestSkinPaint::titleBarMovesTheWindow()
{
    QFETCH(QPoint, press);
    QFETCH(bool, moves);
    testing::StartedProgram started;
    started.show();
    QWidget *window = started.window();
    const QPoint before = window->pos();
    const QPoint delta(60, 30);
    // Press, move by (60, 30) and release at the moved point. The window must then be exactly that
    // delta further, or where it was.
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    QTest::mouseMove(window, press + delta);
    QTest::mouseRelease(window, Qt::LeftButton, {}, press + delta);
    QCOMPARE(window->pos(), moves ? before + delta : before);
}

void TestSkinPaint::everyInternalSkinPaintsItsOwnLook()
{
    testing::StartedProgram started;
    started.show();
    QWidget *window = started.window();
    auto *manager = started.find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
    auto *pages = started.find<forms::PageControl>(QStringLiteral("PageControl1"));
    // Sets of title pixels and FORM fill averages: if any two skins shared one, a set would end up
    // smaller than the number of internal skins and the final counts would fail.
    QSet<QRgb> titles;
    QSet<QRgb> surfaces;
    for (const skin::InternalSkin &internal : manager->internalSkins()) {
        QVERIFY(manager->selectSkin(internal.name));
        QCOMPARE(manager->skinName(), internal.name);
        for (forms::TabSheet *page : pages->pages()) {
            pages->setActivePage(page);
            QVERIFY(!window->grab().isNull());
        }
        const QImage image = window->grab().toImage();
        titles.insert(image.pixelColor(window->width() - 40, skin::metrics::kTitleBarHeight / 2).rgb());
        surfaces.insert(section("FORM").look(State::Normal).fill.average().rgb());
    }
    QCOMPARE(titles.size(), qsizetype(manager->internalSkins().size()));
    QCOMPARE(surfaces.size(), qsizetype(manager->internalSkins().size()));
    // Switching through all skins and pages must not have raised any message box.
    QVERIFY(started.presenter->boxes.empty());
}

void TestSkinPaint::startUpLooksAsSelectingTheSkinAgain()
{
    // The skin is selected before the window's controls exist; a part Qt polishes while its control is
    // made (a memo's scroll bar) must still end up as a change of skin leaves it, on pages built at
    // start and on pages built late.
    testing::StartedProgram started;
    started.show();
    auto *manager = started.find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
    auto *pages = started.find<forms::PageControl>(QStringLiteral("PageControl1"));
    // Each page is pictured under the skin chosen at start. Selecting that same skin again must
    // leave every page's picture pixel for pixel as it was, and a failure names the page.
    std::vector<QImage> atStart;
    for (forms::TabSheet *page : pages->pages()) {
        pages->setActivePage(page);
        atStart.push_back(started.window()->grab().toImage());
    }
    QVERIFY(manager->selectSkin(manager->skinName()));
    for (qsizetype i = 0; i < pages->pages().size(); ++i) {
        pages->setActivePage(pages->pages()[i]);
        QVERIFY2(started.window()->grab().toImage() == atStart[size_t(i)], qPrintable(pages->pages()[i]->objectName()));
    }
}

QTEST_MAIN(TestSkinPaint)
#include "tst_skinpaint.moc"
