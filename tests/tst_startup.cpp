// Start-up and shutdown: the title rule, the error-box rule, creation order and ownership, start-up
// errors, show states, close requests and termination signals, waiting references.

#include "app/kinds.h"
#include "app/terminationsignals.h"
#include "forms/application.h"
#include "forms/builder.h"
#include "forms/controls/window.h"
#include "forms/kindregistry.h"
#include "forms/reader.h"
#include "support/testsupport.h"

#include <QtTest>
#include <csignal>

using forms::ShowState;
using testing::StartedProgram;

namespace {

/// A non-visual component that a link can point to.
class Target : public QObject {
    Q_OBJECT
public:
    explicit Target(QObject *parent = nullptr) : QObject(parent) {}
};

/// A control whose property links to a Target, as a button's icon list links to an image list.
class Holder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Target *Target MEMBER m_target)
public:
    explicit Holder(QWidget *parent = nullptr) : QWidget(parent) {}
    QPointer<::Target> m_target;
};

/// A non-visual component that acts on its settings, as the skin manager selects its skin: it notes
/// how many controls stood beside it when it did.
class Early : public QObject, public forms::ActsOnSettings {
    Q_OBJECT
public:
    explicit Early(QObject *parent = nullptr) : QObject(parent) {}
    void settingsApplied() override { controlsSeen = int(parent()->findChildren<QWidget *>().size()); }
    int controlsSeen = -1;
};

forms::KindRegistry linkKinds()
{
    forms::KindRegistry kinds = app::standardKinds();
    kinds.add<Target>();
    kinds.add<Holder>();
    kinds.add<Early>();
    return kinds;
}

QObject *targetOf(QObject *window, const char *holder)
{
    return window->findChild<Holder *>(QLatin1String(holder))->property("Target").value<QObject *>();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void title_data();
    void title();
    void errorBoxText_data();
    void errorBoxText();
    void createsTheThreeObjectsInOrder();
    void theApplicationHoldsItsIcon();
    void startupErrorShowsApplicationErrorAndExits1_data();
    void startupErrorShowsApplicationErrorAndExits1();
    void showStates_data();
    void showStates();
    void closeEndsTheLoopAndDestroysInReverseOrder();
    void terminationSignalClosesLikeACloseRequest_data();
    void terminationSignalClosesLikeACloseRequest();
    void runningErrorsGoToABoxTitledWithTheApplicationTitle();
    void waitingReferencesCompleteWhenTheirObjectLoads();
    void waitingReferencePassRules_data();
    void waitingReferencePassRules();
    void nonVisualComponentsActBeforeTheControlsBesideThem();
};

// Each row pairs a path with its title, the stem before the first dot of the last path part. The
// first character stays as stored and the rest is lower-cased: "CONTAS.Receber.v2.exe" keeps "C",
// lowers "ONTAS" and gives "Contas". A dot in a folder name is ignored, and backslash paths split
// the same way.
void TestStartup::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/ContasReceber" << "Contasreceber";
    QTest::newRow("extension") << "C:\\Sistema\\ContasReceber.exe" << "Contasreceber";
    QTest::newRow("several dots") << "/opt/CONTAS.Receber.v2.exe" << "Contas";
    QTest::newRow("first character as stored") << "contasReceber" << "contasreceber";
    QTest::newRow("dot in a folder name") << "/opt/app.d/Receber" << "Receber";
    QTest::newRow("accented") << "/x/ÁREA.exe" << "Área";
    QTest::newRow("nothing before the dot") << "/x/.hidden" << "";
}

// Calls the title rule directly, with no program started, so only the string rule is under test.
void TestStartup::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(forms::titleFromExecutable(path), title);
}

// The rule: a full stop is added only when the last character sorts after '.'. 'e' and '5' do, so
// they get one. ')' and '!' sort before it and '.' equals it, so those stay unchanged. An empty
// message stays empty.
void TestStartup::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Invalid date" << "Invalid date.";
    QTest::newRow("full stop already") << "Done." << "Done.";
    QTest::newRow("closing parenthesis sorts before the stop") << "Bad (x)" << "Bad (x)";
    QTest::newRow("digit sorts after the stop") << "Code 5" << "Code 5.";
    QTest::newRow("exclamation mark sorts before") << "Stop!" << "Stop!";
    QTest::newRow("empty") << "" << "";
}

void TestStartup::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(forms::errorBoxText(message), shown);
}

