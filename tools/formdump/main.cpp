// formdump [--maximized]: builds the program's objects through the real start-up path on the
// offscreen platform and prints one JSON object per component and line.

#include "app/program.h"
#include "dump.h"
#include "forms/controls/window.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <QJsonDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    bool maximized = false;
    for (int i = 1; i < argc; ++i)
        maximized = maximized || QByteArray(argv[i]) == "--maximized";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);

    app::ProgramOptions options = tools::toolProgramOptions();
    options.showState = std::make_shared<forms::FixedShowState>(maximized ? forms::ShowState::Maximized : forms::ShowState::Normal);
    app::Program program(options);
    if (program.start() != 0)
        return 1;
    program.application().showMainWindow();
    if (maximized) {
        // The offscreen screen has no fixed size: place the window as a 1920 x 1080 screen would.
        program.receivablesWindow()->setGeometry(0, 0, 1920, 1080);
    }
    QApplication::processEvents();

    for (const QJsonObject &line : formdump::dumpAll(program.application()))
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
