#pragma once
// Maps kind names of the definitions to factories of the classes that realise them.

#include <QHash>
#include <QString>
#include <functional>

class QObject;

namespace forms {

class KindRegistry {
public:
    /// Creates a component owned by @p parent (a QWidget for visual kinds).
    using Factory = std::function<QObject *(QObject *parent)>;

    void add(const QString &kind, Factory factory);
    bool contains(const QString &kind) const { return m_factories.contains(kind); }
    /// Null when the kind is unknown or cannot live under @p parent.
    QObject *create(const QString &kind, QObject *parent) const;

    /// Registers the usual factory for a QObject class constructed from its parent.
    template <typename Kind, typename Parent = QObject>
    void add(const QString &kind)
    {
        add(kind, [](QObject *parent) -> QObject * {
            auto *typed = qobject_cast<Parent *>(parent);
            return typed || !parent ? new Kind(typed) : nullptr;
        });
    }

private:
    QHash<QString, Factory> m_factories;
};

} // namespace forms
