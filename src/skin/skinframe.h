#pragma once
// The skinned frame of a window: the platform's frame gives way to a border and a title bar
// painted from a section of the active skin. The title bar shows the window's caption (its window
// title, which then gives way to the application's title), no icon and no buttons, and moves the
// window when dragged. The window keeps its client size: the frame lives
// in the window's contents margins, and forms::Window lays its controls out in contentsRect().

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace skin {

class SkinFrame : public QObject {
    Q_OBJECT
public:
    /// Frames @p window once a skin is active (at once when one already is).
    SkinFrame(QWidget *window, const QString &section, QObject *parent);
    ~SkinFrame() override;

    /// Whether the frame is on the window.
    bool isAttached() const { return m_attached; }
    /// The title bar, in window coordinates.
    QRect titleBarRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    void takeCaption();
    void paint(QPainter &painter) const;
    bool mouse(QEvent *event);

    QPointer<QWidget> m_window;
    QString m_section;
    QString m_caption;
    bool m_attached = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace skin
