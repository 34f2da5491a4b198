#pragma once
// Message boxes for programs that run the start-up path without anyone to close a box.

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
    void showInformation(const QString &title, const QString &text) override { showError(title, text); }
};

} // namespace tools
