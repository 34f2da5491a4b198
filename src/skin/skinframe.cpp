/*
 * Draws a skinned border and title bar around a top-level window while a skin is active, and lets
 * the title bar drag the window. On attach the frame drops the native frame, reserves margins for
 * its own, moves the caption into the title bar and filters the window's events to paint, repaint
 * and drag.
 */
#include "skin/skinframe.h"

#include "forms/application.h"
#include "skin/metrics.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace skin {

SkinFrame::SkinFrame(QWidget *window, const QString &section, QObject *parent)
    : QObject(parent), m_window(window), m_section(section)
{
    // A window made before any skin is active attaches on the engine's activated signal; attach()
    // ignores repeats.
    connect(&Engine::instance(), &Engine::activated, this, &SkinFrame::attach);
    if (Engine::instance().skin())
        attach();
}

SkinFrame::~SkinFrame()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QRect SkinFrame::titleBarRect() const
{
    return m_window ? QRect(0, 0, m_window->width(), metrics::kTitleBarHeight) : QRect();
}

void SkinFrame::attach()
{
    if (m_attached || !m_window || !Engine::instance().skin())
        return;
    m_attached = true;
    using namespace metrics;
    m_window->setWindowFlags(m_window->windowFlags() | Qt::FramelessWindowHint);
    // Contents start below the title bar and inside the border: a 400 by 300 window keeps a 392 by
    // 270 content area.
    m_window->setContentsMargins(kFrameBorder, kTitleBarHeight, kFrameBorder, kFrameBorder);
    takeCaption();
    m_window->installEventFilter(this);
    m_window->update();
}

bool SkinFrame::eventFilter(QObject *watched, QEvent *event)
{
    // With no active skin, as after deactivate, every event passes through untouched.
    if (watched != m_window || !Engine::instance().skin())
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        // The window's background is already filled; the frame goes over its margins.
        QPainter painter(m_window);
        paint(painter);
        // Returning false lets the window's own paint handling run as well.
        return false;
    }
    case QEvent::ActivationChange:
        m_window->update(titleBarRect());
        return false;
    case QEvent::WindowTitleChange:
        // A caption given after the frame came goes to the title bar too.
        if (const forms::Application *application = forms::Application::instance();
            !application || m_window->windowTitle() != application->title()) {
            takeCaption();
            m_window->update(titleBarRect());
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return mouse(event);
    default: return false;
    }
}

void SkinFrame::takeCaption()
{
    // The caption is drawn in the title bar; the task bar shows the application's title.
    m_caption = m_window->windowTitle();
    if (const forms::Application *application = forms::Application::instance())
        m_window->setWindowTitle(application->title());
}

bool SkinFrame::mouse(QEvent *event)
{
    auto *mouseEvent = static_cast<QMouseEvent *>(event);
    const QPoint global = mouseEvent->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        // Only a left press inside the title bar starts a move; other presses reach the window.
        if (mouseEvent->button() != Qt::LeftButton || !titleBarRect().contains(mouseEvent->position().toPoint()))
            return false;
        // The window manager moves the window where it can; elsewhere the frame follows the mouse.
        QWindow *handle = m_window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        m_dragging = true;
        // With the window at (100, 100) and a press at (150, 110), the offset is (50, 10), so the
        // mouse at (300, 200) puts the window at (250, 190).
        m_dragOffset = global - m_window->pos();
        return true;
    }
    if (!m_dragging)
        return false;
    if (event->type() == QEvent::MouseMove && (mouseEvent->buttons() & Qt::LeftButton))
        m_window->move(global - m_dragOffset);
    else if (event->type() == QEvent::MouseButtonRelease)
        m_dragging = false;
    // Moves and the release that ends a manual drag are consumed.
    return true;
}

void SkinFrame::paint(QPainter &painter) const
{
    const SectionStyle &style = Engine::instance().skin()->section(m_section);
    const StateLook &title = style.titleLook(m_window->isActiveWindow());
    const QRect all = m_window->rect();
    const QRect bar = titleBarRect();
    // The border continues the title bar's colour down the sides and along the bottom.
    const QRegion ring = QRegion(all).subtracted(QRegion(m_window->contentsRect())).subtracted(QRegion(bar));
    painter.save();
    painter.setClipRegion(ring);
    // For a gradient bar, the bottom colour is used, so the sides continue from where the bar
    // ends.
    painter.fillRect(all, title.fill.isGradient() ? title.fill.bottom : title.fill.top);
    painter.restore();
    paint::fill(painter, bar, title.fill);
    // The one-pixel outline uses the body border of the normal or the disabled look, depending on
    // whether the window is active.
    paint::outline(painter, all, style.look(m_window->isActiveWindow() ? State::Normal : State::Disabled).border, 0, 1);

    QFont font = m_window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(title.text);
    const QRect textRect = bar.adjusted(metrics::kTitleTextIndent, 0, -metrics::kTitleTextIndent, 0);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, textRect.width()));
}

} // namespace skin
