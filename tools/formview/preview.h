#pragma once
// The live preview of a window definition: builds the file as the program builds its windows (its
// kinds, its fonts, its icon module, and whatever skin the definition names), shows it, and builds it
// again a moment after the file or any file it includes is saved. A file that cannot be read or
// built leaves the last good window on screen with the error shown over it.

#include "forms/application.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace formview {

class Preview : public QObject {
    Q_OBJECT
public:
    /// Shows the window defined in @p path (errors included) at once.
    explicit Preview(const QString &path, QObject *parent = nullptr);
    ~Preview() override;

    /// The window of the last definition that built; null while none has.
    QWidget *window() const { return m_window; }
    /// What went wrong with the last build, as "file:line:column: message"; empty after a success.
    QString error() const { return m_error; }

public slots:
    /// Reads and builds the definition again now.
    void rebuild();

signals:
    /// A build was tried (it may have failed: see error()).
    void rebuilt();
    /// The user closed the preview.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = -1;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };
    static Stamp stampOf(const QString &path);

    /// Watches @p files and their folders: editors that save by writing a new file and renaming it
    /// over the old one leave the watcher without the old file, and only the folder tells.
    void watch(const QStringList &files);
    void folderChanged();
    void replaceWindow(QWidget *window);
    void showError();
    void discardErrorView();
    void placeError();

    QString m_path;
    forms::Application m_application;
    QFileSystemWatcher m_watcher;
    QHash<QString, Stamp> m_stamps;  ///< each file the last read went through, as it was then
    QTimer m_settle;                 ///< one build for a burst of notifications
    QPointer<QWidget> m_window;
    QPointer<QLabel> m_errorView;
    QString m_error;
};

} // namespace formview