// Checks the start-up sequence end to end: the creation order, which object is the main window,
// the title taken from the executable, that no error box appeared, and which windows become
// visible.
void TestStartup::createsTheThreeObjectsInOrder()
{
    StartedProgram started;
    QCOMPARE(started.startResult, 0);
    QStringList names;
    for (QObject *object : started.application().topLevelObjects())
        names << object->objectName();
    // Order of creation: the main window, then Form1, then the non-visual FDMParametro.
    // closeEndsTheLoopAndDestroysInReverseOrder expects exactly the reverse.
    QCOMPARE(names, (QStringList{"FContaReceber", "Form1", "FDMParametro"}));
    QCOMPARE(started.application().mainWindow(), started.window());
    QCOMPARE(started.application().title(), QStringLiteral("Contasreceber"));

    // The lower-case "form1" still finds Form1, so findTopLevel ignores case. Having no parent
    // makes Form1 a window of its own rather than part of the main window.
    auto *form1 = qobject_cast<forms::Window *>(started.application().findTopLevel(QStringLiteral("form1")));
    QVERIFY(form1);
    QVERIFY(!form1->parent());
    // FDMParametro is a plain QObject, not a widget, so it can never be shown.
    QVERIFY(!started.application().findTopLevel(QStringLiteral("FDMParametro"))->isWidgetType());
    QVERIFY(started.presenter->boxes.empty());

    started.show();
    QVERIFY(started.window()->isVisible());
    QVERIFY(!form1->isVisible());  // built, never shown, so never a task-bar entry either
    QVERIFY(form1->testAttribute(Qt::WA_WState_Hidden));
}

// The application icon offers only the 32 x 32 size. The main window uses that same icon, as the
// equal cacheKey shows, rather than one of its own.
void TestStartup::theApplicationHoldsItsIcon()
{
    StartedProgram started;
    QCOMPARE(started.startResult, 0);
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(started.window()->windowIcon().cacheKey(), icon.cacheKey());

    // One 32 x 32 image in 16 colours, some of it transparent.
    const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Distinct colours among pixels with any opacity; fully transparent pixels are only counted. A
    // half-transparent pixel therefore counts as a colour.
    QSet<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                ++transparent;
            else
                colours.insert(pixel);
        }
    }
    // Between 4 and 16 distinct colours. The actual count is printed if the upper bound fails.
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() >= 4);
    QVERIFY(transparent > 0);
}

// Each row adds one failing class. The message column is the exact text expected in the box.
void TestStartup::startupErrorShowsApplicationErrorAndExits1_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("message");
    QTest::newRow("definition not found") << "TFoo" << ":/nowhere/foo.form" << "Resource TFoo not found";
    QTest::newRow("unknown kind") << "TBroken" << ":/fixtures/broken.form"
                                  << ":/fixtures/broken.form:4:3: Broken.Nothing: unknown kind NoSuchKind";
}

void TestStartup::startupErrorShowsApplicationErrorAndExits1()
{
    QFETCH(QString, className);
    QFETCH(QString, resource);
    QFETCH(QString, message);
    // Inserting at position 1 makes the first default class get created before the failing one.
    // That way the checks below also show the already created object being destroyed again.
    std::vector<app::TopLevelClass> classes = app::ProgramOptions::defaultClasses();
    classes.insert(classes.begin() + 1, {className, resource});
    StartedProgram started(ShowState::Normal, classes);
    // A start-up failure returns 1. It shows exactly one box titled "Application Error", not the
    // application title that running errors use.
    QCOMPARE(started.startResult, 1);
    QCOMPARE(started.presenter->boxes.size(), size_t(1));
    QCOMPARE(started.presenter->boxes[0].title, QStringLiteral("Application Error"));
    QCOMPARE(started.presenter->boxes[0].text, message);
    // Nothing stays: the failed object's reference is reset and what was created is destroyed.
    QVERIFY(started.application().topLevelObjects().empty());
    QVERIFY(!started.application().findTopLevel(QStringLiteral("Broken")));
    QVERIFY(!started.application().mainWindow());
}

// Unspecified behaves like Normal. Only Maximized and MinimizedNoActivate change the window's
// state.
void TestStartup::showStates_data()
{
    QTest::addColumn<ShowState>("state");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("unspecified") << ShowState::Unspecified << false << false;
    QTest::newRow("normal") << ShowState::Normal << false << false;
    QTest::newRow("maximized") << ShowState::Maximized << true << false;
    QTest::newRow("minimized without activation") << ShowState::MinimizedNoActivate << false << true;
}

