// The floor of the start-up benchmark: what any Qt Widgets program pays before its first frame on
// the same platform, font set-up included. One empty window of the receivables window's client size
// holding one label; the process ends after its first painted frame.

#include "firstpaintexit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1435, 706);
    auto *label = new QLabel(QStringLiteral("Contas a Receber"), &window);
    label->move(8, 8);
    new bench::FirstPaintExit(&window);
    window.show();
    return QApplication::exec();
}
