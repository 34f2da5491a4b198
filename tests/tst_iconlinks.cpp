// Links from the buttons of a window to the icon list: they wait while the window is read, are
// completed when the icon module has been read, before anything is shown, and are let go of
// without harm when the module is destroyed first at shutdown.

#include "app/kinds.h"
#include "forms/controls/buttonbase.h"
#include "forms/imagelist.h"
#include "forms/reader.h"
#include "support/testsupport.h"

#include <QtTest>

namespace {

/// How many components of the receivables window link to the icon list: 41 image buttons and 5 flat
/// image buttons.
constexpr int kWindowIconLinks = 46;

// The exact Images text each of the window's links must carry: the module's name and the list's
// name joined by a dot.
const QString kIconList = QStringLiteral("FDMParametro.ILGlyph");

/// Counts the paints of a button that happen while it has no icon list.
class PaintWatcher : public QObject {
public:
    // Every paint the filter sees, with or without icons; the test waits on this count to know
    // that each button has been painted at least once.
    int paints = 0;
    // Paints during which the button's images() was null; the comparison adds 0 or 1 per paint.
    int paintsWithoutIcons = 0;

    // The filter is installed only on buttons, so the static_cast holds. Returning false lets each
    // paint go on to the button, so watching changes nothing that is drawn.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            paintsWithoutIcons += static_cast<forms::ButtonBase *>(watched)->images() == nullptr;
        }
        return false;
    }
};

/// The program's objects created as start-up does, with a small window of buttons in place of the
/// receivables window.
struct ButtonProgram {
    // Kept as a member so the test can reach what the application presented; the application is
    // given its own shared copy.
    std::shared_ptr<testing::RecordingPresenter> presenter = std::make_shared<testing::RecordingPresenter>();
    // The show state is fixed to Normal, so every run shows the main window the same way.
    forms::Application application{QStringLiteral("/opt/contas/ContasReceber"), presenter,
                                   std::make_shared<forms::FixedShowState>(forms::ShowState::Normal)};
    // Filled by createWindow in the order Button1, Button2, Button3, which is also the order in
    // which the waiting records come.
    QList<forms::ButtonBase *> buttons;

    // Builds one top-level object from a definition resource with the standard kinds. On failure
    // the builder's error text goes to the log and null comes back, so the caller's QVERIFY fails
    // with the reason printed above it.
    QObject *create(const QString &className, const QString &path)
    {
        QString error;
        QObject *object = application.createTopLevel(className, path, app::standardKinds(), &error);
        if (!object)
            qWarning() << error;
        return object;
    }
    QObject *createWindow()
    {
        QObject *window = create(QStringLiteral("TButtons"), QStringLiteral(":/fixtures/iconbuttons.form"));
        if (!window)
            return nullptr;
        // A missing name appends null rather than being skipped, so the size check still sees
        // three entries and the comparison with the records shows which button is missing.
        for (const char *name : {"Button1", "Button2", "Button3"})
            buttons.append(window->findChild<forms::ButtonBase *>(QLatin1String(name)));
        return window;
    }
    // The tests call the three create methods in the order window, Form1, module, as start-up
    // reads them.
    QObject *createForm1() { return create(QStringLiteral("TForm1"), QStringLiteral(":/app/form1.form")); }
    QObject *createModule() { return create(QStringLiteral("TFDMParametro"), QStringLiteral(":/icons/fdmparametro.form")); }
    // Looked up by name on each call, so it gives null before the module is read and the module's
    // live list afterwards.
    QObject *iconList() const
    {
        QObject *module = application.findTopLevel(QStringLiteral("FDMParametro"));
        return module ? module->findChild<forms::ImageList *>(QStringLiteral("ILGlyph")) : nullptr;
    }
};

// Walks the definition depth first, each parent before its children, and collects every node whose
// Images text contains a dot, so it names a component inside another top-level object. A local
// name has no dot and is left out.
void collectLinks(const forms::Node &node, QList<const forms::Node *> &links)
{
    if (const forms::Property *images = node.find(QStringLiteral("Images")))
        if (images->value.text.contains(u'.'))
            links.append(&node);
    for (const forms::Node &child : node.children)
        collectLinks(child, links);
}

} // namespace

class TestIconLinks : public QObject {
    Q_OBJECT
private slots:
    void linksWaitUntilTheModuleIsRead();
    void noButtonIsShownWithoutItsIcon();
    void shutdownLetsGoOfTheDestroyedList();
    void receivablesWindowLinks();
    void iconFontIsRegisteredWhileTheProgramRuns();
};

void TestIconLinks::linksWaitUntilTheModuleIsRead()
{
    ButtonProgram program;
    QVERIFY(program.createWindow());
    QCOMPARE(program.buttons.size(), 3);
    // One record per button, in creation order, each still unresolved: no button has a list yet.
    const std::vector<forms::WaitingReference> records = program.application.waitingReferences().records();
    QCOMPARE(records.size(), size_t(3));
    // The fixture writes the module's name in three spellings; each record keeps its own spelling,
    // and all three still resolve to the one module below.
    const QStringList objectNames{QStringLiteral("FDMParametro"), QStringLiteral("fdmparametro"), QStringLiteral("FDMPARAMETRO")};
    for (size_t i = 0; i < records.size(); ++i) {
        QCOMPARE(records[i].holder.data(), program.buttons[int(i)]);
        QCOMPARE(records[i].property, QByteArray("Images"));
        QCOMPARE(records[i].objectName, objectNames[int(i)]);
        // Lower-cased before comparing, so the fixture may spell the list's name in any case.
        QCOMPARE(records[i].componentPath.toLower(), QStringLiteral("ilglyph"));
        QVERIFY(!program.buttons[int(i)]->images());
    }

    // Form1 is not the module, so reading it leaves all three links waiting.
    QVERIFY(program.createForm1());
    QCOMPARE(program.application.waitingReferences().count(), 3);
    QVERIFY(!program.buttons[0]->images());

    // Reading the module completes every waiting link at once and empties the table; each button
    // then holds the very list the module owns.
    QVERIFY(program.createModule());
    QCOMPARE(program.application.waitingReferences().count(), 0);
    QVERIFY(program.iconList());
    for (forms::ButtonBase *button : std::as_const(program.buttons))
        QCOMPARE(button->images(), program.iconList());
}

