#pragma once
// The stored definition model: a tree of named components, each with a kind and its settings, as read
// from the definition text format (see reader.h). Plain data, no Qt widgets.

#include <QString>
#include <QRgb>
#include <vector>

namespace forms {

struct SourceLocation {
    QString file;
    int line = 0;
    int column = 0;

    QString toString() const;
};

struct Property;

/// One stored value. Lists come from "a, b, c" or "(a, b)"; item blocks from "< item ... end ... >".
struct Value {
    enum class Type { String, Integer, Number, Boolean, Identifier, Colour, List, Items };

    Type type = Type::String;
    QString text;                               ///< String and Identifier
    qint64 integer = 0;                         ///< Integer
    double number = 0;                          ///< Number (and Integer, widened)
    bool boolean = false;                       ///< Boolean
    QRgb colour = 0;                            ///< Colour, #RRGGBB
    std::vector<Value> list;                    ///< List
    std::vector<std::vector<Property>> items;   ///< Items: one property list per item
    SourceLocation location;

    bool isNumeric() const { return type == Type::Integer || type == Type::Number; }
    QString describe() const;                   ///< For error messages: "a string", "an identifier" ...
};

struct Property {
    QString name;
    Value value;
    SourceLocation location;
};

struct Node {
    QString name;
    QString kind;
    std::vector<Property> properties;
    std::vector<Node> children;
    SourceLocation location;

    const Property *find(const QString &propertyName) const;
    /// Counts this node and every node below it.
    int componentCount() const;
};

struct LoadError {
    SourceLocation location;
    QString componentPath;  ///< dotted path of the component concerned, empty for syntax errors
    QString message;

    QString toString() const;
};

} // namespace forms
