// How the program's process ends under close signals: at start-up, under a flood that lasts through
// shutdown, and with signals inherited as ignored. Each case runs the real program as a child.

#include "support/childprogram.h"

#include <QtTest>
#include <csignal>

using testing::ChildProgram;

Q_DECLARE_METATYPE(std::vector<int>)

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void signalAtStartupEndsWithExitCode0_data();
    void signalAtStartupEndsWithExitCode0();
    void floodThroughShutdownEndsWithExitCode0();
    void signalsInheritedAsIgnoredStayIgnored_data();
    void signalsInheritedAsIgnoredStayIgnored();
};

void TestTermination::signalAtStartupEndsWithExitCode0_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

namespace {

/// The real program, stopped at nothing but known to be before its QApplication: a nonsensical
/// scale factor makes it print one line there, right after installing its handlers.
bool startedBeforeTheApplicationObject(ChildProgram &child)
{
    return child.started() && child.waitForStandardError("QT_SCALE_FACTOR");
}

const ChildProgram::Options kBeforeTheApplicationObject{{}, {"QT_SCALE_FACTOR=0"}};

} // namespace

void TestTermination::signalAtStartupEndsWithExitCode0()
{
    QFETCH(int, signal);
    ChildProgram child(kBeforeTheApplicationObject);
    QVERIFY(startedBeforeTheApplicationObject(child));
    ::kill(child.pid(), signal);
    QCOMPARE(child.exitCode(), 0);
}

void TestTermination::floodThroughShutdownEndsWithExitCode0()
{
    // From start-up on, through building, destruction and the process's exit.
    ChildProgram child(kBeforeTheApplicationObject);
    QVERIFY(startedBeforeTheApplicationObject(child));
    const long sent = child.floodUntilExit(SIGTERM);
    QVERIFY2(child.exitCode() == 0, qPrintable(QStringLiteral("exit code %1 after %2 signals").arg(child.exitCode()).arg(sent)));
}

void TestTermination::signalsInheritedAsIgnoredStayIgnored_data()
{
    QTest::addColumn<std::vector<int>>("ignored");
    QTest::newRow("SIGHUP, as nohup") << std::vector<int>{SIGHUP};
    QTest::newRow("SIGINT, as a shell's background job") << std::vector<int>{SIGINT};
    QTest::newRow("both") << std::vector<int>{SIGHUP, SIGINT};
}

void TestTermination::signalsInheritedAsIgnoredStayIgnored()
{
    QFETCH(std::vector<int>, ignored);
    ChildProgram child({ignored, {}});
    QVERIFY(child.started());
    QVERIFY(child.waitUntilCatching(SIGTERM));
    for (int signal : ignored) {
        QVERIFY(child.ignores(signal));
        QVERIFY(!child.catches(signal));
        ::kill(child.pid(), signal);
    }
    // Still there to take the signal it does handle.
    ::kill(child.pid(), SIGTERM);
    QCOMPARE(child.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