void TestStartup::showStates()
{
    QFETCH(ShowState, state);
    QFETCH(bool, maximized);
    QFETCH(bool, minimized);
    StartedProgram started(state);
    started.show();
    QWidget *window = started.window();
    QCOMPARE(window->isMaximized(), maximized);
    QCOMPARE(window->isMinimized(), minimized);
    // The fixed size is only checked in the normal state, where minimum and maximum size must
    // match.
    if (!maximized && !minimized) {
        // A fixed border: the client area cannot be resized by dragging.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(static_cast<forms::Window *>(window)->clientRect().size(), QSize(1435, 706));
    }
    if (minimized) {
        // Restoring from the task bar shows the window.
        window->showNormal();
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
    }
}

// The close is queued with a zero-delay timer so that it happens inside exec. exec must then
// return 0, with the top-level objects destroyed in the reverse of their creation order.
void TestStartup::closeEndsTheLoopAndDestroysInReverseOrder()
{
    StartedProgram started;
    QStringList destroyed;
    for (QObject *object : started.application().topLevelObjects())
        connect(object, &QObject::destroyed, this, [&destroyed, name = object->objectName()] { destroyed << name; });
    // close() returns true only when the window accepts the close request.
    QTimer::singleShot(0, started.window(), [&] { QVERIFY(started.window()->close()); });
    QCOMPARE(started.program->exec(), 0);
    QCOMPARE(destroyed, (QStringList{"FDMParametro", "Form1", "FContaReceber"}));
}

void TestStartup::terminationSignalClosesLikeACloseRequest_data()
{
    QTest::addColumn<bool>("duringStartup");
    QTest::newRow("in the loop") << false;
    QTest::newRow("during start-up: never shown") << true;
}

// The handlers are installed before the program starts, so a raised SIGTERM is handled instead of
// ending the test process. Raised before exec, it must close the window before it is shown. Raised
// from the loop, it must close it after it is shown.
void TestStartup::terminationSignalClosesLikeACloseRequest()
{
    QFETCH(bool, duringStartup);
    app::installTerminationHandlers();
    StartedProgram started;
    bool closed = false;
    bool shown = false;
    connect(started.window(), &QObject::destroyed, this, [&] { closed = true; });
    if (duringStartup)
        std::raise(SIGTERM);
    else
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // The window is this timer's context object, so the lambda is dropped if the window is gone
    // first, and shown then stays false.
    QTimer::singleShot(0, started.window(), [&] { shown = started.window()->isVisible(); });
    QCOMPARE(started.program->exec(), 0);
    QVERIFY(closed);
    QCOMPARE(shown, !duringStartup);
}

// A running error uses the application title and the full-stop rule. A SilentAbort adds no box, so
// the count stays at 1.
void TestStartup::runningErrorsGoToABoxTitledWithTheApplicationTitle()
{
    StartedProgram started;
    started.application().reportError(QStringLiteral("Invalid date"));
    QCOMPARE(started.presenter->boxes.size(), size_t(1));
    QCOMPARE(started.presenter->boxes[0].title, QStringLiteral("Contasreceber"));
    QCOMPARE(started.presenter->boxes[0].text, QStringLiteral("Invalid date."));
    started.application().reportError(QStringLiteral("Operation aborted"), forms::Application::ErrorKind::SilentAbort);
    QCOMPARE(started.presenter->boxes.size(), size_t(1));
}

