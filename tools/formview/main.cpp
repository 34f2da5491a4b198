// formview [definition.form]: a live preview for people who edit the window's definitions. Shows the
// window a definition file describes, built as the program builds it, and builds it again a moment
// after each save of the file or of any file it includes, so that a change shows without rebuilding
// the program. A read or build error shows as file:line:column over the last good window. Without an
// argument it opens the receivables window's own definitions in this source checkout. Closing the
// preview ends it with exit code 0.

#include "preview.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments[0].startsWith(u'-'))) {
        std::fprintf(stderr, "usage: formview [definition.form]\n");
        return 2;
    }
    const QString path = arguments.isEmpty() ? QStringLiteral(FORMVIEW_DEFAULT_DEFINITION) : arguments[0];
    formview::Preview preview(path);
    QObject::connect(&preview, &formview::Preview::closed, &qtApplication, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    return QApplication::exec();
}
