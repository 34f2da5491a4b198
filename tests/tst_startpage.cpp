// What a user meets first on the real window: the bold active tab, the focus mark on the strip, radio
// groups drawn as framed groups, the mouse wheel, and the error box owned by the window that raised it.

#include "forms/controls/pagecontrol.h"
#include "forms/controls/radiogroup.h"
#include "forms/controls/tabsheet.h"
#include "skin/skinengine.h"
#include "skin/skinmanager.h"
#include "support/startedwindowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

using testing::StartedProgram;

namespace {

forms::PageControl *pageControl(const StartedProgram &started)
{
    return started.find<forms::PageControl>(QStringLiteral("PageControl1"));
}

void showPage(const StartedProgram &started, const QString &name)
{
    pageControl(started)->setActivePage(started.find<forms::TabSheet>(name));
    QCoreApplication::processEvents();
}

/// How far a caption stands out from its tab: each pixel's distance in grey from the most common
/// colour of its row (the fill, also under a vertical gradient), summed.
qint64 ink(const QImage &image)
{
    qint64 total = 0;
    for (int y = 0; y < image.height(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most)
                std::tie(background, most) = std::pair(it.key(), it.value());
        for (int x = 0; x < image.width(); ++x)
            total += std::abs(qGray(image.pixel(x, y)) - qGray(background));
    }
    return total;
}

/// The caption area of tab @p index: inside its edges, clear of the lifted inactive shape's outline.
QImage captionImage(QTabBar *tabs, int index)
{
    const QRect tab = tabs->tabRect(index);
    return tabs->grab(QRect(tab.left() + 10, tab.top() + 5, tab.width() - 20, tab.height() - 9)).toImage();
}

/// Where a group's frame lines run, read from its picture: the first pixel from each edge inwards that
/// stands out from the middle's colour, looked for away from the caption and the corners.
struct FrameLines {
    int left = -1, top = -1, right = -1, bottom = -1;
};

FrameLines frameLines(const QImage &image)
{
    const int background = qGray(image.pixel(image.width() / 2, image.height() / 2));
    const auto line = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - background) > 24; };
    FrameLines lines;
    const int x = image.width() - 6;
    for (int y = 0; y < image.height() && lines.top < 0; ++y)
        if (line(x, y))
            lines.top = y;
    for (int y = image.height() - 1; y >= 0 && lines.bottom < 0; --y)
        if (line(x, y))
            lines.bottom = y;
    const int y = (lines.top + lines.bottom) / 2;
    for (int x = 0; x < image.width() && lines.left < 0; ++x)
        if (line(x, y))
            lines.left = x;
    for (int x = image.width() - 1; x >= 0 && lines.right < 0; --x)
        if (line(x, y))
            lines.right = x;
    return lines;
}

/// Whether the caption's letters reach both above and below row @p y.
bool captionStraddles(const QImage &image, const QRect &caption, int y)
{
    const int background = qGray(image.pixel(image.width() / 2, image.height() / 2));
    bool above = false;
    bool below = false;
    for (int row = caption.top(); row <= caption.bottom(); ++row)
        for (int x = caption.left(); x <= caption.right(); ++x)
            if (std::abs(qGray(image.pixel(x, row)) - background) > 24)
                (row < y ? above : below) |= row != y;
    return above && below;
}

/// A wheel turn as the window system hands it to the window: Qt then picks the widget under the mouse.
void turnWheel(QWidget *over, int delta)
{
    QWidget *window = over->window();
    const QPoint centre = over->rect().center();
    QWheelEvent event(over->mapTo(window, centre), over->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}

} // namespace

class TestStartPage : public testing::StartedWindowTest {
    Q_OBJECT
private slots:
    void activeCaptionIsBold_data();
    void activeCaptionIsBold();
    void stripShowsItsFocusMarkAtStart();
    void radioGroupsHoldTheirItemsInsideTheFrame_data();
    void radioGroupsHoldTheirItemsInsideTheFrame();
    void wheelNeverSwitchesPages();
    void wheelTurnsOnlyTheFocusedControl();
    void errorBoxGivesTheWindowBack();
    void refusedDateKeepsTheFocusFromAnotherRefusedDate();

private:
    QWidget *find(const char *name) const { return m_started->find(QLatin1String(name)); }
};

void TestStartPage::activeCaptionIsBold_data()
{
    QTest::addColumn<bool>("skinned");
    QTest::newRow("default skin") << true;
    QTest::newRow("no skin") << false;
}

