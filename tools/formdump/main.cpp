// formdump [--maximized] [--screen WxH]: builds the program's objects through the real start-up path
// on the offscreen platform, on one screen of WxH pixels (1920x1080 unless given), and prints one
// JSON object per component and line. --maximized starts the program maximised, as a desktop would.

#include "app/program.h"
#include "dump.h"
#include "support/printingpresenter.h"
#include "support/virtualscreen.h"

#include <QApplication>
#include <QJsonDocument>
#include <QtCore/qtestsupport_core.h>
#include <QtGui/qtestsupport_gui.h>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: formdump [--maximized] [--screen WxH]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    bool maximized = false;
    QSize screen(1920, 1080);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--maximized") {
            maximized = true;
        } else if (argument == "--screen" && i + 1 < argc) {
            const std::optional<QSize> size = tools::parseScreenSize(QString::fromLocal8Bit(argv[++i]));
            if (!size)
                return usage();
            screen = *size;
        } else {
            return usage();
        }
    }
    if (!tools::useOffscreenScreen(screen)) {
        std::fprintf(stderr, "formdump: cannot write the offscreen screen's configuration\n");
        return 1;
    }
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);

    app::ProgramOptions options = tools::toolProgramOptions();
    options.showState = std::make_shared<forms::FixedShowState>(maximized ? forms::ShowState::Maximized : forms::ShowState::Normal);
    app::Program program(options);
    if (program.start() != 0)
        return 1;
    program.application().showMainWindow();
    QWidget *window = program.application().mainWindow();
    // The platform places a maximised window on the screen's work area once its events are handled.
    if (!QTest::qWaitForWindowExposed(window->windowHandle()) || (maximized && !QTest::qWaitFor([&] { return window->frameGeometry() == window->screen()->availableGeometry(); }))) {
        std::fprintf(stderr, "formdump: the window was not placed on the screen\n");
        return 1;
    }

    for (const QJsonObject &line : formdump::dumpAll(program.application()))
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
