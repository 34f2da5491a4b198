#pragma once
// The application object: owns the top-level objects in creation order and destroys them in
// reverse, knows the main window and the title, runs the loop, and reports errors in boxes.

#include "forms/waitingreferences.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QWidget>

namespace forms {

class Builder;
class KindRegistry;
class LateContent;
struct LoadError;
struct Node;

/// Modal boxes go through here, so that tests can see them without blocking.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void showError(const QString &title, const QString &text) = 0;
};

/// Shows real message boxes.
class DialogPresenter : public MessagePresenter {
public:
    void showError(const QString &title, const QString &text) override;
};

enum class ShowState { Unspecified, Normal, Maximized, MinimizedNoActivate };

/// The show state the process was started with.
class ShowStateProvider {
public:
    virtual ~ShowStateProvider() = default;
    virtual ShowState startupShowState() const = 0;
};

/// A show state chosen by the caller: tools and tests start the program as a given state would.
class FixedShowState : public ShowStateProvider {
public:
    explicit FixedShowState(ShowState state) : m_state(state) {}
    ShowState startupShowState() const override { return m_state; }

private:
    ShowState m_state;
};

/// The task-bar title from an executable's path: the last path part, cut at its first dot, its
/// first character as stored and the rest in lower case.
QString titleFromExecutable(const QString &executablePath);

/// The text of an error box: a full stop is added when the last character sorts after ".".
QString errorBoxText(const QString &message);

class Application : public QObject {
    Q_OBJECT
public:
    Application(const QString &executablePath, std::shared_ptr<MessagePresenter> presenter,
                std::shared_ptr<ShowStateProvider> showState);
    ~Application() override;

    /// The one application object of the process, or null when none exists.
    static Application *instance();

    QString title() const { return m_title; }
    QWidget *mainWindow() const { return m_mainWindow; }
    MessagePresenter &presenter() { return *m_presenter; }
    WaitingReferences &waitingReferences() { return m_waiting; }

    /// Where definitions compiled at build time are found: the units for the resource path of a
    /// definition's text, or none for a definition read as text (the tools' and tests' own files).
    using CompiledDefinitions = std::function<std::span<const char16_t>(const QString &resourcePath)>;
    void setCompiledDefinitions(CompiledDefinitions lookup) { m_compiledDefinitions = std::move(lookup); }

    /// Creates a top-level object of @p className from its definition at @p resourcePath: the object
    /// is registered (reachable by name) before it is built and removed again when building fails.
    /// The first window created becomes the main window. Ends with a pass over the waiting references.
    /// Returns null and sets @p error ("Resource <class> not found", or the first load error).
    QObject *createTopLevel(const QString &className, const QString &resourcePath, const KindRegistry &kinds,
                            QString *error);

    /// From now on, objects created leave the content of containers nobody sees at start (pages
    /// not shown) to be built when first shown; their components then join components(). @p kinds
    /// passed to createTopLevel must outlive such objects.
    void setContentBuiltLate(bool late) { m_contentLate = late; }
    /// Builds every content still waiting, so that the whole of each object exists: for tools and
    /// checks that read the complete tree. An error in it is reported as one raised while a message
    /// was handled.
    void buildAllContent();
    /// Whether some content still waits to be built.
    bool contentWaiting() const { return firstWaitingContent() != nullptr; }
    /// Once the main window has painted its first frame, builds the content still waiting one
    /// container per pass of the loop, so that a first switch to a page finds it built and only
    /// shows it. A page shown before then is built on its show, as without this.
    void buildWaitingContentAfterFirstFrame();

    /// An existing top-level object by name, windows first, then non-visual modules; any letter case.
    QObject *findTopLevel(const QString &name) const;
    /// The top-level objects in creation order.
    std::vector<QObject *> topLevelObjects() const;
    /// The components of a top-level object in stored order, the object itself first.
    std::vector<QObject *> components(const QObject *topLevel) const;

    /// Shows the main window as the start-up show state asks, builds the waiting content after its
    /// first frame, and runs the loop until it closes.
    int run();
    /// Applies the start-up show state to the main window and shows it (or minimises).
    void showMainWindow();
    /// Ends the loop: posts the quit request.
    void terminate();
    /// Destroys the top-level objects, last created first.
    void destroyObjects();
    /// Destroys one top-level object, so that a tool can replace it with one built again.
    void destroyTopLevel(QObject *object);

    /// How an error raised while a message was handled is reported.
    enum class ErrorKind {
        Error,        ///< shown in a box
        SilentAbort,  ///< abandons what was being done and shows nothing
    };

    /// An error raised while a message was handled: shown in a box titled with the application
    /// title, unless it is a silent abort; the loop goes on.
    void reportError(const QString &message, ErrorKind kind = ErrorKind::Error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Node> readDefinition(const QString &className, const QString &resourcePath, QString *error) const;
    void buildNextWaitingContent();
    void handOutContentBuilders(QObject *topLevel, const std::shared_ptr<Builder> &builder,
                                const std::shared_ptr<const Node> &definition);
    LateContent *firstWaitingContent() const;

    QString m_title;
    std::shared_ptr<MessagePresenter> m_presenter;
    std::shared_ptr<ShowStateProvider> m_showState;
    WaitingReferences m_waiting;
    struct TopLevel {
        QPointer<QObject> object;
        std::vector<QPointer<QObject>> components;
    };
    std::vector<TopLevel> m_objects;
    QPointer<QWidget> m_mainWindow;
    bool m_contentLate = false;
    CompiledDefinitions m_compiledDefinitions;
};

} // namespace forms