// The filter is installed before the module is read and before the window is shown, so a paint at
// any moment without the list would be counted.
void TestIconLinks::noButtonIsShownWithoutItsIcon()
{
    ButtonProgram program;
    PaintWatcher watcher;
    QVERIFY(program.createWindow());
    for (forms::ButtonBase *button : std::as_const(program.buttons))
        button->installEventFilter(&watcher);
    QVERIFY(program.createForm1() && program.createModule());
    program.application.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(program.application.mainWindow()));
    // Processes events until each button has had at least one paint.
    QTRY_VERIFY(watcher.paints >= program.buttons.size());
    QCOMPARE(watcher.paintsWithoutIcons, 0);
    for (forms::ButtonBase *button : std::as_const(program.buttons)) {
        const QPixmap icon = button->currentIcon();
        QCOMPARE(icon.size(), QSize(24, 24));
        // The list image is converted to the pixmap's format so only pixel values are compared,
        // and it is taken at each button's own imageIndex.
        QCOMPARE(icon.toImage(), program.buttons[0]->images()->image(button->imageIndex()).convertToFormat(icon.toImage().format()));
    }
}

void TestIconLinks::shutdownLetsGoOfTheDestroyedList()
{
    ButtonProgram program;
    QVERIFY(program.createWindow());
    QObject *form1 = program.createForm1();
    QVERIFY(form1 && program.createModule());
    // A guarded pointer, so it reads null once the module has been destroyed.
    QPointer<QObject> module = program.application.findTopLevel(QStringLiteral("FDMParametro"));
    // Form1 goes after the module and before the window: the buttons are alive and their list is gone.
    bool checked = false;
    // Runs while Form1 is being destroyed. A failing check returns from the lambda before checked
    // is set, so the final QVERIFY fails as well.
    connect(form1, &QObject::destroyed, this, [&] {
        QVERIFY(!module);
        for (forms::ButtonBase *button : std::as_const(program.buttons)) {
            QVERIFY(!button->images());
            QVERIFY(button->currentIcon().isNull());
            // grab paints the button with no list; the paint has to get through.
            button->grab();
        }
        checked = true;
    });
    program.application.destroyObjects();
    QVERIFY(checked);
}

// The definition of the first default class is the receivables window; every link in it is counted
// by walking its nodes.
void TestIconLinks::receivablesWindowLinks()
{
    forms::DefinitionReader reader;
    const std::optional<forms::Node> definition = reader.read(app::ProgramOptions::defaultClasses().front().resourcePath);
    QVERIFY(definition);
    QList<const forms::Node *> links;
    collectLinks(*definition, links);
    QCOMPARE(links.size(), kWindowIconLinks);

    testing::StartedProgram started;
    QCOMPARE(started.startResult, 0);
    QCOMPARE(started.application().waitingReferences().count(), 0);
    const QObject *module = started.application().findTopLevel(QStringLiteral("FDMParametro"));
    QObject *iconList = module->findChild<forms::ImageList *>(QStringLiteral("ILGlyph"));
    QList<QObject *> buttons;
    // Each link must name the one list, and the built button of the same name must hold that list
    // through its Images property.
    for (const forms::Node *node : std::as_const(links)) {
        QCOMPARE(node->find(QStringLiteral("Images"))->value.text, kIconList);
        QObject *button = started.window()->findChild<QObject *>(node->name);
        QVERIFY2(button, qPrintable(node->name));
        QVERIFY2(button->property("Images").value<QObject *>() == iconList, qPrintable(node->name));
        buttons.append(button);
    }

    // At shutdown the module goes first; Form1 goes next, while the buttons are still alive.
    QObject *form1 = started.application().findTopLevel(QStringLiteral("Form1"));
    bool checked = false;
    // Same pattern as in the small program: by the time Form1 goes, every button's Images property
    // must read null.
    connect(form1, &QObject::destroyed, this, [&] {
        for (QObject *button : std::as_const(buttons))
            QVERIFY2(!button->property("Images").value<QObject *>(), qPrintable(button->objectName()));
        checked = true;
    });
    started.program->shutdown();
    QVERIFY(checked);
}

// QFontInfo reports the family actually matched, which is another family when FontAwesome is not
// registered; inFont then checks that the font has a glyph for a code point the glyph list also
// uses.
void TestIconLinks::iconFontIsRegisteredWhileTheProgramRuns()
{
    testing::StartedProgram started;
    QCOMPARE(started.startResult, 0);
    const QFont font(QStringLiteral("FontAwesome"));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("FontAwesome"));
    QVERIFY(QFontMetrics(font).inFont(QChar(0xF1FC)));
}

QTEST_MAIN(TestIconLinks)
#include "tst_iconlinks.moc"
