// The start-up benchmark's hand-written reference: the receivables window's widget tree as plain Qt
// code (generated from the definitions by reference_generator), shown and ended after its first
// painted frame. What the same window costs without the definition engine, the skin and the fonts.

#include "firstpaintexit.h"

#include <QApplication>
#include <QWidget>

QWidget *buildReferenceWindow();

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget *window = buildReferenceWindow();
    new bench::FirstPaintExit(window);
    window->show();
    return QApplication::exec();
}
