#pragma once
// The program's start-up and shutdown, as a library so that tests and tools run the real path:
// create FContaReceber, Form1 and FDMParametro in this order, show the main window, run the loop,
// destroy the objects in reverse order.

#include "forms/application.h"
#include "app/fonts.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
class Window;
}

namespace app {

/// A top-level object the program creates: its class and where its definition is stored.
struct TopLevelClass {
    QString className;
    QString resourcePath;
};

struct ProgramOptions {
    QString executablePath;                                  ///< empty: this process's executable
    std::shared_ptr<forms::MessagePresenter> presenter;      ///< null: real message boxes
    std::shared_ptr<forms::ShowStateProvider> showState;     ///< null: the process's own show state
    std::vector<TopLevelClass> classes = defaultClasses();   ///< the objects to create, in order
    bool pagesBuiltLate = true;                              ///< pages not shown at start: built on first show

    static std::vector<TopLevelClass> defaultClasses();
};

class Program {
public:
    explicit Program(ProgramOptions options = {});
    ~Program();

    /// Creates the three top-level objects. On an error shows the "Application Error" box and
    /// returns 1 (nothing stays created); otherwise 0.
    int start();
    /// Shows the main window, runs the loop until it closes or a termination signal comes, then shuts
    /// down. A termination signal that came during start() skips showing. Returns the exit code.
    int exec();
    /// Destroys the objects, icon module first. Also done by the destructor.
    void shutdown();

    forms::Application &application() { return *m_application; }
    /// The receivables window, once started.
    forms::Window *receivablesWindow() const;

private:
    ProgramOptions m_options;
    std::unique_ptr<forms::Application> m_application;
    std::optional<EmbeddedFonts> m_fonts;
};

} // namespace app
