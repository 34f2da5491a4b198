#pragma once
// Message boxes and start-up options for programs that run the start-up path without anyone to
// close a box.

#include "app/program.h"
#include "forms/application.h"

#include <cstdio>

namespace tools {

/// Prints each box as "title: text" to stderr instead of showing it, so that an error never leaves
/// a tool waiting on a modal box.
class PrintingPresenter : public forms::MessagePresenter {
public:
    void showError(const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
};

/// Start-up options for a tool: the program's own title, and boxes printed instead of shown.
inline app::ProgramOptions toolProgramOptions()
{
    app::ProgramOptions options;
    options.executablePath = QStringLiteral("ContasReceber");
    options.presenter = std::make_shared<PrintingPresenter>();
    return options;
}

} // namespace tools
