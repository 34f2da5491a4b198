// A seeded random storm of key, mouse and wheel events on the real window, run inside the program's
// own loop with real message boxes (closed as they appear), across every page the user can reach;
// it must end with the window closed and exit code 0. The seed is printed first, so a crash shows
// it too; STORM_SEED=<n> replays one storm.

#include "app/program.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/window.h"
#include "support/testsupport.h"

#include <QtTest>
#include <random>

#ifndef STORM_EVENTS
#define STORM_EVENTS 4000
#endif

namespace {

/// Closes every modal window as soon as it is shown, as a user would dismiss a box.
class ModalCloser : public QObject {
public:
    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal()) {
            QMetaObject::invokeMethod(widget, [this, box = QPointer<QWidget>(widget)] {
                if (box && box->close())
                    ++closed;
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

class Storm {
public:
    Storm(QWidget *window, quint32 seed) : m_window(window), m_random(seed) {}

    int sent = 0;
    QSet<QString> pagesSeen;

    /// Sends @p count events; stops early if the window goes.
    void run(int count)
    {
        auto *pages = m_window->findChild<forms::PageControl *>(QStringLiteral("PageControl1"));
        for (int i = 0; i < count && m_window; ++i, ++sent) {
            if (pages)
                pagesSeen.insert(pages->activePage()->objectName());
            switch (pick(10)) {
            case 0: case 1: case 2: case 3: key(); break;
            case 4: case 5: case 6: mouse(); break;
            case 7: wheel(); break;
            case 8: typed(); break;
            default: tab(); break;
            }
            // Let paints, timers and queued work run between events, as the loop would.
            if (i % 16 == 0)
                QCoreApplication::processEvents();
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    /// Where a key goes: the open pop-up or box, else the focused control, else the window.
    QWidget *keyTarget() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *focus = QApplication::focusWidget())
            return focus;
        return m_window;
    }

    Qt::KeyboardModifiers modifiers()
    {
        static const Qt::KeyboardModifiers choices[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                        Qt::ControlModifier, Qt::AltModifier};
        return choices[pick(std::size(choices))];
    }

    void key()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
                                       Qt::Key_Delete, Qt::Key_F4, Qt::Key_Insert, Qt::Key_A, Qt::Key_C,
                                       Qt::Key_F, Qt::Key_O, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_1};
        QTest::keyClick(keyTarget(), keys[pick(std::size(keys))], modifiers());
    }

    void typed()
    {
        static const char characters[] = "0123456789/aZ ;-,.&";
        QTest::keyClick(keyTarget(), characters[pick(int(sizeof characters) - 1)]);
    }

    void tab()
    {
        // Ctrl+Tab walks the pages; a click on a tab picks one.
        if (pick(2) == 0) {
            QTest::keyClick(keyTarget(), Qt::Key_Tab, Qt::ControlModifier);
            return;
        }
        const QList<QTabBar *> bars = m_window->findChildren<QTabBar *>();
        if (bars.isEmpty())
            return;
        QTabBar *bar = bars[pick(int(bars.size()))];
        if (bar->isVisible() && bar->count() > 0) {
            const int index = pick(bar->count());
            if (bar->isTabVisible(index))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        }
    }

    /// A random point of the window and the widget under it.
    std::pair<QWidget *, QPoint> somewhere()
    {
        const QPoint point(pick(m_window->width()), pick(m_window->height()));
        QWidget *widget = m_window->childAt(point);
        if (!widget)
            return {m_window, point};
        return {widget, widget->mapFrom(m_window.data(), point)};
    }

    void mouse()
    {
        auto [widget, point] = somewhere();
        const Qt::MouseButton button = pick(5) == 0 ? Qt::RightButton : Qt::LeftButton;
        switch (pick(4)) {
        case 0: QTest::mouseDClick(widget, button, modifiers(), point); break;
        case 1: QTest::mouseMove(widget, point); break;
        default: QTest::mouseClick(widget, button, modifiers(), point); break;
        }
    }

    void wheel()
    {
        auto [widget, point] = somewhere();
        const int steps = pick(7) - 3;
        const bool horizontal = pick(4) == 0;
        const QPoint angle = horizontal ? QPoint(steps * 120, 0) : QPoint(0, steps * 120);
        QWheelEvent event(QPointF(point), QPointF(widget->mapToGlobal(point)), QPoint(), angle, Qt::NoButton,
                          modifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    QPointer<QWidget> m_window;
    std::mt19937 m_random;
};

} // namespace

class TestStorm : public QObject {
    Q_OBJECT
private slots:
    void stormEndsWithTheWindowClosedAndExitCode0();
    void twoWrongDatesDoNotPassTheFocusBackAndForth();
};

void TestStorm::stormEndsWithTheWindowClosedAndExitCode0()
{
    // Seeds run up to 2^32 - 1: read as unsigned, not as an int.
    const quint32 seed = qEnvironmentVariableIsSet("STORM_SEED") ? qgetenv("STORM_SEED").toUInt()
                                                                 : QRandomGenerator::global()->generate();
    qInfo("storm of %d events, seed %u (STORM_SEED=%u replays it)", STORM_EVENTS, seed, seed);
    const QString replay = QStringLiteral("seed %1").arg(seed);

    app::ProgramOptions options;
    options.executablePath = QStringLiteral("/opt/contas/ContasReceber");
    options.showState = std::make_shared<forms::FixedShowState>(forms::ShowState::Normal);
    app::Program program(options);
    QCOMPARE(program.start(), 0);
    ModalCloser closer;
    qApp->installEventFilter(&closer);

    QPointer<QWidget> window = program.receivablesWindow();
    bool stormed = false;
    Storm storm(window, seed);
    QTimer::singleShot(0, window, [&] {
        storm.run(STORM_EVENTS);
        stormed = true;
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (window)
            window->close();
    });
    QVERIFY2(program.exec() == 0, qPrintable(replay));
    QVERIFY2(stormed, qPrintable(replay));
    QVERIFY2(!window, qPrintable(replay));
    qInfo("%d events sent, %d boxes closed, pages %s", storm.sent, closer.closed, qPrintable(QStringList(storm.pagesSeen.values()).join(u' ')));
}

// Found by a storm: leaving a wrong date for another wrong one recursed until the stack ran out.
void TestStorm::twoWrongDatesDoNotPassTheFocusBackAndForth()
{
    testing::StartedProgram started;
    started.show();
    auto *first = started.find<QLineEdit>(QStringLiteral("EDataInicial"));
    auto *second = started.find<QLineEdit>(QStringLiteral("EDataFinal"));
    QTest::mouseClick(first, Qt::LeftButton);
    first->home(false);
    QTest::keyClicks(first, QStringLiteral("3104"));
    second->setText(QStringLiteral("31/02/2024"));
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(started.presenter->boxes.size(), size_t(1));
    QCOMPARE(started.presenter->boxes[0].text, QStringLiteral("Invalid date."));
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
