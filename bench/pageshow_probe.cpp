// The first-show benchmark's probe: the program's real start-up path up to the main window's first
// frame, then each page named on the command line shown as a click on its tab shows it; the last one
// is shown inside firstShow(), which bench/pageshow counts (callgrind --toggle-collect), laid out and
// painted before the process ends.

#include "app/program.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

/// Waits for @p window's first painted frame.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

bool showPage(QWidget *window, const QString &name)
{
    auto *page = window->findChild<forms::TabSheet *>(name);
    auto *pages = page ? qobject_cast<forms::PageControl *>(page->parentWidget()) : nullptr;
    if (!pages)
        return false;
    pages->setActivePage(page);
    QCoreApplication::sendPostedEvents();
    window->repaint();
    return true;
}

// Kept out of line under its own name: the benchmark collects instructions inside it only.
[[gnu::noinline]] bool firstShow(QWidget *window, const QString &name)
{
    return showPage(window, name);
}

} // namespace

int main(int argc, char *argv[])
{
    // --idle: the pages are shown once the loop has built what waits after the first frame, as a
    // user switching a moment after start finds them; without it, at once, before any is built.
    const bool afterIdle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    const int firstPage = afterIdle ? 2 : 1;
    if (argc <= firstPage) {
        std::fprintf(stderr, "usage: pageshow_probe [--idle] [PAGE...] PAGE\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    app::Program program(tools::toolProgramOptions());
    if (program.start() != 0)
        return 1;
    forms::Application &application = program.application();
    QWidget *window = application.mainWindow();
    FirstPaint firstPaint(window);
    application.showMainWindow();
    if (afterIdle)
        application.buildWaitingContentAfterFirstFrame();
    while (!firstPaint.painted || (afterIdle && application.contentWaiting()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    for (int i = firstPage; i + 1 < argc; ++i)
        if (!showPage(window, QString::fromLocal8Bit(argv[i])))
            return 2;
    return firstShow(window, QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 2;
}
