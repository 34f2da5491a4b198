/*
 * Converts parsed definition values into the Qt types that component properties take. Each toX
 * helper checks the Value's type tag, then either returns the converted value or leaves a message
 * in *error and returns nullopt. toVariant chooses the helper for a property by whether it is an
 * enum, or else by its metatype id through kStorableTypes. asVariant wraps each helper so that all
 * of them share one signature. Fonts go through makeFont and pointsToPixels, and colour
 * identifiers go through systemColour.
 */
#include "forms/values.h"

#include <QHash>
#include <cmath>

namespace forms {
namespace {

QString expected(const char *what, const Value &value)
{
    // Each mismatch message shows what was wanted next to what the value actually held.
    return QStringLiteral("expected %1, found %2").arg(QLatin1String(what), value.describe());
}

/// A scalar (not a list or an item block) as a plain QVariant, for item settings.
QVariant scalarVariant(const Value &value)
{
    switch (value.type) {
    case Value::Type::String:
    case Value::Type::Identifier: return value.text;
    case Value::Type::Integer: return qlonglong(value.integer);
    case Value::Type::Number: return value.number;
    case Value::Type::Boolean: return value.boolean;
    case Value::Type::Colour: return QColor::fromRgb(value.colour);
    // Lists recurse, so nested lists keep their shape; an item block found inside a list becomes
    // an invalid QVariant.
    case Value::Type::List: {
        QVariantList list;
        for (const Value &v : value.list)
            list.append(scalarVariant(v));
        return list;
    }
    case Value::Type::Items: break;
    }
    return {};
}

} // namespace

std::optional<int> toInt(const Value &value, QString *error)
{
    // The range check stops a wide stored integer from being truncated: 3000000000 fails here
    // instead of wrapping to a negative int.
    if (value.type != Value::Type::Integer || value.integer < INT_MIN || value.integer > INT_MAX) {
        *error = expected("an integer", value);
        return std::nullopt;
    }
    return int(value.integer);
}

std::optional<bool> toBool(const Value &value, QString *error)
{
    if (value.type != Value::Type::Boolean) {
        *error = expected("true or false", value);
        return std::nullopt;
    }
    return value.boolean;
}

std::optional<QString> toText(const Value &value, QString *error)
{
    if (value.type != Value::Type::String) {
        *error = expected("a string", value);
        return std::nullopt;
    }
    return value.text;
}

std::optional<QColor> toColour(const Value &value, QString *error)
{
    if (value.type == Value::Type::Colour)
        return QColor::fromRgb(value.colour);
    // Identifiers are looked up as system colour names; an unknown one gets its own message naming
    // it, not the generic mismatch.
    if (value.type == Value::Type::Identifier) {
        const QColor colour = systemColour(value.text);
        if (colour.isValid())
            return colour;
        *error = QStringLiteral("unknown colour %1").arg(value.text);
        return std::nullopt;
    }
    *error = expected("a colour", value);
    return std::nullopt;
}

std::optional<QFont> makeFont(const QString &family, double points, const QStringList &styles, QString *error)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    // Style words match with exact case, and one unknown word fails the whole font instead of
    // being ignored.
    for (const QString &style : styles) {
        if (style == QLatin1String("Bold"))
            font.setBold(true);
        else if (style == QLatin1String("Italic"))
            font.setItalic(true);
        else if (style == QLatin1String("Underline"))
            font.setUnderline(true);
        else {
            *error = QStringLiteral("unknown font style %1").arg(style);
            return std::nullopt;
        }
    }
    return font;
}

