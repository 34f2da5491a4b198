#include "app/program.h"
#include "app/scalefactor.h"
#include "app/terminationsignals.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // First of all, so that no close signal from here to the process's end takes the default action.
    app::installTerminationHandlers();
    if (const QString warning = app::dropNonsensicalScaleFactor(); !warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    // The program takes no arguments: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    app::Program program;
    if (program.start() != 0)
        return 1;
    return program.exec();
}
