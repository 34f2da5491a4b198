/*
 * Holds component-pointer links whose target object does not exist yet, and sets them once it
 * does. complete() asks the caller's finder for each record's top-level object and resolves the
 * dotted rest with findComponent. It then writes the pointer through writeReference. Records whose
 * holder was destroyed are dropped, because their QPointer has turned null.
 */
#include "forms/waitingreferences.h"

#include <QMetaProperty>
#include <QObject>

namespace forms {
namespace {

QObject *findDescendant(QObject *owner, const QString &name)
{
    // A direct child wins over any deeper match; after that, deeper levels are searched child by
    // child, depth first.
    for (QObject *child : owner->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    for (QObject *child : owner->children()) {
        if (QObject *found = findDescendant(child, name))
            return found;
    }
    return nullptr;
}

bool propertyHasValue(QObject *holder, const QByteArray &property)
{
    const QVariant value = holder->property(property.constData());
    // A null pointer, or a value that is no QObject pointer, counts as empty.
    return value.isValid() && value.value<QObject *>() != nullptr;
}

} // namespace

void WaitingReferences::add(WaitingReference reference)
{
    m_records.push_back(std::move(reference));
}

void WaitingReferences::complete(const ObjectFinder &findObject)
{
    std::vector<WaitingReference> staying;
    for (WaitingReference &record : m_records) {
        if (!record.holder)
            continue;  // the holder is gone; nothing left to complete
        if (QObject *object = findObject(record.objectName)) {
            writeReference(record.holder, record.property, findComponent(object, record.componentPath));
        } else if (!propertyHasValue(record.holder, record.property)) {
            staying.push_back(std::move(record));
        }
    }
    m_records = std::move(staying);
}

int WaitingReferences::count() const
{
    return int(m_records.size());
}

std::vector<WaitingReference> WaitingReferences::records() const
{
    return m_records;
}

QObject *findComponent(QObject *owner, const QString &dottedPath)
{
    QObject *current = owner;
    for (const QString &name : dottedPath.split(u'.')) {
        // An empty segment, as in "A..B", or a step that finds nothing, yields null.
        if (!current || name.isEmpty())
            return nullptr;
        current = findDescendant(current, name);
    }
    return current;
}

bool writeReference(QObject *holder, const QByteArray &property, QObject *target)
{
    const QMetaObject *meta = holder->metaObject();
    const int index = meta->indexOfProperty(property.constData());
    if (index < 0)
        return false;
    const QMetaProperty metaProperty = meta->property(index);
    const QMetaObject *wanted = metaProperty.metaType().metaObject();
    // A null target passes, so that writing it clears the link; a non-null target must inherit the
    // property's pointer class.
    if (target && (!wanted || !target->metaObject()->inherits(wanted)))
        return false;
    return metaProperty.write(holder, QVariant(metaProperty.metaType(), &target));
}

} // namespace forms