std::optional<QFont> toFont(const Value &value, QString *error)
{
    const std::vector<Value> &parts = value.list;
    // The family must be a string and the size must pass isNumeric; a non-list, or a list with
    // fewer than two parts, gets one message showing the expected form.
    if (value.type != Value::Type::List || parts.size() < 2 || parts[0].type != Value::Type::String
        || !parts[1].isNumeric()) {
        *error = QStringLiteral("expected a font: \"Family\", points[, Bold][, Italic][, Underline]");
        return std::nullopt;
    }
    QStringList styles;
    // Styles start at the third part, and each must be an identifier, so a quoted "Bold" is
    // refused before makeFont sees it.
    for (size_t i = 2; i < parts.size(); ++i) {
        if (parts[i].type != Value::Type::Identifier) {
            *error = QStringLiteral("unknown font style %1").arg(parts[i].describe());
            return std::nullopt;
        }
        styles.append(parts[i].text);
    }
    return makeFont(parts[0].text, parts[1].number, styles, error);
}

std::optional<QStringList> toTextList(const Value &value, QString *error)
{
    // A lone string counts as a one-element list, so "A" and "A", "B" are both accepted.
    if (value.type == Value::Type::String)
        return QStringList{value.text};
    QStringList texts;
    if (value.type == Value::Type::List) {
        for (const Value &item : value.list) {
            if (item.type != Value::Type::String)
                break;
            texts.append(item.text);
        }
        // The loop stops at the first non-string, so the sizes differ exactly when some element
        // was not a string. An empty list passes as an empty QStringList.
        if (texts.size() == int(value.list.size()))
            return texts;
    }
    *error = expected("a list of strings", value);
    return std::nullopt;
}

std::optional<int> toEnum(const Value &value, const QMetaEnum &enumeration, QString *error)
{
    auto keyValue = [&](const Value &key) -> std::optional<int> {
        bool ok = false;
        // A non-identifier leaves ok false, so it gets the same message as an unknown key, which
        // lists every key of the enumeration; keyToValue matches keys with exact case.
        const int result = key.type == Value::Type::Identifier
                               ? enumeration.keyToValue(key.text.toLatin1().constData(), &ok)
                               : 0;
        if (!ok) {
            QStringList keys;
            for (int i = 0; i < enumeration.keyCount(); ++i)
                keys.append(QLatin1String(enumeration.key(i)));
            *error = QStringLiteral("expected one of %1, found %2").arg(keys.join(QStringLiteral(", ")), key.describe());
            return std::nullopt;
        }
        return result;
    };
    // A single identifier is accepted even for flags, but a list is accepted only for flags. For
    // flags, keys are ORed: keys worth 1 and 4 give 5, and one unknown key fails the whole list.
    if (!enumeration.isFlag() || value.type != Value::Type::List)
        return keyValue(value);
    int flags = 0;
    for (const Value &key : value.list) {
        const std::optional<int> flag = keyValue(key);
        if (!flag)
            return std::nullopt;
        flags |= *flag;
    }
    return flags;
}

namespace {

std::optional<double> toNumber(const Value &value, QString *error)
{
    if (!value.isNumeric()) {
        *error = expected("a number", value);
        return std::nullopt;
    }
    return value.number;
}

std::optional<QDate> toDate(const Value &value, QString *error)
{
    const auto text = toText(value, error);
    if (!text)
        return std::nullopt;
    // A string that is well formed but names an impossible day also yields an invalid date, and so
    // gets the same message.
    const QDate date = QDate::fromString(*text, Qt::ISODate);
    if (!date.isValid()) {
        *error = QStringLiteral("expected a date as \"yyyy-mm-dd\", found \"%1\"").arg(*text);
        return std::nullopt;
    }
    return date;
}

/// Each item as a map of its settings' plain values; the kind reads them (see itemsettings.h).
std::optional<QVariantList> toItemBlock(const Value &value, QString *error)
{
    if (value.type != Value::Type::Items) {
        *error = expected("an item block", value);
        return std::nullopt;
    }
    QVariantList items;
    // Item order is kept; within one item, a repeated setting name replaces the earlier value in
    // the map.
    for (const std::vector<Property> &item : value.items) {
        QVariantMap settings;
        for (const Property &setting : item)
            settings.insert(setting.name, scalarVariant(setting.value));
        items.append(settings);
    }
    return items;
}

using ToVariant = std::optional<QVariant> (*)(const Value &value, QString *error);

// Adapts a typed converter to ToVariant so that the table can hold all of them; Convert's result
// type decides what the QVariant holds.
template <auto Convert>
std::optional<QVariant> asVariant(const Value &value, QString *error)
{
    if (const auto converted = Convert(value, error))
        return QVariant::fromValue(*converted);
    return std::nullopt;
}

/// The property types a definition can store, and how each is read.
constexpr std::pair<int, ToVariant> kStorableTypes[]{
    {QMetaType::Int, asVariant<toInt>},
    {QMetaType::Double, asVariant<toNumber>},
    {QMetaType::Bool, asVariant<toBool>},
    {QMetaType::QString, asVariant<toText>},
    {QMetaType::QColor, asVariant<toColour>},
    {QMetaType::QFont, asVariant<toFont>},
    {QMetaType::QDate, asVariant<toDate>},
    {QMetaType::QStringList, asVariant<toTextList>},
    {QMetaType::QVariantList, asVariant<toItemBlock>},
};

} // namespace

