/*
 * Keeps a forms::Application that builds the definition at m_path as a top-level window, and
 * watches the files the last read went through together with their folders. A rebuild follows 150
 * ms after a change, and each new notification restarts that wait. rebuild first re-reads the
 * definition with a recording loader to learn which files it includes, rewatches those files, and
 * then builds. A success replaces the old window at the old position. An error keeps the last good
 * window and shows the message in a label over its client area, or as a window of its own when
 * nothing has built. An event filter turns a close into closed() and refits the label when the
 * window is resized.
 */
#include "preview.h"

#include "app/fonts.h"
#include "app/kinds.h"
#include "forms/controls/window.h"
#include "forms/reader.h"
#include "support/printingpresenter.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace formview {
namespace {

// Quiet time after the last notification before rebuilding; each notification restarts the timer,
// so one save that fires several notifications costs one build.
constexpr int kSettleMilliseconds = 150;
const QString kIconModule = QStringLiteral(":/icons/fdmparametro.form");

// nullopt only when the file cannot be opened; an empty file gives an empty array.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// The part of @p window its own controls use: inside the frame a skin draws.
QRect clientArea(const QWidget *window)
{
    if (const auto *formWindow = qobject_cast<const forms::Window *>(window))
        return formWindow->clientRect();
    return window->rect();
}

} // namespace

Preview::Preview(const QString &path, QObject *parent)
    : QObject(parent),
      m_path(QFileInfo(path).absoluteFilePath()),
      m_application(QStringLiteral("formview"), std::make_shared<tools::PrintingPresenter>(),
                    std::make_shared<forms::FixedShowState>(forms::ShowState::Normal))
{
    app::registerFonts();
    // The icon module comes first here, so that the links of the window's buttons are completed as
    // soon as each build of the window ends.
    QString error;
    // A failed icon module only warns: the window is still built and shown.
    if (!m_application.createTopLevel(QStringLiteral("TFDMParametro"), kIconModule, app::standardKinds(), &error))
        qWarning("formview: the icon module did not build: %s", qPrintable(error));

    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &Preview::rebuild);
    // File changes always rebuild after the delay; folder changes go through folderChanged, which
    // compares stamps first.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &Preview::folderChanged);
    rebuild();
}

Preview::~Preview()
{
    // Widgets send events while they are destroyed: none may reach a preview that is going.
    if (m_window)
        m_window->removeEventFilter(this);
    // The error label loses its filter and is deleted before the application destroys its objects,
    // because it may be a child of the current window.
    discardErrorView();
    m_application.destroyObjects();
}

void Preview::rebuild()
{
    // A direct call also cancels a pending timed rebuild, so one build covers both.
    m_settle.stop();
    QStringList files;
    // This read only lists the files the definition goes through, includes included; each path is
    // recorded before it is opened, so files that fail to read are still watched.
    forms::DefinitionReader reader([&files](const QString &path) {
        files.append(path);
        return readFile(path);
    });
    reader.read(m_path);
    // Watched before building, so a save that fixes a failing definition still triggers a rebuild.
    watch(files);

    QString error;
    // The definition path is passed as both the first and the second argument; the result is null
    // on failure, with the message in error.
    QObject *built = m_application.createTopLevel(m_path, m_path, app::standardKinds(), &error);
    // A definition whose top object is not a widget is destroyed and reported as an error, and the
    // previous window stays.
    if (built && !built->isWidgetType()) {
        error = QStringLiteral("%1: %2 is not a window; formview shows windows").arg(m_path, built->objectName());
        m_application.destroyTopLevel(built);
        built = nullptr;
    }
    if (built)
        replaceWindow(static_cast<QWidget *>(built));
    m_error = error;
    showError();
    emit rebuilt();
}

// A missing file stamps as the default {false, -1, -1}, so both a deletion and a re-creation
// compare as changes.
Preview::Stamp Preview::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

