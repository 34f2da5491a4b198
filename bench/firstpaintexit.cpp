#include "firstpaintexit.h"

#include <QCoreApplication>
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
        // posted event, so ending there ends after the whole first frame. At high priority: work
        // the program posts once its first frame is out (building the pages that wait) is no
        // part of the start-up.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }
    return false;
}

bool FirstPaintExit::event(QEvent *event)
{
    if (event->type() == QEvent::User)
        std::_Exit(0);
    return QObject::event(event);
}

} // namespace bench
