#include "app/terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>

namespace app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Never closed: a handler may run until the very end of the process, and a closed descriptor's
// number could by then name another file.
int s_readEnd = -1;
int s_writeEnd = -1;

void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds an undelivered request: dropping this one loses nothing.
    [[maybe_unused]] const auto sent = ::send(s_writeEnd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}

bool inheritedAsIgnored(int signal)
{
    struct sigaction current = {};
    return ::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
           && current.sa_handler == SIG_IGN;
}

} // namespace

void installTerminationHandlers()
{
    if (s_writeEnd >= 0)
        return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    s_readEnd = ends[0];
    s_writeEnd = ends[1];
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        if (!inheritedAsIgnored(signal))
            ::sigaction(signal, &action, nullptr);
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (s_readEnd < 0)
        return;
    m_notifier = new QSocketNotifier(s_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::recv(s_readEnd, bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
        }
        emit received();
    });
}

bool TerminationSignals::pending()
{
    char byte;
    return s_readEnd >= 0 && ::recv(s_readEnd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
}

} // namespace app
