// The start-up benchmark's probe: the program's real start-up path (create the three top-level
// objects, show the main window, run the loop), ending the process after the main window's first
// painted frame. A separate executable, so that the program itself carries no benchmark switch.

#include "app/program.h"
#include "firstpaintexit.h"
#include "support/printingpresenter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    app::ProgramOptions options = tools::toolProgramOptions();
    app::Program program(options);
    if (program.start() != 0)
        return 1;
    new bench::FirstPaintExit(program.application().mainWindow());
    return program.exec();
}
