#pragma once
// Builds the components of a top-level object from its definition, in two phases: create every
// component and apply its settings, then resolve references by name once the whole tree exists.

#include "forms/definition.h"

#include <QPointer>
#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace forms {

class KindRegistry;
class WaitingReferences;

/// Components that need to finish once their settings, children and references are all in place.
class Loadable {
public:
    virtual ~Loadable() = default;
    virtual void loaded() = 0;
};

/// A container whose children may be built after the rest of its object, when they are first
/// needed: a page nobody sees at start costs nothing at start.
class LateContent {
public:
    virtual ~LateContent() = default;
    /// Whether the children can wait, judged from the stored definitions of the component holding
    /// this container (@p holder) and of the container itself (@p self).
    virtual bool contentCanWait(const Node &holder, const Node &self) const = 0;
    bool contentWaiting() const { return bool(m_build); }
    /// Builds the children now if they are still waiting; once only.
    void buildContent()
    {
        if (std::function<void()> build = std::exchange(m_build, {}))
            build();
    }
    void setContentBuilder(std::function<void()> build) { m_build = std::move(build); }

private:
    std::function<void()> m_build;
};

/// Non-visual components whose settings act for the whole program (the skin manager selects the
/// skin): they act as soon as their own settings are applied, before any control beside them is made.
class ActsOnSettings {
public:
    virtual ~ActsOnSettings() = default;
    virtual void settingsApplied() = 0;
};

class Builder {
public:
    /// A container whose children were left for later, with where they are stored.
    struct WaitingContent {
        QObject *container;
        const Node *node;
        QString path;
    };

    /// With @p lateContent, containers that say their content can wait get no children yet; the
    /// caller hands each one what builds them (waitingContent()), and the definition and this
    /// builder must live until then.
    Builder(const KindRegistry &kinds, WaitingReferences &waiting, bool lateContent = false);

    /// Applies @p root's settings to @p rootObject (already created by the caller) and builds its
    /// children under it. On failure errors() holds every problem found and the caller discards
    /// the object: nothing half-built is kept.
    bool build(const Node &root, QObject *rootObject);
    /// Builds the children a build left waiting in @p container (stored as @p node at @p path), then
    /// resolves their references and finishes their loading. On failure errors() holds the
    /// problems and the container is left without children.
    bool buildContent(const Node &node, QObject *container, const QString &path);

    const std::vector<LoadError> &errors() const { return m_errors; }
    /// Components created by the last build, in stored order (the root first).
    const std::vector<QObject *> &components() const { return m_components; }
    /// Containers the last build (or content build) left waiting, in stored order.
    const std::vector<WaitingContent> &waitingContent() const { return m_waitingContent; }

private:
    struct PendingReference {
        QPointer<QObject> holder;
        QByteArray property;
        QString target;
        SourceLocation location;
        QString path;
    };

    bool validate(const Node &node, const QString &path, QHash<QString, QString> &names);
    void buildChildren(const Node &node, QObject *object, const QString &path);
    QObject *createChild(const Node &childNode, QObject *parent, const Node &parentNode, const QString &childPath);
    void applySettings(const Node &node, QObject *object, const QString &path);
    bool contentWaits(const Node &holder, const Node &node, QObject *object) const;
    bool namedFromOutside(const Node &node) const;
    void resolveReferences();
    void finishLoading(QWidget *namingRoot);
    void restart();
    void error(const SourceLocation &location, const QString &path, const QString &message);

    const KindRegistry &m_kinds;
    WaitingReferences &m_waiting;
    const bool m_lateContent;
    QString m_rootName;
    QPointer<QObject> m_rootObject;
    QHash<QString, int> m_identifierUses;  ///< lower-cased identifier part -> uses in the whole definition
    std::vector<WaitingContent> m_waitingContent;
    std::vector<LoadError> m_errors;
    std::vector<QObject *> m_components;
    std::vector<PendingReference> m_references;
    QHash<QString, QObject *> m_byName;  ///< lower-cased component name -> component
};

} // namespace forms
