#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program takes no arguments: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    app::Program program;
    if (program.start() != 0)
        return 1;
    return program.exec();
}