void Preview::watch(const QStringList &files)
{
    // All old watches are dropped because the set of includes may have changed; the empty checks
    // avoid QFileSystemWatcher's warning on an empty list.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_stamps.clear();
    for (const QString &file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        // Stamped even when missing, so folderChanged sees the file appear; its folder is watched
        // too, and the contains check keeps a folder from being added twice.
        m_stamps.insert(path, stampOf(path));
        if (QFileInfo::exists(path))
            m_watcher.addPath(path);
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo::exists(folder) && !m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
    }
}

void Preview::folderChanged()
{
    // A folder also changes for files the definition does not read (an editor's backups, say).
    for (auto it = m_stamps.cbegin(); it != m_stamps.cend(); ++it) {
        // One changed stamp is enough; stamps are not refreshed here, because the rebuild's
        // watch() takes new ones.
        if (stampOf(it.key()) != it.value()) {
            m_settle.start();
            return;
        }
    }
}

void Preview::replaceWindow(QWidget *window)
{
    // The old window stays until the new one is shown at its position, so the preview never goes
    // blank between builds.
    QPointer<QWidget> old = m_window;
    m_window = window;
    window->installEventFilter(this);
    if (old)
        window->move(old->pos());
    window->show();
    if (old) {
        old->removeEventFilter(this);
        // An error label that sits in the old window is detached first; otherwise destroying the
        // window would delete the label with it.
        if (m_errorView && m_errorView->parentWidget() == old)
            m_errorView->setParent(nullptr);
        m_application.destroyTopLevel(old);
    }
}

void Preview::showError()
{
    if (m_error.isEmpty()) {
        discardErrorView();
        return;
    }
    if (!m_errorView) {
        // Created once and reused for later errors; its filter lets a close of the label, while it
        // is a window of its own, end the preview.
        m_errorView = new QLabel;
        m_errorView->setObjectName(QStringLiteral("formviewError"));
        m_errorView->setWordWrap(true);
        m_errorView->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_errorView->setMargin(6);
        m_errorView->setStyleSheet(QStringLiteral("background: #FDECEA; color: #9B1C1C; border: 1px solid #9B1C1C;"));
        m_errorView->installEventFilter(this);
    }
    m_errorView->setText(m_error);
    if (m_window) {
        // Over the last good window, which stays as it was.
        if (m_errorView->parentWidget() != m_window)
            m_errorView->setParent(m_window);
        placeError();
    } else {
        // Nothing has built yet: the error is the preview.
        if (m_errorView->parentWidget())
            m_errorView->setParent(nullptr);
        m_errorView->setWindowTitle(QStringLiteral("formview: %1").arg(QFileInfo(m_path).fileName()));
        // 640 px wide and as tall as its wrapped text needs at that width.
        m_errorView->resize(640, m_errorView->heightForWidth(640));
    }
    m_errorView->show();
    if (!m_errorView->isWindow())
        m_errorView->raise();  // over the window's controls
}

void Preview::discardErrorView()
{
    if (!m_errorView)
        return;
    m_errorView->removeEventFilter(this);
    // Deleting through the QPointer leaves it null, so showError creates a new label next time.
    delete m_errorView;
}

void Preview::placeError()
{
    const QRect area = clientArea(m_window);
    // Covers the client area's full width from its top left, as tall as the wrapped text, so the
    // skin's frame stays visible.
    m_errorView->setGeometry(area.left(), area.top(), area.width(), m_errorView->heightForWidth(area.width()));
}

bool Preview::eventFilter(QObject *watched, QEvent *event)
{
    // A close counts from the current window, or from the error label only while the label is a
    // window of its own.
    const bool current = watched == m_window || (watched == m_errorView && m_errorView->isWindow());
    if (current && event->type() == QEvent::Close)
        emit closed();
    // Keeps the label fitted when the window that holds it is resized.
    if (watched == m_window && event->type() == QEvent::Resize && m_errorView && m_errorView->parentWidget() == m_window)
        placeError();
    // Never consumes the event, so the window still closes and resizes as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace formview
