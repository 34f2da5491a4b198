#pragma once
// The real program as a child process (this build's ContasReceber, on the platform the tests run
// on), for what only a whole process shows: exit codes, signal dispositions, what it prints.

#include <QByteArray>
#include <QByteArrayList>
#include <sys/types.h>
#include <vector>

namespace testing {

class ChildProgram {
public:
    struct Options {
        std::vector<int> ignoredSignals;  ///< started with these set to SIG_IGN, as nohup or a shell does
        QByteArrayList environment;       ///< "NAME=value" entries added to this process's environment
    };

    explicit ChildProgram(const Options &options);
    /// Kills and reaps a child that is still running.
    ~ChildProgram();
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    pid_t pid() const { return m_pid; }
    bool started() const { return m_pid > 0; }

    /// Waits until the child has a handler installed for @p signal (at most 30 s).
    bool waitUntilCatching(int signal) const;
    /// Waits until the child has written @p text to its standard error (at most 30 s).
    bool waitForStandardError(const QByteArray &text);
    /// Whether the child's disposition of @p signal is SIG_IGN now.
    bool ignores(int signal) const;
    /// Whether the child's disposition of @p signal is a handler now.
    bool catches(int signal) const;

    /// Sends @p signal without pause until the child ends (at most 60 s, then it is killed).
    /// Returns the number sent.
    long floodUntilExit(int signal);
    /// Waits for the child to end; the exit code, or 128 + the signal that ended it. -1 if it has not
    /// ended within 60 s (it is then killed).
    int exitCode();
    /// What the child wrote to its standard error so far; all of it once exitCode() returned.
    QByteArray standardError();

private:
    bool reap(bool block);
    void drainStandardError();
    quint64 signalMask(const char *field) const;

    pid_t m_pid = -1;
    int m_status = -1;
    bool m_reaped = false;
    int m_stderr = -1;
    QByteArray m_stderrText;
};

} // namespace testing