std::optional<QVariant> toVariant(const Value &value, const QMetaProperty &property, QString *error)
{
    // Enums are handled first because an enum property's metatype is none of the table's types;
    // the key comes back as a plain int.
    if (property.isEnumType()) {
        const std::optional<int> key = toEnum(value, property.enumerator(), error);
        return key ? std::optional<QVariant>(*key) : std::nullopt;
    }
    const int type = property.metaType().id();
    // A property type missing from the nine listed fails and names its type, instead of being
    // guessed.
    for (const auto &[storable, convert] : kStorableTypes)
        if (storable == type)
            return convert(value, error);
    *error = QStringLiteral("property type %1 cannot be stored").arg(QLatin1String(property.typeName()));
    return std::nullopt;
}

int pointsToPixels(double points)
{
    // 10 points is 13.33 pixels and rounds to 13; 9 points is exactly 12.
    return int(std::lround(points * 96.0 / 72.0));
}

QColor systemColour(const QString &name)
{
    // The classic desktop defaults: the window is laid out for them, whatever the platform's theme.
    static const QHash<QString, QColor> colours{
        {QStringLiteral("ButtonFace"), QColor(0xF0, 0xF0, 0xF0)},
        {QStringLiteral("Window"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("WindowText"), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("ButtonText"), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("ButtonShadow"), QColor(0xA0, 0xA0, 0xA0)},
        {QStringLiteral("ButtonHighlight"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("Highlight"), QColor(0x00, 0x78, 0xD7)},
        {QStringLiteral("HighlightText"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("GrayText"), QColor(0x6D, 0x6D, 0x6D)},
        {QStringLiteral("InfoBackground"), QColor(0xFF, 0xFF, 0xE1)},
        {QStringLiteral("White"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("Black"), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("Blue"), QColor(0x00, 0x00, 0xFF)},
        {QStringLiteral("Navy"), QColor(0x00, 0x00, 0x80)},
        {QStringLiteral("Red"), QColor(0xFF, 0x00, 0x00)},
        {QStringLiteral("Maroon"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("Green"), QColor(0x00, 0x80, 0x00)},
        {QStringLiteral("Lime"), QColor(0x00, 0xFF, 0x00)},
        {QStringLiteral("Yellow"), QColor(0xFF, 0xFF, 0x00)},
        {QStringLiteral("Gray"), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral("Silver"), QColor(0xC0, 0xC0, 0xC0)},
        {QStringLiteral("Teal"), QColor(0x00, 0x80, 0x80)},
        {QStringLiteral("Purple"), QColor(0x80, 0x00, 0x80)},
        {QStringLiteral("Olive"), QColor(0x80, 0x80, 0x00)},
        {QStringLiteral("Aqua"), QColor(0x00, 0xFF, 0xFF)},
        {QStringLiteral("Fuchsia"), QColor(0xFF, 0x00, 0xFF)},
    };
    // An unknown name, or one with different letter case, yields an invalid QColor, which toColour
    // reports as an unknown colour.
    return colours.value(name);
}

} // namespace forms
