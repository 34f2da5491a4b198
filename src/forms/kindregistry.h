#pragma once
// Maps kind names of the definitions to factories of the classes that realise them.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace forms {

class KindRegistry {
public:
    /// Creates a component owned by @p parent (a QWidget for visual kinds).
    using Factory = std::function<QObject *(QObject *parent)>;

    void add(const QString &kind, Factory factory);
    bool contains(const QString &kind) const { return m_factories.contains(kind); }
    /// Null when the kind is unknown or cannot live under @p parent.
    QObject *create(const QString &kind, QObject *parent) const;

    /// Registers @p Kind under its class name (without namespace), constructed from its parent and
    /// @p arguments. Visual kinds (widgets) live only under a widget or as top-level windows.
    template <typename Kind, typename... Arguments>
    void add(Arguments... arguments)
    {
        // Without its own meta-object the class would be registered under its base's name.
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Kind>::Value, "a kind needs the Q_OBJECT macro");
        using Parent = std::conditional_t<std::is_base_of_v<QWidget, Kind>, QWidget, QObject>;
        add(unqualifiedName(Kind::staticMetaObject), [arguments...](QObject *parent) -> QObject * {
            auto *typed = qobject_cast<Parent *>(parent);
            return typed || !parent ? new Kind(typed, arguments...) : nullptr;
        });
    }

private:
    static QString unqualifiedName(const QMetaObject &meta);

    QHash<QString, Factory> m_factories;
};

} // namespace forms
