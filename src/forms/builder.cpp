/*
 * Turns a parsed definition tree into live objects under a root object, and keeps what it learned
 * for later calls. build first checks the whole tree: every kind must be known and every name
 * unique in any letter case. It then creates components depth first, applies each node's settings,
 * queues settings that name other components and resolves them once all components exist, and
 * finally lets each Loadable finish, children before containers. With late content, containers
 * that allow it keep their children unbuilt in m_waitingContent; buildContent builds such a
 * container later, using m_byName from earlier calls, and removes what it made on error. Errors
 * are collected rather than stopping at the first one.
 */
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

namespace {

void countIdentifierUses(const Value &value, QHash<QString, int> &uses)
{
    // Each dotted part counts once, in lower case: "Form1.Edit1" adds one to form1 and one to
    // edit1.
    if (value.type == Value::Type::Identifier)
        for (const QStringView part : QStringView(value.text).tokenize(u'.'))
            ++uses[part.toString().toLower()];
    for (const Value &item : value.list)
        countIdentifierUses(item, uses);
    for (const std::vector<Property> &item : value.items)
        for (const Property &property : item)
            countIdentifierUses(property.value, uses);
}

/// Every identifier the settings of @p node and the components below it use, by dotted part: a
/// reference names a component by one of them.
void countIdentifierUses(const Node &node, QHash<QString, int> &uses)
{
    for (const Property &property : node.properties)
        countIdentifierUses(property.value, uses);
    for (const Node &child : node.children)
        countIdentifierUses(child, uses);
}

// Collects the lower-case names of all descendants, but not the node's own name.
void collectNames(const Node &node, QStringList &names)
{
    for (const Node &child : node.children) {
        names.append(child.name.toLower());
        collectNames(child, names);
    }
}

} // namespace

Builder::Builder(const KindRegistry &kinds, WaitingReferences &waiting, bool lateContent)
    : m_kinds(kinds), m_waiting(waiting), m_lateContent(lateContent)
{
}

void Builder::error(const SourceLocation &location, const QString &path, const QString &message)
{
    m_errors.push_back({location, path, message});
}

void Builder::restart()
{
    // Clears the state of one pass; m_byName and m_identifierUses stay, because buildContent
    // relies on the names and counts from build.
    m_errors.clear();
    m_components.clear();
    m_references.clear();
    m_waitingContent.clear();
}

bool Builder::build(const Node &root, QObject *rootObject)
{
    restart();
    // A full build forgets the names of any earlier tree.
    m_byName.clear();
    m_identifierUses.clear();

    QHash<QString, QString> names;
    // Every descendant is validated before anything is created. The root's own name is not entered
    // into names.
    for (const Node &child : root.children)
        validate(child, root.name + u'.' + child.name, names);
    if (!m_errors.empty())
        return false;

    m_rootName = root.name;
    m_rootObject = rootObject;
    // The counts are needed only in late mode, where namedFromOutside reads them.
    if (m_lateContent)
        countIdentifierUses(root, m_identifierUses);
    rootObject->setObjectName(root.name);
    // The root is first in m_components, so it is the last to finish loading.
    m_components.push_back(rootObject);
    applySettings(root, rootObject, root.name);
    buildChildren(root, rootObject, root.name);
    if (!m_errors.empty())
        return false;
    // References are resolved only after the whole tree is built, because a target may be created
    // after the component that names it.
    resolveReferences();
    if (!m_errors.empty())
        return false;
    finishLoading(qobject_cast<QWidget *>(rootObject));
    return true;
}

bool Builder::buildContent(const Node &node, QObject *container, const QString &path)
{
    restart();
    buildChildren(node, container, path);
    if (m_errors.empty())
        resolveReferences();
    if (!m_errors.empty()) {
        // Nothing half-built stays: the new children go, and with them everything below them.
        std::vector<QObject *> children;
        // Rollback: only the container's direct new children are deleted, and Qt deletes their
        // descendants with them, but every new name is removed from m_byName.
        for (QObject *component : m_components) {
            m_byName.remove(component->objectName().toLower());
            if (component->parent() == container)
                children.push_back(component);
        }
        qDeleteAll(children);
        m_components.clear();
        m_waitingContent.clear();
        return false;
    }
    finishLoading(qobject_cast<QWidget *>(container));
    return true;
}

void Builder::finishLoading(QWidget *namingRoot)
{
    // Children finish before their containers, as the stored order is read depth first.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
        if (auto *loadable = dynamic_cast<Loadable *>(*it))
            loadable->loaded();
    // Only a widget root is named for assistive tools.
    if (namingRoot)
        nameWhenAssistiveToolsAsk(namingRoot);
}

