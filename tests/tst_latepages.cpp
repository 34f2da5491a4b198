// Pages not shown at start are built when first shown: the window a user reaches page by page is the
// window built whole at start, and content that cannot be built says so when its page is shown.

#include "app/kinds.h"
#include "dump.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/focuswalk.h"
#include "support/testsupport.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

/// The real program shown, its pages built at start or as the program builds them.
std::unique_ptr<testing::StartedProgram> start(testing::Pages pages)
{
    auto started = std::make_unique<testing::StartedProgram>(
        forms::ShowState::Normal, app::ProgramOptions::defaultClasses(), pages);
    if (started->startResult == 0)
        started->show();
    return started;
}

QString focusedControl()
{
    const forms::Control *control = forms::owningControl(QApplication::focusWidget());
    return control ? control->widget()->objectName() : QStringLiteral("(none)");
}

/// Every reachable page in turn, reached with Ctrl+Tab on the tab strip: the controls the tab walk
/// stops at on it, in order, once round the window (grids keep the Tab key itself, so the walk is
/// taken as the window takes it).
QStringList tabWalks(QWidget *window)
{
    QWidget *strip = window->findChild<forms::PageControl *>(QStringLiteral("PageControl1"))->tabBar();
    QStringList walks;
    for (int page = 0; page < 3; ++page) {
        strip->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int step = 0; step < 500; ++step) {
            forms::moveFocus(window, true);
            if (QApplication::focusWidget() == strip)
                break;
            stops.append(focusedControl());
        }
        walks.append(stops.join(u' '));
        QTest::keyClick(strip, Qt::Key_Tab, Qt::ControlModifier);
    }
    return walks;
}

QStringList dumpLines(forms::Application &application)
{
    QStringList lines;
    for (const QJsonObject &line : formdump::dumpAll(application))
        lines.append(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
    return lines;
}

QStringList componentNames(forms::Application &application, const QObject *topLevel)
{
    QStringList names;
    for (const QObject *component : application.components(topLevel))
        names.append(component->objectName());
    return names;
}

} // namespace

class TestLatePages : public QObject {
    Q_OBJECT
private slots:
    void pagesBuiltOnFirstShowAreThePagesBuiltAtStart();
    void contentIsBuiltOnceWhenFirstNeeded();
    void waitingContentIsBuiltAfterTheFirstFrame();
};

void TestLatePages::pagesBuiltOnFirstShowAreThePagesBuiltAtStart()
{
    QStringList eagerWalks;
    QStringList eagerDump;
    {
        const auto eager = start(testing::Pages::AtStart);
        QCOMPARE(eager->startResult, 0);
        eagerWalks = tabWalks(eager->window());
        eagerDump = dumpLines(eager->application());
    }

    const auto started = start(testing::Pages::Late);
    QCOMPARE(started->startResult, 0);
    QWidget *window = started->window();
    // The registration page, the analysis page and the reports page wait for their first show.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("DBGrid1")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("EditNUM_NOTA")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("DBChart1")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("GroupBox2")));

    QCOMPARE(tabWalks(window), eagerWalks);
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("EditNUM_NOTA")));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("DBChart1")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("GroupBox2")));  // its tab is hidden

    const QStringList lateDump = dumpLines(started->application());
    QCOMPARE(lateDump.size(), eagerDump.size());
    for (qsizetype i = 0; i < lateDump.size(); ++i)
        QCOMPARE(lateDump[i], eagerDump[i]);
    QVERIFY(started->presenter->boxes.empty());
}

void TestLatePages::contentIsBuiltOnceWhenFirstNeeded()
{
    auto presenter = std::make_shared<testing::RecordingPresenter>();
    forms::Application application(QStringLiteral("Late"), presenter, nullptr);
    const QString path = QStringLiteral(":/fixtures/latepages.form");
    QString error;
    // Built whole at start, the wrong setting on the second page stops the start.
    QVERIFY(!application.createTopLevel(QStringLiteral("TLateWindow"), path, app::standardKinds(), &error));
    QVERIFY(error.contains(QStringLiteral("Edit has no setting Nonsense")));

    application.setContentBuiltLate(true);
    auto *window = qobject_cast<QWidget *>(application.createTopLevel(QStringLiteral("TLateWindow"), path, app::standardKinds(), &error));
    QVERIFY2(window, qPrintable(error));
    // A page whose content a reference from elsewhere names is built at start.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("Linked")));
    QCOMPARE(window->findChild<forms::Label *>(QStringLiteral("FirstLabel"))->focusControl(),
             window->findChild<QWidget *>(QStringLiteral("Linked")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Box")));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Plain")));
    QVERIFY(presenter->boxes.empty());

    auto *pages = window->findChild<forms::PageControl *>(QStringLiteral("Pages"));
    auto *second = window->findChild<forms::TabSheet *>(QStringLiteral("Second"));
    pages->setActivePage(second);
    QCOMPARE(presenter->boxes.size(), size_t(1));
    QVERIFY(presenter->boxes[0].text.contains(QStringLiteral("Edit has no setting Nonsense")));
    QVERIFY(second->findChildren<QWidget *>().isEmpty());  // nothing half-built stays
    pages->setActivePage(window->findChild<forms::TabSheet *>(QStringLiteral("First")));
    pages->setActivePage(second);
    QCOMPARE(presenter->boxes.size(), size_t(1));  // tried once only

    application.buildAllContent();
    QCOMPARE(componentNames(application, window),
             QStringList({"LateWindow", "Pages", "First", "FirstLabel", "Second", "Third", "Linked", "Fourth", "Plain"}));
    QCOMPARE(presenter->boxes.size(), size_t(1));
}

void TestLatePages::waitingContentIsBuiltAfterTheFirstFrame()
{
    testing::StartedProgram late(forms::ShowState::Normal, app::ProgramOptions::defaultClasses(),
                                 testing::Pages::Late);
    QCOMPARE(late.startResult, 0);
    forms::Application &application = late.application();
    application.showMainWindow();
    application.buildWaitingContentAfterFirstFrame();
    late.show();
    QWidget *focusBefore = QApplication::focusWidget();
    // One container per pass of the loop: a bounded number of passes builds them all.
    for (int pass = 0; pass < 100 && application.contentWaiting(); ++pass)
        QCoreApplication::processEvents();
    QVERIFY(!application.contentWaiting());

    // Built, but nothing a user sees has moved: the same page, the same focus, nothing shown.
    auto *registration = late.window()->findChild<QWidget *>(QStringLiteral("EditNUM_NOTA"));
    QVERIFY(registration);
    QVERIFY(!registration->isVisible());
    QVERIFY(late.window()->findChild<QWidget *>(QStringLiteral("GroupBox2")));
    auto *pages = late.window()->findChild<forms::PageControl *>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->activePage()->objectName(), QStringLiteral("PagConsulta"));
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QVERIFY(late.presenter->boxes.empty());
}

QTEST_MAIN(TestLatePages)
#include "tst_latepages.moc"
