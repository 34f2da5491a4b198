#include "forms/controls/window.h"

#include "forms/accelerators.h"
#include "forms/application.h"
#include "forms/controls/pagecontrol.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"
#include "forms/values.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>

namespace forms {

Window::Window(QWidget *parent) : QWidget(parent, Qt::Window), Control(this)
{
    new DockLayout(this);
    setAttribute(Qt::WA_QuitOnClose, false);  // the application decides when the loop ends
    setAutoFillBackground(true);
    setPalette(QPalette(systemColour(QStringLiteral("ButtonFace"))));
    qApp->installEventFilter(this);
}

Window::~Window()
{
    qApp->removeEventFilter(this);
}

void Window::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
}

void Window::loaded()
{
    Qt::WindowFlags flags = Qt::Window;
    if (!m_borderIcons.testFlag(SystemMenu)) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    } else {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_borderIcons.testFlag(Minimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_borderIcons.testFlag(Maximize))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // A frame the window's skin draws itself replaces the platform's.
    flags |= windowFlags() & Qt::FramelessWindowHint;
    setWindowFlags(flags);

    if (m_clientSize.isEmpty())
        m_clientSize = storedRect().size();
    const QMargins frame = contentsMargins();
    const QSize size = m_clientSize.grownBy(frame);
    if (m_borderStyle == BorderStyle::Sizeable)
        resize(size);
    else
        setFixedSize(size);
    // Centring over the main window leaves the main window itself where it was laid out; a
    // position that would be negative becomes 0.
    move(std::max(0, storedRect().left()), std::max(0, storedRect().top()));
}

bool Window::showMaximizedForStart()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

bool Window::focusNextPrevChild(bool next)
{
    return moveFocus(this, next);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    // Key preview: the window sees keys before the focused control. It takes Ctrl+Tab for its
    // outermost page control and the accelerators of its controls; hints are off everywhere.
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel && watched == windowHandle())
        return !wheelReachesFocus(static_cast<QWheelEvent *>(event)->position().toPoint());
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::ToolTip)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() != this)
        return false;
    if (type == QEvent::ToolTip)
        return true;
    if (target != QApplication::focusWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyPress && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        && (key->modifiers() & Qt::ControlModifier)) {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        return switchPagesFrom(target, forward);
    }
    const QChar accelerator = acceleratorOfKey(*key, owningControl(target));
    Control *control = accelerator.isNull() ? nullptr : acceleratorTarget(this, accelerator);
    if (!control)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claim the key before any shortcut of Qt's own can: the press then reaches this filter.
        key->accept();
        return true;
    }
    control->activateAccelerator(accelerator);
    return true;
}

bool Window::wheelReachesFocus(QPoint position) const
{
    // Seen as the window receives it, before Qt picks the control under the mouse and hands it the
    // focus: the wheel turns only the focused control, never one it merely passes over.
    const QWidget *under = childAt(position);
    const QWidget *focus = QApplication::focusWidget();
    return under && focus && (under == focus || focus->isAncestorOf(under));
}

bool Window::switchPagesFrom(QWidget *focus, bool forward)
{
    PageControl *outermost = nullptr;
    for (QWidget *w = focus; w && w != this; w = w->parentWidget()) {
        Control *control = Control::of(w);
        if (control && control->keepsTabKeys())
            return false;  // a grid keeps Tab with any modifier for itself
        if (auto *pages = qobject_cast<PageControl *>(w))
            outermost = pages;
    }
    if (!outermost)
        return false;
    outermost->selectNextPage(forward, true);
    return true;
}

void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (Control *first = firstTabStop(this)) {
        // The first stop is reached as Tab would reach it, so its focus mark shows from the start.
        setAttribute(Qt::WA_KeyboardFocusChange);
        first->widget()->setFocus(Qt::TabFocusReason);
    }
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();  // no close query: a close request always proceeds
    if (Application *application = Application::instance(); application && application->mainWindow() == this)
        application->terminate();
}

} // namespace forms
