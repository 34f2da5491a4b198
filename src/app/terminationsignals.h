#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (how the system ends the user's session here) into a Qt signal
// delivered on the main thread.

#include <QObject>

class QSocketNotifier;

namespace app {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace app
