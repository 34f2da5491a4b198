#include "firstpaintexit.h"

#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace bench {

FirstPaintExit::FirstPaintExit(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The window paints its children and flushes the frame before the loop takes the next
        // posted call, so ending there ends after the whole first frame.
        QMetaObject::invokeMethod(
            this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
}

} // namespace bench
