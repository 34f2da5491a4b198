#include "forms/builder.h"

#include "forms/accessibility.h"
#include "forms/checkedsettings.h"
#include "forms/control.h"
#include "forms/kindregistry.h"
#include "forms/values.h"
#include "forms/waitingreferences.h"

#include <QMetaProperty>
#include <QWidget>

namespace forms {

Builder::Builder(const KindRegistry &kinds, WaitingReferences &waiting) : m_kinds(kinds), m_waiting(waiting) {}

void Builder::error(const SourceLocation &location, const QString &path, const QString &message)
{
    m_errors.push_back({location, path, message});
}

bool Builder::build(const Node &root, QObject *rootObject)
{
    m_errors.clear();
    m_components.clear();
    m_references.clear();
    m_byName.clear();

    QHash<QString, QString> names;
    for (const Node &child : root.children)
        validate(child, root.name + u'.' + child.name, names);
    if (!m_errors.empty())
        return false;

    rootObject->setObjectName(root.name);
    m_components.push_back(rootObject);
    applySettings(root, rootObject, root.name);
    buildChildren(root, rootObject, root.name);
    if (!m_errors.empty())
        return false;
    resolveReferences(root, rootObject);
    if (!m_errors.empty())
        return false;
    // Children finish before their containers, as the stored order is read depth first.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
        if (auto *loadable = dynamic_cast<Loadable *>(*it))
            loadable->loaded();
    if (auto *widget = qobject_cast<QWidget *>(rootObject))
        nameWhenAssistiveToolsAsk(widget);
    return true;
}

bool Builder::validate(const Node &node, const QString &path, QHash<QString, QString> &names)
{
    if (!m_kinds.contains(node.kind))
        error(node.location, path, QStringLiteral("unknown kind %1").arg(node.kind));
    const QString key = node.name.toLower();
    if (names.contains(key))
        error(node.location, path, QStringLiteral("the name %1 is already used by %2").arg(node.name, names.value(key)));
    names.insert(key, path);
    for (const Node &child : node.children)
        validate(child, path + u'.' + child.name, names);
    return m_errors.empty();
}

void Builder::buildChildren(const Node &node, QObject *object, const QString &path)
{
    std::vector<QWidget *> nonWindowed;
    for (const Node &childNode : node.children) {
        const QString childPath = path + u'.' + childNode.name;
        QObject *child = m_kinds.create(childNode.kind, object);
        if (!child) {
            error(childNode.location, childPath,
                  QStringLiteral("a %1 cannot be placed in %2").arg(childNode.kind, node.name));
            continue;
        }
        child->setObjectName(childNode.name);
        m_byName.insert(childNode.name.toLower(), child);
        m_components.push_back(child);
        applySettings(childNode, child, childPath);
        buildChildren(childNode, child, childPath);
        if (Control *control = Control::of(child); control && !control->isWindowed())
            nonWindowed.push_back(control->widget());
    }
    // Non-windowed controls are drawn on their container's surface, beneath its windowed children.
    for (auto it = nonWindowed.rbegin(); it != nonWindowed.rend(); ++it)
        (*it)->lower();
}

void Builder::applySettings(const Node &node, QObject *object, const QString &path)
{
    Control *control = Control::of(object);
    const QMetaObject *meta = object->metaObject();
    for (const Property &property : node.properties) {
        QString problem;
        if (control && control->applyCommonSetting(property, &problem)) {
            if (!problem.isEmpty())
                error(property.value.location, path, property.name + QStringLiteral(": ") + problem);
            continue;
        }
        // Stored settings are capitalised; Qt's own lower-case properties are not settings.
        const int index = property.name.front().isUpper() ? meta->indexOfProperty(property.name.toLatin1().constData()) : -1;
        if (index < 0 || !meta->property(index).isWritable()) {
            error(property.location, path, QStringLiteral("%1 has no setting %2").arg(node.kind, property.name));
            continue;
        }
        const QMetaProperty metaProperty = meta->property(index);
        if (metaProperty.metaType().flags() & QMetaType::PointerToQObject) {
            if (property.value.type != Value::Type::Identifier)
                error(property.value.location, path,
                      property.name + QStringLiteral(": expected a component name, found ") + property.value.describe());
            else
                m_references.push_back({object, property.name.toLatin1(), property.value.text, property.value.location, path});
            continue;
        }
        const std::optional<QVariant> converted = toVariant(property.value, metaProperty, &problem);
        if (!converted) {
            error(property.value.location, path, property.name + QStringLiteral(": ") + problem);
            continue;
        }
        if (!metaProperty.write(object, *converted))
            error(property.value.location, path, QStringLiteral("%1 does not take this value").arg(property.name));
        else if (const auto *checked = dynamic_cast<const CheckedSettings *>(object))
            if (const QString checkProblem = checked->settingProblem(property.name); !checkProblem.isEmpty())
                error(property.value.location, path, property.name + QStringLiteral(": ") + checkProblem);
    }
}

void Builder::resolveReferences(const Node &root, QObject *rootObject)
{
    for (const PendingReference &reference : m_references) {
        const qsizetype dot = reference.target.indexOf(u'.');
        const QString head = dot < 0 ? reference.target : reference.target.left(dot);
        QObject *target = nullptr;
        if (head.compare(root.name, Qt::CaseInsensitive) == 0 && dot >= 0) {
            target = findComponent(rootObject, reference.target.mid(dot + 1));
        } else if (QObject *first = m_byName.value(head.toLower())) {
            target = dot < 0 ? first : findComponent(first, reference.target.mid(dot + 1));
        } else if (dot >= 0) {
            // Another top-level object: the link waits until that object has been loaded.
            m_waiting.add({reference.holder, reference.property, head, reference.target.mid(dot + 1)});
            continue;
        }
        if (!target) {
            error(reference.location, reference.path, QStringLiteral("%1 names no component").arg(reference.target));
            continue;
        }
        if (!writeReference(reference.holder, reference.property, target))
            error(reference.location, reference.path,
                  QStringLiteral("%1 cannot take %2").arg(QString::fromLatin1(reference.property), reference.target));
    }
}

} // namespace forms