bool Builder::validate(const Node &node, const QString &path, QHash<QString, QString> &names)
{
    // Checking goes on after an error, so every problem in the tree is reported. A duplicate's
    // message names the path that used the name first.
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

QObject *Builder::createChild(const Node &childNode, QObject *parent, const Node &parentNode, const QString &childPath)
{
    // A null result means this kind cannot be placed in this parent.
    QObject *child = m_kinds.create(childNode.kind, parent);
    if (!child) {
        error(childNode.location, childPath, QStringLiteral("a %1 cannot be placed in %2").arg(childNode.kind, parentNode.name));
        return nullptr;
    }
    child->setObjectName(childNode.name);
    // The name is registered in lower case, so references may name the component in any letter
    // case.
    m_byName.insert(childNode.name.toLower(), child);
    applySettings(childNode, child, childPath);
    // settingsApplied runs after all of the node's settings, before its children exist.
    if (Control *control = Control::of(child))
        control->settingsApplied();
    return child;
}

void Builder::buildChildren(const Node &node, QObject *object, const QString &path)
{
    auto childPath = [&](const Node &childNode) { return path + u'.' + childNode.name; };
    // Non-visual components are made first: what the skin manager selects is then in place before any
    // control beside it exists, so every control is polished once, in the style it is shown with.
    std::vector<QObject *> early(node.children.size(), nullptr);
    // First pass: only non-visual children are created.
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node &childNode = node.children[i];
        if (m_kinds.isVisual(childNode.kind))
            continue;
        early[i] = createChild(childNode, object, node, childPath(childNode));
        // A non-visual component acts on its settings only while the build has no errors.
        if (auto *acting = dynamic_cast<ActsOnSettings *>(early[i]); acting && m_errors.empty())
            acting->settingsApplied();
    }
    std::vector<QWidget *> nonWindowed;
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node &childNode = node.children[i];
        const QString pathOfChild = childPath(childNode);
        // Second pass: visual children are created and non-visual ones are reused, so m_components
        // follows definition order, not creation order. A child that failed to be created is
        // skipped.
        QObject *child = m_kinds.isVisual(childNode.kind) ? createChild(childNode, object, node, pathOfChild) : early[i];
        if (!child)
            continue;
        m_components.push_back(child);
        if (contentWaits(node, childNode, child))
            m_waitingContent.push_back({child, &childNode, pathOfChild});
        else
            buildChildren(childNode, child, pathOfChild);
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
        // Common settings are tried first; when one is taken, any problem it reports is recorded
        // and the meta properties are not consulted.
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
        // A setting that holds a component must be an identifier; it is written later by
        // resolveReferences.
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
        // After a successful write, an object that checks its settings may still reject the value.
        if (!metaProperty.write(object, *converted))
            error(property.value.location, path, QStringLiteral("%1 does not take this value").arg(property.name));
        else if (const auto *checked = dynamic_cast<const CheckedSettings *>(object))
            if (const QString checkProblem = checked->settingProblem(property.name); !checkProblem.isEmpty())
                error(property.value.location, path, property.name + QStringLiteral(": ") + checkProblem);
    }
}

bool Builder::contentWaits(const Node &holder, const Node &node, QObject *object) const
{
    // Content waits only in late mode, for a node with children, when the object agrees and no
    // outside reference names a component inside it.
    if (!m_lateContent || node.children.empty())
        return false;
    const auto *late = dynamic_cast<const LateContent *>(object);
    return late && late->contentCanWait(holder, node) && !namedFromOutside(node);
}

bool Builder::namedFromOutside(const Node &node) const
{
    // A component that a reference from elsewhere names must exist when that reference is resolved.
    QStringList names;
    collectNames(node, names);
    QHash<QString, int> inside;
    for (const Node &child : node.children)
        countIdentifierUses(child, inside);
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &name) { return m_identifierUses.value(name) > inside.value(name); });
}

void Builder::resolveReferences()
{
    for (const PendingReference &reference : m_references) {
        // Targets resolve in this order: "Root.X" is searched under the root object, a known head
        // is looked up in m_byName and searched below it, an unknown head with a dot is left
        // waiting, and anything else is an error.
        const qsizetype dot = reference.target.indexOf(u'.');
        const QString head = dot < 0 ? reference.target : reference.target.left(dot);
        QObject *target = nullptr;
        if (head.compare(m_rootName, Qt::CaseInsensitive) == 0 && dot >= 0) {
            target = findComponent(m_rootObject, reference.target.mid(dot + 1));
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
