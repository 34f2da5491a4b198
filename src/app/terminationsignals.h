#pragma once
// SIGTERM, SIGINT and SIGHUP (how the system ends the user's session here) as a Qt signal delivered
// on the main thread.
//
// The handlers are installed first thing in main and stay until the process ends, so that no close
// signal at any moment (start-up, the loop, destruction, after main returns) takes the default
// action: each one only writes a byte into a non-blocking socket, which a TerminationSignals reads
// while the loop runs. A signal the process inherited as ignored (nohup, a shell's background job)
// stays ignored.

#include <QObject>

class QSocketNotifier;

namespace app {

/// Installs the handlers once per process; later calls do nothing.
void installTerminationHandlers();

/// Reads what the handlers write while it exists. Bytes written before it existed are kept for it.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);

    /// Whether a signal arrived that has not been delivered as received() yet.
    static bool pending();

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace app
