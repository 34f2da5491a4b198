// A nonsensical QT_SCALE_FACTOR: which values are dropped, that the program says so on one line
// naming the variable, and that the real window then paints at scale 1 (with the value left in
// place, Qt 6.4 crashes on the first paint).

#include "app/scalefactor.h"
#include "support/childprogram.h"
#include "support/testsupport.h"

#include <QtTest>
#include <csignal>

class TestScaleFactor : public QObject {
    Q_OBJECT
public:
    // The test object receives the text that dropNonsensicalScaleFactor returned in main, before
    // QApplication was built, so the slots can check what was reported without re-running
    // start-up.
    explicit TestScaleFactor(QString droppedLine) : m_droppedLine(std::move(droppedLine)) {}

private slots:
    void sensibleValues_data();
    void sensibleValues();
    void droppedValueLeavesTheWindowPaintingAtScale1();
    void programSaysSoOnOneLine_data();
    void programSaysSoOnOneLine();

private:
    QString m_droppedLine;
};

// Each row pairs a raw value with whether isSensibleScaleFactor must accept it: 0.01 and 10 pass,
// but 1000, zero of either sign, negatives, nan, inf and plain text are all rejected.
void TestScaleFactor::sensibleValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("sensible");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("1.5") << QByteArray("1.5") << true;
    QTest::newRow("tiny but positive") << QByteArray("0.01") << true;
    QTest::newRow("10") << QByteArray("10") << true;
    QTest::newRow("1000") << QByteArray("1000") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("-0") << QByteArray("-0") << false;
    QTest::newRow("negative") << QByteArray("-2") << false;
    QTest::newRow("nan") << QByteArray("nan") << false;
    QTest::newRow("inf") << QByteArray("inf") << false;
    QTest::newRow("text") << QByteArray("big") << false;
}

void TestScaleFactor::sensibleValues()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, sensible);
    QCOMPARE(app::isSensibleScaleFactor(value), sensible);
}

void TestScaleFactor::droppedValueLeavesTheWindowPaintingAtScale1()
{
    // main() set QT_SCALE_FACTOR=0 and dropped it, as the program's main does, before the
    // QApplication existed.
    QVERIFY(m_droppedLine.contains(QLatin1String("QT_SCALE_FACTOR")));
    // The report must stay on a single line, so it cannot spread across the error output.
    QVERIFY(!m_droppedLine.contains(u'\n'));
    // The variable must be gone from the environment, otherwise QApplication would have read the
    // value 0.
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    testing::StartedProgram started;
    QCOMPARE(started.startResult, 0);
    started.show();
    // A ratio of exactly 1.0 shows the dropped value had no effect on the real window.
    QCOMPARE(started.window()->devicePixelRatioF(), 1.0);
    // Grabbing forces a paint, and a null pixmap would mean painting failed.
    QVERIFY(!started.window()->grab().isNull());
    QVERIFY(started.window()->close());
    // After the only window has been closed, the program's event loop must still end with status
    // 0.
    QCOMPARE(started.program->exec(), 0);
}

// Each row gives a value for a child program and how many standard-error lines must name
// QT_SCALE_FACTOR: one for each dropped value, none for the sensible 1.25.
void TestScaleFactor::programSaysSoOnOneLine_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lines");
    QTest::newRow("0") << QByteArray("0") << 1;
    QTest::newRow("nan") << QByteArray("nan") << 1;
    QTest::newRow("1000") << QByteArray("1000") << 1;
    QTest::newRow("1.25") << QByteArray("1.25") << 0;
}

void TestScaleFactor::programSaysSoOnOneLine()
{
    QFETCH(QByteArray, value);
    QFETCH(int, lines);
    // The child starts with QT_SCALE_FACTOR set to the row's value, so the check runs through the
    // program's own start-up rather than this process.
    testing::ChildProgram child({{}, {"QT_SCALE_FACTOR=" + value}});
    QVERIFY(child.started());
    // SIGTERM is sent only after the child reports that it catches it, and exit code 0 is then
    // expected rather than death by the signal.
    QVERIFY(child.waitUntilCatching(SIGTERM));
    ::kill(child.pid(), SIGTERM);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> printed = child.standardError().split('\n');
    // Lines are counted after splitting on newlines, so "0" must yield exactly one line that
    // contains the variable name.
    QCOMPARE(int(std::count_if(printed.begin(), printed.end(), [](const QByteArray &line) { return line.contains("QT_SCALE_FACTOR"); })), lines);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "0");
    // Zero is one of the rejected values, so the variable is removed here and the returned message
    // is kept for the test object.
    const QString dropped = app::dropNonsensicalScaleFactor();
    QApplication application(argc, argv);
    TestScaleFactor test(dropped);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scalefactor.moc"
