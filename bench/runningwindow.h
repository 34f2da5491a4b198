#pragma once
// What the benchmarks of the running window share: the real program started through its start-up
// path (boxes printed, not shown) with its main window shown on the offscreen platform, and a main
// that makes it. The application lives on main's stack and the program goes before it: the program
// registers fonts, and an application left to the statics would be destroyed after Qt's font
// database, which crashes at exit.

#include "app/program.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/window.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

class RunningWindow {
public:
    RunningWindow()
    {
        if (m_program.start() != 0)
            return;
        m_program.application().showMainWindow();
        m_window = m_program.receivablesWindow();
        QApplication::processEvents();
    }

    /// A benchmark program's main: the application, the running window, then the benchmarks.
    static int run(int argc, char **argv)
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication application(qtArgc, argv);
        RunningWindow window;
        s_current = &window;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        s_current = nullptr;
        return 0;
    }

    /// The window of the current run; null outside run().
    static RunningWindow *current() { return s_current; }

    /// The receivables window's component named @p name; null when there is none or the program
    /// did not start.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }

    /// Shows the page named @p name as a click on its tab would, laid out and painted.
    void openPage(const QString &name)
    {
        if (auto *pages = find<forms::PageControl>(QStringLiteral("PageControl1")))
            if (auto *page = find<forms::TabSheet>(name))
                pages->setActivePage(page);
        QApplication::processEvents();
    }

private:
    static inline RunningWindow *s_current = nullptr;

    app::Program m_program{tools::toolProgramOptions()};
    QWidget *m_window = nullptr;
};

} // namespace bench
