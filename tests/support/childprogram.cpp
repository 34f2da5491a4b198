/*
 * Runs the program at PROGRAM_PATH as a forked child with a chosen environment and chosen ignored
 * signals, and lets tests inspect it from outside. The constructor prepares everything before
 * fork, then waits on a close-on-exec pipe to learn whether the exec happened. It keeps the
 * child's standard error as a non-blocking pipe. reap() is the one place that collects the exit
 * status, and it also drains standard error; exitCode, floodUntilExit and the destructor all go
 * through it. Signal dispositions are read from /proc while the child runs.
 */
#include "support/childprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testing {
namespace {

// Shared by exitCode and floodUntilExit: the time the child is given to end before it is killed.
constexpr int kExitTimeoutMs = 60000;

} // namespace

ChildProgram::ChildProgram(const Options &options)
{
    // Everything the child needs is prepared before fork: after it, in a process with threads, only
    // async-signal-safe calls are allowed.
    QByteArrayList environment;
    for (char **entry = environ; *entry; ++entry)
        environment.append(*entry);
    for (const QByteArray &added : options.environment) {
        const QByteArray name = added.left(added.indexOf('=') + 1);
        environment.removeIf([&](const QByteArray &entry) { return entry.startsWith(name); });
        environment.append(added);
    }
    std::vector<char *> envp;
    // envp points into the byte arrays of environment, which stay alive until the constructor
    // returns, after execve.
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    QByteArray path = PROGRAM_PATH;
    char *argv[] = {path.data(), nullptr};
    // A lookup by signal number, filled before fork so that the child only reads it.
    std::vector<bool> ignore(NSIG, false);
    for (int signal : options.ignoredSignals)
        ignore[size_t(signal)] = true;

    int errorPipe[2];
    int execPipe[2];  // closed by a successful exec: until then the child still runs this test's code
    // Both pipes close on exec: the error pipe survives in the child only as its dup'd stderr, and
    // the exec pipe's closing gives the parent end-of-file.
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return;
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return;
    }
    // If fork fails, m_pid is -1: the parent branch below is skipped and the pipes are closed.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(errorPipe[1], STDERR_FILENO);
        sigset_t none;
        // The child inherits the test thread's signal mask; clearing it lets the program receive
        // signals as a freshly started process would.
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Only these three signals are reset: each is SIG_IGN when listed in ignoredSignals and
        // the default otherwise.
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            ::signal(signal, ignore[size_t(signal)] ? SIG_IGN : SIG_DFL);
        ::execve(argv[0], argv, envp.data());
        // Reached only when execve failed: one byte on the exec pipe tells the parent, and _exit
        // skips the test process's exit handlers.
        const char failed = 1;
        [[maybe_unused]] const auto written = ::write(execPipe[1], &failed, 1);
        ::_exit(127);
    }
    ::close(errorPipe[1]);
    ::close(execPipe[1]);
    if (m_pid > 0) {
        // Signals and /proc only tell about the program once the exec has happened.
        char failed;
        ssize_t count;
        // Retried on EINTR. A count of 0 is end-of-file, meaning the exec succeeded and closed the
        // pipe; 1 means the failure byte arrived.
        while ((count = ::read(execPipe[0], &failed, 1)) < 0 && errno == EINTR) {
        }
        // A failure byte or a read error means no program ran: the child is reaped and the object
        // reports that it did not start.
        if (count != 0) {
            reap(true);
            m_pid = -1;
        }
    }
    ::close(execPipe[0]);
    // Covers both a failed fork and a failed exec.
    if (m_pid < 0) {
        ::close(errorPipe[0]);
        return;
    }
    // Read as it comes, so that a child writing much never blocks on a full pipe.
    m_stderr = errorPipe[0];
    ::fcntl(m_stderr, F_SETFL, O_NONBLOCK);
}

ChildProgram::~ChildProgram()
{
    // A child still running is killed and reaped, so that no zombie outlives the test.
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
    if (m_stderr >= 0)
        ::close(m_stderr);
}

quint64 ChildProgram::signalMask(const char *field) const
{
    // Meaningful only while the child exists; an unreadable file gives 0, which reads as no signal
    // caught or ignored.
    QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16);
    return 0;
}

bool ChildProgram::catches(int signal) const
{
    return signalMask("SigCgt") & (quint64(1) << (signal - 1));
}

bool ChildProgram::ignores(int signal) const
{
    return signalMask("SigIgn") & (quint64(1) << (signal - 1));
}

bool ChildProgram::waitUntilCatching(int signal) const
{
    // Polls the /proc mask, processing events in between, until the handler appears or 30 s pass.
    return QTest::qWaitFor([&] { return catches(signal); }, 30000);
}

void ChildProgram::drainStandardError()
{
    char buffer[4096];
    ssize_t count;
    // The fd is non-blocking: reading stops at -1 when nothing is pending, or at 0 once the
    // child's end is closed.
    while (m_stderr >= 0 && (count = ::read(m_stderr, buffer, sizeof buffer)) > 0)
        m_stderrText.append(buffer, count);
}

bool ChildProgram::waitForStandardError(const QByteArray &text)
{
    return QTest::qWaitFor([&] {
        // Drained on every poll, so text that arrives in pieces accumulates in m_stderrText before
        // it is searched.
        drainStandardError();
        return m_stderrText.contains(text);
    }, 30000);
}

bool ChildProgram::reap(bool block)
{
    // Drained first, even when already reaped, so output written just before the exit is kept.
    drainStandardError();
    if (m_reaped)
        return true;
    // With WNOHANG, waitpid returns 0 while the child runs, so non-blocking calls return false
    // until it ends.
    if (::waitpid(m_pid, &m_status, block ? 0 : WNOHANG) != m_pid)
        return false;
    m_reaped = true;
    return true;
}

long ChildProgram::floodUntilExit(int signal)
{
    long sent = 0;
    const QDeadlineTimer deadline(kExitTimeoutMs);
    // Until reaped the pid stays the child's (a zombie at worst), so no other process is hit.
    while (!reap(false) && !deadline.hasExpired()) {
        ::kill(m_pid, signal);
        // Counts every kill attempt, including any made after the child began exiting but before
        // it could be reaped.
        ++sent;
    }
    return sent;
}

int ChildProgram::exitCode()
{
    // Polls without blocking while events are processed; after 60 s the child is killed and
    // reaped, and -1 is returned.
    if (!QTest::qWaitFor([&] { return reap(false); }, kExitTimeoutMs)) {
        ::kill(m_pid, SIGKILL);
        reap(true);
        return -1;
    }
    // A death by signal maps to 128 + the signal, as shells report it; SIGTERM gives 143.
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
}

QByteArray ChildProgram::standardError()
{
    drainStandardError();
    return m_stderrText;
}

} // namespace testing
