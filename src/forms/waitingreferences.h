#pragma once
// Links from a component of one top-level object to a component of another ("FDMParametro.ILGlyph")
// that wait until the target object exists, and the pass that completes them.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace forms {

struct WaitingReference {
    QPointer<QObject> holder;  ///< the component whose property is to be set
    QByteArray property;       ///< which property of the holder
    QString objectName;        ///< the top-level object named before the first dot
    QString componentPath;     ///< the rest, dotted
};

/// Lives on the main thread, like the components its links hold.
class WaitingReferences {
public:
    /// Finds an existing top-level object by name, regardless of letter case; null when none.
    using ObjectFinder = std::function<QObject *(const QString &name)>;

    void add(WaitingReference reference);
    /// One pass: a record whose object exists is completed (to the component, or to null when the
    /// path names nothing) and leaves; a record whose object is missing leaves if its holder's
    /// property already has a value, else it stays.
    void complete(const ObjectFinder &findObject);

    int count() const;
    std::vector<WaitingReference> records() const;

private:
    std::vector<WaitingReference> m_records;
};

/// Follows a dotted component path inside @p owner, comparing names regardless of letter case.
QObject *findComponent(QObject *owner, const QString &dottedPath);

/// Sets a component-pointer property; false when the component is not of the property's type.
bool writeReference(QObject *holder, const QByteArray &property, QObject *target);

} // namespace forms
