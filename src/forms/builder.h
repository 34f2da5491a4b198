#pragma once
// Builds the components of a top-level object from its definition, in two phases: create every
// component and apply its settings, then resolve references by name once the whole tree exists.

#include "forms/definition.h"

#include <QPointer>
#include <vector>

class QObject;

namespace forms {

class KindRegistry;
class WaitingReferences;

/// Components that need to finish once their settings, children and references are all in place.
class Loadable {
public:
    virtual ~Loadable() = default;
    virtual void loaded() = 0;
};

class Builder {
public:
    Builder(const KindRegistry &kinds, WaitingReferences &waiting);

    /// Applies @p root's settings to @p rootObject (already created by the caller) and builds its
    /// children under it. On failure errors() holds every problem found and the caller discards
    /// the object: nothing half-built is kept.
    bool build(const Node &root, QObject *rootObject);

    const std::vector<LoadError> &errors() const { return m_errors; }
    /// Components created by the last build, in stored order (the root first).
    const std::vector<QObject *> &components() const { return m_components; }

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
    void applySettings(const Node &node, QObject *object, const QString &path);
    void resolveReferences(const Node &root, QObject *rootObject);
    void error(const SourceLocation &location, const QString &path, const QString &message);

    const KindRegistry &m_kinds;
    WaitingReferences &m_waiting;
    std::vector<LoadError> m_errors;
    std::vector<QObject *> m_components;
    std::vector<PendingReference> m_references;
    QHash<QString, QObject *> m_byName;  ///< lower-cased component name -> component
};

} // namespace forms
