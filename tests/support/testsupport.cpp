/*
 * Implements the shared test helpers. StartedProgram turns its arguments into program options,
 * with a fixed show state and the recording presenter. It starts the program in-process and, for
 * Pages::Whole, builds every page right after a successful start. window(), show() and find() all
 * work on the program's receivables window.
 */
#include "support/testsupport.h"

#include "forms/controls/dbgrid.h"
#include "forms/controls/window.h"
#include "support/virtualscreen.h"

#include <QTest>

namespace testing {

QStringList visibleGridTitles(const forms::DbGrid *grid)
{
    QStringList titles;
    // Each column is a map; only those whose "visible" entry is true give their "title", in column
    // order.
    for (const QVariant &column : grid->displayColumns())
        if (column.toMap().value(QStringLiteral("visible")).toBool())
            titles.append(column.toMap().value(QStringLiteral("title")).toString());
    return titles;
}

void useDesktopScreen()
{
    // Aborts the executable, since no test of a maximised window could run without the configured
    // screen.
    if (!tools::useOffscreenScreen(QSize(1920, 1080)))
        qFatal("cannot write the offscreen screen's configuration");
}

StartedProgram::StartedProgram(forms::ShowState state, std::vector<app::TopLevelClass> classes, Pages pages)
{
    app::ProgramOptions options;
    options.executablePath = QStringLiteral("/opt/contas/ContasReceber");
    options.presenter = presenter;
    options.showState = std::make_shared<forms::FixedShowState>(state);
    options.classes = std::move(classes);
    // Whole and Late both defer the pages to first show; Whole then builds them right after start.
    options.pagesBuiltLate = pages != Pages::AtStart;
    program = std::make_unique<app::Program>(options);
    startResult = program->start();
    // Checks read the whole window: pages not shown at start are built now rather than on first show.
    if (startResult == 0 && pages == Pages::Whole)
        program->application().buildAllContent();
}

QWidget *StartedProgram::window() const
{
    return program->receivablesWindow();
}

void StartedProgram::show()
{
    program->application().showMainWindow();
    QWidget *w = window();
    // A minimised window is never exposed, so waiting for it would only time out.
    if (w && !w->isMinimized()) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Handles the events queued by showing, also for a minimised window.
    QCoreApplication::processEvents();
}

} // namespace testing
