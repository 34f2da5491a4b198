// formdump as a later check runs it: a process on its own virtual screen, the normal window as laid
// out and the maximised one filling the screen, its fill regions grown with it.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

/// Each component's line of formdump's output, by name.
QHash<QString, QJsonObject> runFormdump(const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.start(QStringLiteral(FORMDUMP_PATH), arguments);
    if (!process.waitForFinished(60000))
        return {};
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QHash<QString, QJsonObject> lines;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (!object.isEmpty())
            lines.insert(object.value(QStringLiteral("name")).toString(), object);
    }
    return lines;
}

QSize sizeOf(const QJsonObject &line)
{
    return {line.value(QStringLiteral("width")).toInt(), line.value(QStringLiteral("height")).toInt()};
}

} // namespace

class TestFormdump : public QObject {
    Q_OBJECT
private slots:
    void windowOnItsScreen_data();
    void windowOnItsScreen();
    void refusesAScreenThatIsNoSize_data();
    void refusesAScreenThatIsNoSize();
};

void TestFormdump::windowOnItsScreen_data()
{
    // The frame the skin draws takes 8 pixels across and 30 down; a page is 8 narrower than the
    // page control. The grid fills the consultation page; the first chart takes what the two fixed
    // charts (451 and 247) leave of the analysis page.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("client");
    QTest::newRow("normal: as laid out") << QStringList{} << QSize(1435, 706);
    QTest::newRow("maximised on the default 1920 x 1080") << QStringList{"--maximized"} << QSize(1912, 1050);
    QTest::newRow("maximised on 2560 x 1440") << QStringList{"--maximized", "--screen", "2560x1440"} << QSize(2552, 1410);
}

void TestFormdump::windowOnItsScreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, client);
    int exitCode = -1;
    const QHash<QString, QJsonObject> lines = runFormdump(arguments, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(sizeOf(lines.value(QStringLiteral("FContaReceber"))), client);
    QCOMPARE(sizeOf(lines.value(QStringLiteral("PageControl1"))), client);
    const int page = client.width() - 8;
    QCOMPARE(sizeOf(lines.value(QStringLiteral("DBGrid1"))).width(), page);
    QCOMPARE(sizeOf(lines.value(QStringLiteral("DBChart1"))).width(), page - 451 - 247);
}

void TestFormdump::refusesAScreenThatIsNoSize_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"1920", "1920x", "x1080", "0x1080", "-1920x1080", "1920x1080x24", "wide"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestFormdump::refusesAScreenThatIsNoSize()
{
    QFETCH(QString, screen);
    int exitCode = -1;
    QVERIFY(runFormdump({QStringLiteral("--screen"), screen}, &exitCode).isEmpty());
    QCOMPARE(exitCode, 2);
}

QTEST_MAIN(TestFormdump)
#include "tst_formdump.moc"
