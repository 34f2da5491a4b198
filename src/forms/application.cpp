/*
 * Loads form definitions into top-level objects, keeps each with its components in m_objects, and
 * runs the event loop. createTopLevel reads a definition, from compiled units first and else from
 * the resource. It then creates the root by its kind and builds it. Each container whose content
 * waits is given a closure that builds that content later, and the first window becomes the main
 * window. run shows that window; after its first paint, waiting content is built one container per
 * zero timer. Errors reach the user through the MessagePresenter, titled from the executable's
 * name.
 */
#include "forms/application.h"

#include "forms/accessibility.h"
#include "forms/builder.h"
#include "forms/compiledform.h"
#include "forms/control.h"
#include "forms/kindregistry.h"
#include "forms/reader.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace forms {
namespace {

// Set by the constructor and cleared by the destructor.
Application *s_instance = nullptr;

/// The root object of a definition: a window or a non-visual module, created by its kind.
QObject *createRoot(const Node &root, const KindRegistry &kinds)
{
    return kinds.create(root.kind, nullptr);
}

} // namespace

void DialogPresenter::showError(const QString &title, const QString &text)
{
    // The box is owned by the window that was active when it was raised. Once it is answered that
    // window is made active again, with its focus where it was: a window manager would do that for
    // an owned box, but without one the keys would go nowhere.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
    box.exec();
    // The owner may have closed or been deleted while the box ran; the guarded pointer covers
    // both.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

QString titleFromExecutable(const QString &executablePath)
{
    // Whichever separator comes last wins; with none, lastIndexOf gives -1 and mid(0) keeps the
    // whole path.
    const qsizetype slash = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    QString name = executablePath.mid(slash + 1);
    // Cut at the first dot: "C:\bin\SALES.EXE" becomes "SALES", and "a.b.exe" becomes "a".
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character is kept as is and the rest lowered: "SALES" becomes "Sales".
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString &message)
{
    // A period is added after characters that sort above '.': "Disk full" becomes "Disk full.",
    // while "Done." is left alone.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

Application::Application(const QString &executablePath, std::shared_ptr<MessagePresenter> presenter,
                         std::shared_ptr<ShowStateProvider> showState)
    : m_title(titleFromExecutable(executablePath)),
      m_presenter(std::move(presenter)),
      m_showState(std::move(showState))
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    QGuiApplication::setApplicationDisplayName(QString());
    // Closing windows does not end the loop; terminate() does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installAccessibleInterfaces();
}

Application::~Application()
{
    // Top-level objects are destroyed newest first.
    destroyObjects();
    s_instance = nullptr;
}

Application *Application::instance()
{
    return s_instance;
}

QObject *Application::createTopLevel(const QString &className, const QString &resourcePath,
                                     const KindRegistry &kinds, QString *error)
{
    // On failure, *error already holds the reason.
    std::optional<Node> read = readDefinition(className, resourcePath, error);
    if (!read)
        return nullptr;
    // Content built late reads its part of the definition then.
    const auto definition = std::make_shared<const Node>(std::move(*read));
    QObject *object = createRoot(*definition, kinds);
    // The kind could not create a root.
    if (!object) {
        *error = QStringLiteral("%1: a %2 cannot be a top-level object").arg(definition->name, definition->kind);
        return nullptr;
    }
    // Reachable by name before it is built, so that its own loading can already find it.
    object->setObjectName(definition->name);
    // Listed before building, so lookups during the build find it.
    m_objects.push_back({object, {}});
    const auto builder = std::make_shared<Builder>(kinds, m_waiting, m_contentLate);
    if (!builder->build(*definition, object)) {
        // A failed build is undone: the entry goes and the object is deleted, and the first
        // builder error is reported.
        m_objects.pop_back();
        delete object;
        *error = builder->errors().front().toString();
        return nullptr;
    }
    // Components are held guarded, so any deleted later read as null.
    for (QObject *component : builder->components())
        m_objects.back().components.emplace_back(component);
    handOutContentBuilders(object, builder, definition);
    // Only the first window created becomes the main window.
    if (auto *window = qobject_cast<QWidget *>(object); window && !m_mainWindow) {
        m_mainWindow = window;
        window->winId();  // the main window's native window exists from now on, still hidden
    }
    // Waiting references are resolved now that this object can be found by name.
    m_waiting.complete([this](const QString &name) { return findTopLevel(name); });
    return object;
}

std::optional<Node> Application::readDefinition(const QString &className, const QString &resourcePath,
                                                QString *error) const
{
    if (m_compiledDefinitions) {
        // An empty span means no compiled form for this path, so the resource is read instead.
        if (const std::span<const char16_t> units = m_compiledDefinitions(resourcePath); !units.empty()) {
            std::optional<Node> decoded = decodeDefinition(units, error);
            if (!decoded)
                *error = QStringLiteral("%1: %2").arg(resourcePath, *error);
            return decoded;
        }
    }
    DefinitionReader reader;
    std::optional<Node> read = reader.read(resourcePath);
    if (!read) {
        const LoadError &first = reader.errors().front();
        *error = first.location.line == 0 ? QStringLiteral("Resource %1 not found").arg(className) : first.toString();
    }
    return read;
}

void Application::handOutContentBuilders(QObject *topLevel, const std::shared_ptr<Builder> &builder,
                                         const std::shared_ptr<const Node> &definition)
{
    // Each waiting container holds the builder and the definition until its content is built.
    for (const Builder::WaitingContent &waiting : builder->waitingContent()) {
        auto *late = dynamic_cast<LateContent *>(waiting.container);
        // The closure shares ownership of the builder and the definition, keeping both alive until
        // it runs. The top level is guarded so a deleted one matches no entry.
        late->setContentBuilder([this, topLevel = QPointer<QObject>(topLevel), builder, definition, waiting] {
            if (!builder->buildContent(*waiting.node, waiting.container, waiting.path)) {
                reportError(builder->errors().front().toString());
                return;
            }
            const auto entry = std::find_if(m_objects.begin(), m_objects.end(),
                                            [&](const TopLevel &object) { return object.object == topLevel; });
            if (entry != m_objects.end()) {
                // Stored order is depth first: the new components follow their container.
                const auto at = std::find(entry->components.begin(), entry->components.end(), waiting.container);
                if (at != entry->components.end())
                    entry->components.insert(at + 1, builder->components().begin(), builder->components().end());
            }
            // The new content may hold its own waiting containers, and these get closures too.
            handOutContentBuilders(topLevel, builder, definition);
            m_waiting.complete([this](const QString &name) { return findTopLevel(name); });
        });
    }
}

LateContent *Application::firstWaitingContent() const
{
    // Scans in creation order and depth first, so outer containers are built before the content
    // they hold.
    for (const TopLevel &entry : m_objects)
        for (const QPointer<QObject> &component : entry.components)
            if (auto *late = dynamic_cast<LateContent *>(component.data()); late && late->contentWaiting())
                return late;
    return nullptr;
}

// Builds everything at once and synchronously, including content that appears as it is built.
void Application::buildAllContent()
{
    // Content built can hold further waiting content; it joins the components as it is built.
    while (LateContent *late = firstWaitingContent())
        late->buildContent();
}

void Application::buildWaitingContentAfterFirstFrame()
{
    // The filter is installed only when there is a main window and content to build.
    if (m_mainWindow && contentWaiting())
        m_mainWindow->installEventFilter(this);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    // Zero timers run once the loop has handled what is pending, so the frame is out first, and
    // input that comes meanwhile is handled between two containers.
    if (watched == m_mainWindow && event->type() == QEvent::Paint) {
        // Removed at the first paint, so only one chain of timers starts.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &Application::buildNextWaitingContent);
    }
    // The paint itself goes on.
    return false;
}

void Application::buildNextWaitingContent()
{
    if (LateContent *late = firstWaitingContent()) {
        late->buildContent();
        // Each container schedules the next; the chain stops when nothing waits.
        QTimer::singleShot(0, this, &Application::buildNextWaitingContent);
    }
}

QObject *Application::findTopLevel(const QString &name) const
{
    // Windows are searched before other objects, without regard to case: with a window and a
    // module both named "Main", the window is found.
    for (bool windows : {true, false}) {
        for (const TopLevel &topLevel : m_objects) {
            QObject *object = topLevel.object;
            if (object && object->isWidgetType() == windows && object->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return object;
        }
    }
    return nullptr;
}

std::vector<QObject *> Application::topLevelObjects() const
{
    std::vector<QObject *> objects;
    for (const TopLevel &topLevel : m_objects)
        if (topLevel.object)
            objects.push_back(topLevel.object);
    return objects;
}

std::vector<QObject *> Application::components(const QObject *topLevel) const
{
    std::vector<QObject *> result;
    for (const TopLevel &entry : m_objects) {
        if (entry.object != topLevel)
            continue;
        for (const QPointer<QObject> &component : entry.components)
            if (component)
                result.push_back(component);
    }
    return result;
}

void Application::showMainWindow()
{
    if (!m_mainWindow)
        return;
    // Without a provider the state is Unspecified, and the window is shown plainly.
    const ShowState state = m_showState ? m_showState->startupShowState() : ShowState::Unspecified;
    Control *control = Control::of(m_mainWindow);
    // Maximized is honoured only if the window's control agrees to it; otherwise it gets a plain
    // show.
    if (state == ShowState::Maximized && control && control->showMaximizedForStart()) {
        m_mainWindow->show();
    } else if (state == ShowState::MinimizedNoActivate) {
        // Minimized without taking activation from whatever is active.
        m_mainWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        m_mainWindow->showMinimized();
    } else {
        m_mainWindow->show();
    }
}

int Application::run()
{
    // The window is shown before the filter is set, so its first paint starts the late building.
    showMainWindow();
    buildWaitingContentAfterFirstFrame();
    return QApplication::exec();
}

void Application::terminate()
{
    // Queued, so the loop quits after the current event returns to it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void Application::destroyObjects()
{
    while (!m_objects.empty()) {
        // Taken guarded, so an object already deleted elsewhere becomes nullptr, and deleting that
        // does nothing.
        QPointer<QObject> object = m_objects.back().object;
        // The entry is gone before the object is deleted, so lookups during its destruction no
        // longer find it.
        m_objects.pop_back();
        delete object.data();
    }
}

void Application::destroyTopLevel(QObject *object)
{
    // Every entry for the object is removed before it is deleted.
    std::erase_if(m_objects, [object](const TopLevel &entry) { return entry.object == object; });
    delete object;
}

void Application::reportError(const QString &message, ErrorKind kind)
{
    if (kind == ErrorKind::SilentAbort)
        return;
    // The message gets its closing period and the title from the executable.
    m_presenter->showError(m_title, errorBoxText(message));
}

} // namespace forms