void TestStartPage::activeCaptionIsBold()
{
    QFETCH(bool, skinned);
    if (!skinned) {
        skin::Engine::instance().deactivate(find("sSkinManager1"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QTabBar *tabs = pageControl(*m_started)->tabBar();
    // The focus mark would add ink of its own.
    find("EDocumento")->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const qint64 active = ink(captionImage(tabs, 1));
    showPage(*m_started, QStringLiteral("PagCadastro"));
    const qint64 inactive = ink(captionImage(tabs, 1));
    QVERIFY2(active * 10 >= inactive * 13, qPrintable(QStringLiteral("active %1, inactive %2").arg(active).arg(inactive)));
}

void TestStartPage::stripShowsItsFocusMarkAtStart()
{
    QTabBar *tabs = pageControl(*m_started)->tabBar();
    QCOMPARE(QApplication::focusWidget(), tabs);
    const QImage focused = tabs->grab(tabs->tabRect(1)).toImage();
    find("EDocumento")->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(tabs->grab(tabs->tabRect(1)).toImage() != focused);
}

void TestStartPage::radioGroupsHoldTheirItemsInsideTheFrame_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::newRow("default skin") << QString();
    QTest::newRow("dark skin") << QStringLiteral("Steam (internal)");
}

void TestStartPage::radioGroupsHoldTheirItemsInsideTheFrame()
{
    QFETCH(QString, skinName);
    if (!skinName.isEmpty())
        QVERIFY(m_started->find<skin::SkinManager>(QStringLiteral("sSkinManager1"))->selectSkin(skinName));
    const QList<forms::RadioGroup *> groups = m_started->window()->findChildren<forms::RadioGroup *>();
    QCOMPARE(groups.size(), 2);
    for (forms::RadioGroup *group : groups) {
        const QString name = group->objectName();
        // The frame and caption alone, then the items against them.
        for (QRadioButton *button : group->buttons())
            button->hide();
        const QImage image = group->grab().toImage().scaled(group->size());
        for (QRadioButton *button : group->buttons())
            button->show();
        const FrameLines lines = frameLines(image);
        QVERIFY2(lines.top > 0 && lines.left >= 0 && lines.right > lines.left && lines.bottom > lines.top, qPrintable(name));
        const QRect caption(0, 0, image.width() / 3, group->fontMetrics().height() + 2);
        QVERIFY2(group->caption().isEmpty() || captionStraddles(image, caption, lines.top),
                 qPrintable(name + QStringLiteral(": caption off the top edge")));
        for (QRadioButton *button : group->buttons()) {
            const QRect item = button->geometry();
            QVERIFY2(item.top() > lines.top && item.bottom() < lines.bottom && item.left() > lines.left
                         && item.right() < lines.right,
                     qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 crosses the frame (%7, %8, %9, %10)")
                                    .arg(name, button->text()).arg(item.x()).arg(item.y()).arg(item.width())
                                    .arg(item.height()).arg(lines.left).arg(lines.top).arg(lines.right).arg(lines.bottom)));
        }
    }
}

void TestStartPage::wheelNeverSwitchesPages()
{
    QTabBar *tabs = pageControl(*m_started)->tabBar();
    for (const int delta : {-120, 120, -120}) {
        turnWheel(tabs, delta);
        QCOMPARE(pageControl(*m_started)->activePage()->objectName(), QStringLiteral("PagConsulta"));
    }
    QCOMPARE(QApplication::focusWidget(), tabs);
    find("EDocumento")->setFocus(Qt::OtherFocusReason);
    turnWheel(tabs, -120);
    QCOMPARE(pageControl(*m_started)->activePage()->objectName(), QStringLiteral("PagConsulta"));
    QCOMPARE(QApplication::focusWidget(), find("EDocumento"));
}

void TestStartPage::wheelTurnsOnlyTheFocusedControl()
{
    auto *combo = m_started->find<QComboBox>(QStringLiteral("CbTipoData"));
    auto *date = m_started->find<QLineEdit>(QStringLiteral("EDataInicial"));
    QWidget *edit = find("EDocumento");
    edit->setFocus(Qt::OtherFocusReason);
    const int index = combo->currentIndex();
    const QString text = date->text();
    for (const int delta : {-120, 120}) {
        turnWheel(combo, delta);
        turnWheel(date, delta);
    }
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(date->text(), text);
    QCOMPARE(QApplication::focusWidget(), edit);

    // With the focus in it, the wheel still steps the combo's items.
    combo->setFocus(Qt::OtherFocusReason);
    turnWheel(combo, -120);
    QCOMPARE(combo->currentIndex(), index + 1);
}

void TestStartPage::errorBoxGivesTheWindowBack()
{
    m_started->presenter->showBoxes = true;
    QWidget *window = m_started->window();
    auto *date = m_started->find<QLineEdit>(QStringLiteral("EDataInicial"));
    date->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("31042000"));

    // The box is modal: it is answered from inside its own loop, by Enter on the window that has the focus.
    QWidget *owner = nullptr;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || QGuiApplication::focusWindow() != box->windowHandle())
            return;
        answer.stop();
        owner = box->parentWidget();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    });
    answer.start(0);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    QCoreApplication::processEvents();  // what the window system said meanwhile

    QCOMPARE(m_started->presenter->boxes.size(), size_t(1));
    QCOMPARE(owner, window);
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->text(), QStringLiteral("31/04/2000"));

    // Keys reach the date edit again: corrected, Tab moves on to the next stop.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_3, Qt::Key_0, Qt::Key_Tab})
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    QCOMPARE(m_started->presenter->boxes.size(), size_t(1));
    QCOMPARE(date->text(), QStringLiteral("30/04/2000"));
    QCOMPARE(QApplication::focusWidget(), find("EDataFinal"));
}

void TestStartPage::refusedDateKeepsTheFocusFromAnotherRefusedDate()
{
    // The final date holds a refused text already; clicking it from a refused initial date takes the
    // focus back to the initial date once, with one box, and checks nothing in the final date.
    auto *initial = m_started->find<QLineEdit>(QStringLiteral("EDataInicial"));
    auto *final = m_started->find<QLineEdit>(QStringLiteral("EDataFinal"));
    final->setText(QStringLiteral("31/02/2000"));
    initial->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(initial, Qt::Key_Home);
    QTest::keyClicks(initial, QStringLiteral("31042000"));
    QTest::mouseClick(final, Qt::LeftButton);
    QCOMPARE(m_started->presenter->boxes.size(), size_t(1));
    QCOMPARE(QApplication::focusWidget(), initial);
    QCOMPARE(final->text(), QStringLiteral("31/02/2000"));
}

QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
