#pragma once
// The end marker of the start-up benchmark's programs.

#include <QObject>

class QWidget;

namespace bench {

/// Ends the process as soon as a window has painted and flushed its first frame. The start-up
/// benchmark measures from process start to that frame; tearing the program down is no part of it,
/// so the process ends at once instead of unwinding.
class FirstPaintExit : public QObject {
    Q_OBJECT
public:
    /// Watches @p window, which must outlive this object or be its parent.
    explicit FirstPaintExit(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_painted = false;
};

} // namespace bench
