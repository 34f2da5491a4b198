#include "app/program.h"
#include "app/terminationsignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // First of all, so that no close signal from here to the process's end takes the default action.
    app::installTerminationHandlers();
    // The program takes no arguments: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    app::Program program;
    if (program.start() != 0)
        return 1;
    return program.exec();
}
