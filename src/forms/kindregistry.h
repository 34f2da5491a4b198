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
    /// Whether a kind's components are controls (widgets) or non-visual components.
    enum class Placement { Control, NonVisual };

    void add(const QString &kind, Factory factory, Placement placement);
    bool contains(const QString &kind) const { return m_kinds.contains(kind); }
    /// False for unknown kinds.
    bool isVisual(const QString &kind) const;
    /// Null when the kind is unknown or cannot live under @p parent.
    QObject *create(const QString &kind, QObject *parent) const;

    /// Registers @p Kind under its class name (without namespace), constructed from its parent and
    /// @p arguments. Visual kinds (widgets) live only under a widget or as top-level windows.
    template <typename Kind, typename... Arguments>
    void add(Arguments... arguments)
    {
        // Without its own meta-object the class would be registered under its base's name.
        static_assert(QtPrivate::HasQ_OBJECT_Macro<Kind>::Value, "a kind needs the Q_OBJECT macro");
        constexpr bool visual = std::is_base_of_v<QWidget, Kind>;
        using Parent = std::conditional_t<visual, QWidget, QObject>;
        add(
            unqualifiedName(Kind::staticMetaObject),
            [arguments...](QObject *parent) -> QObject * {
                auto *typed = qobject_cast<Parent *>(parent);
                return typed || !parent ? new Kind(typed, arguments...) : nullptr;
            },
            visual ? Placement::Control : Placement::NonVisual);
    }

private:
    static QString unqualifiedName(const QMetaObject &meta);

    struct Registered {
        Factory factory;
        Placement placement;
    };
    QHash<QString, Registered> m_kinds;
};

} // namespace forms
