/*
 * Text helpers for the definition model used in error messages, plus a lookup of a property by
 * name and a recursive count of components.
 */
#include "forms/definition.h"

namespace forms {

QString SourceLocation::toString() const
{
    // Formats the location as file:line:column.
    return QStringLiteral("%1:%2:%3").arg(file).arg(line).arg(column);
}

QString Value::describe() const
{
    switch (type) {
    case Type::String: return QStringLiteral("a string");
    case Type::Integer: return QStringLiteral("an integer");
    case Type::Number: return QStringLiteral("a number");
    case Type::Boolean: return QStringLiteral("a boolean");
    case Type::Identifier: return QStringLiteral("the identifier %1").arg(text);
    case Type::Colour: return QStringLiteral("a colour");
    case Type::List: return QStringLiteral("a list");
    case Type::Items: return QStringLiteral("an item block");
    }
    // Reached only for a type value outside the enum.
    return {};
}

const Property *Node::find(const QString &propertyName) const
{
    // A linear search that returns the first property with the name, so the earlier of duplicate
    // names wins; null when there is none.
    for (const Property &p : properties)
        if (p.name == propertyName)
            return &p;
    return nullptr;
}

int Node::componentCount() const
{
    // Starts at one for this node, so a node with two leaf children counts 3.
    int count = 1;
    for (const Node &child : children)
        count += child.componentCount();
    return count;
}

QString LoadError::toString() const
{
    QString text = location.toString() + QStringLiteral(": ");
    // The component path is left out when empty, as it is for syntax errors.
    if (!componentPath.isEmpty())
        text += componentPath + QStringLiteral(": ");
    return text + message;
}

} // namespace forms