// The window is created before the module its links name, so its links are parked. Loading the
// module completes them by exact name, by name in another case, and by dotted path. A link naming
// an object that never loads stays waiting.
void TestStartup::waitingReferencesCompleteWhenTheirObjectLoads()
{
    auto presenter = std::make_shared<testing::RecordingPresenter>();
    forms::Application application(QStringLiteral("Links"), presenter, nullptr);
    const forms::KindRegistry kinds = linkKinds();
    QString error;
    QObject *window = application.createTopLevel(QStringLiteral("TLinkWindow"), QStringLiteral(":/fixtures/linkwindow.form"), kinds, &error);
    QVERIFY2(window, qPrintable(error));
    // Five links named objects that did not exist yet. They are counted here rather than failing
    // the build.
    QCOMPARE(application.waitingReferences().count(), 5);
    QVERIFY(!targetOf(window, "Exact"));

    QObject *module = application.createTopLevel(QStringLiteral("TLinkModule"), QStringLiteral(":/fixtures/linkmodule.form"), kinds, &error);
    QVERIFY2(module, qPrintable(error));
    QCOMPARE(targetOf(window, "Exact"), module->findChild<QObject *>(QStringLiteral("List")));
    QCOMPARE(targetOf(window, "LowerCase"), module->findChild<QObject *>(QStringLiteral("List")));
    QCOMPARE(targetOf(window, "Dotted"), module->findChild<QObject *>(QStringLiteral("Deep")));
    QCOMPARE(targetOf(window, "Dangling"), nullptr);
    QCOMPARE(application.waitingReferences().count(), 1);  // its object never comes

    // The module goes first at shutdown; the holders, still alive, lose their link without error.
    delete module;
    QCOMPARE(targetOf(window, "Exact"), nullptr);
}

// Rows cover the pass rules. A found object and path set the link. A path naming nothing clears
// the link, even a value set before. A missing object keeps an existing value and leaves the
// reference finished. Only a missing object with no value keeps the reference waiting.
void TestStartup::waitingReferencePassRules_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("alreadySet");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("result");
    QTest::newRow("found") << "Module" << "List" << false << false << "List";
    QTest::newRow("found regardless of case") << "MODULE" << "list" << false << false << "List";
    QTest::newRow("dotted path") << "Module" << "Inner.Deep" << false << false << "Deep";
    QTest::newRow("path names nothing: set to empty") << "Module" << "Missing" << true << false << "";
    QTest::newRow("path through nothing") << "Module" << "Missing.Deep" << false << false << "";
    QTest::newRow("object missing, value kept") << "Absent" << "List" << true << false << "Old";
    QTest::newRow("object missing, no value: waits") << "Absent" << "List" << false << true << "";
}

void TestStartup::waitingReferencePassRules()
{
    QFETCH(QString, objectName);
    QFETCH(QString, path);
    QFETCH(bool, alreadySet);
    QFETCH(bool, stays);
    QFETCH(QString, result);

    Target module;
    module.setObjectName(QStringLiteral("Module"));
    auto *list = new Target(&module);
    list->setObjectName(QStringLiteral("List"));
    auto *inner = new Target(&module);
    inner->setObjectName(QStringLiteral("Inner"));
    auto *deep = new Target(inner);
    deep->setObjectName(QStringLiteral("Deep"));
    Target old;
    old.setObjectName(QStringLiteral("Old"));

    Holder holder;
    if (alreadySet)
        holder.m_target = &old;
    forms::WaitingReferences waiting;
    waiting.add({&holder, "Target", objectName, path});
    // The resolver given to complete recognises only "Module", ignoring case. "MODULE" therefore
    // finds it and "Absent" gets null.
    waiting.complete([&](const QString &name) -> QObject * {
        return name.compare(QStringLiteral("Module"), Qt::CaseInsensitive) == 0 ? &module : nullptr;
    });
    QCOMPARE(waiting.count(), stays ? 1 : 0);
    // An empty expected result means the link is null after the pass.
    QCOMPARE(holder.m_target ? holder.m_target->objectName() : QString(), result);
}

// Early sits between Holder A and Holder B in the text, yet its settingsApplied must run before
// either control exists. The builder's component list must still keep the order of the text.
void TestStartup::nonVisualComponentsActBeforeTheControlsBesideThem()
{
    forms::DefinitionReader reader;
    const auto node = reader.readText(QStringLiteral("object W: Window\n  object A: Holder\n  end\n  object E: Early\n  end\n"
                                                     "  object B: Holder\n  end\nend"),
                                      QStringLiteral("early.form"));
    QVERIFY(node);
    forms::WaitingReferences waiting;
    const forms::KindRegistry kinds = linkKinds();
    forms::Builder builder(kinds, waiting);
    forms::Window window;
    QVERIFY(builder.build(*node, &window));
    // settingsApplied counts QWidget children of the window. 0 shows that neither A, though
    // written before E, nor B had been created when E acted.
    QCOMPARE(window.findChild<Early *>(QStringLiteral("E"))->controlsSeen, 0);
    // Everything else still sees the stored order.
    QStringList order;
    for (QObject *component : builder.components())
        order << component->objectName();
    QCOMPARE(order, QStringList({"W", "A", "E", "B"}));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
