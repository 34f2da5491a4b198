/*
 * Reads one item's settings from a map. Each setting is checked by its stored variant type, and
 * each failure is appended as a worded problem ("item N: Name: message") to a list that the caller
 * owns; nothing throws. Every typed reader goes through value, which records the name as taken.
 * finish, run after all readings, can then report the settings no reader asked for. Integers are
 * expected as qlonglong and decimals as double.
 */
#include "forms/itemsettings.h"

#include "forms/values.h"

namespace forms {

ItemSettings::ItemSettings(const QVariant &item, int index, QStringList &problems)
    : m_settings(item.toMap()), m_index(index), m_problems(problems)
{
}

QVariant ItemSettings::value(const QString &name)
{
    // The name is recorded even when the setting is missing, so finish sees every name that was
    // asked for. has records nothing.
    m_taken.append(name);
    return m_settings.value(name);
}

QString ItemSettings::toText(const QString &name, bool required)
{
    const QVariant stored = value(name);
    // Only a stored string counts as text. Another type is reported, not converted.
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    if (stored.isValid())
        problem(name, QStringLiteral("expected a text"));
    else if (required)
        problem(name, QStringLiteral("missing"));
    return {};
}

std::optional<int> ItemSettings::choice(const QString &name, const QMetaEnum &keys)
{
    const QString word = toText(name);
    // A missing or non-text setting was already reported by toText, so no second problem is added.
    // An explicitly empty text returns nullopt with no problem.
    if (word.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int key = keys.keyToValue(word.toLatin1().constData(), &ok);
    if (ok)
        return key;
    // The message lists every key, with "or" before the last. Example: keys Png, Bitmap and Icon
    // with the word Jpeg give "expected Png, Bitmap or Icon, found Jpeg".
    QStringList names;
    for (int i = 0; i < keys.keyCount(); ++i)
        names.append(QLatin1String(keys.key(i)));
    const QString last = names.takeLast();
    problem(name, QStringLiteral("expected %1 or %2, found %3").arg(names.join(QStringLiteral(", ")), last, word));
    return std::nullopt;
}

int ItemSettings::toInt(const QString &name, int otherwise)
{
    const QVariant stored = value(name);
    if (!stored.isValid())
        return otherwise;
    // Only a qlonglong within int's range is accepted. A double such as 3.0, or 3000000000, is
    // reported and otherwise is returned.
    if (stored.typeId() != QMetaType::LongLong || stored.toLongLong() < INT_MIN || stored.toLongLong() > INT_MAX) {
        problem(name, QStringLiteral("expected an integer"));
        return otherwise;
    }
    return stored.toInt();
}

double ItemSettings::toNumber(const QString &name, double otherwise)
{
    const QVariant stored = value(name);
    if (!stored.isValid())
        return otherwise;
    // Integers are widened to double, so both 2 and 2.5 pass.
    if (stored.typeId() != QMetaType::LongLong && stored.typeId() != QMetaType::Double) {
        problem(name, QStringLiteral("expected a number"));
        return otherwise;
    }
    return stored.toDouble();
}

bool ItemSettings::toBool(const QString &name, bool otherwise)
{
    const QVariant stored = value(name);
    if (!stored.isValid())
        return otherwise;
    if (stored.typeId() != QMetaType::Bool) {
        problem(name, QStringLiteral("expected true or false"));
        return otherwise;
    }
    return stored.toBool();
}

QColor ItemSettings::toColour(const QString &name)
{
    const QVariant stored = value(name);
    // A missing colour is not a problem; the invalid colour tells the caller that none was given.
    if (!stored.isValid())
        return {};
    // A string is resolved by systemColour. Any other stored type gives an invalid colour, and so
    // the problem below.
    const QColor colour = stored.typeId() == QMetaType::QColor    ? stored.value<QColor>()
                          : stored.typeId() == QMetaType::QString ? systemColour(stored.toString())
                                                                  : QColor();
    if (!colour.isValid())
        problem(name, QStringLiteral("expected a colour"));
    return colour;
}

std::optional<QFont> ItemSettings::toFont(const QString &name)
{
    const QVariant stored = value(name);
    if (!stored.isValid())
        return std::nullopt;
    const QVariantList parts = stored.toList();
    // The value must be a list: a string family first, then an integer or decimal size. Example:
    // "Arial", 10, Bold gives family Arial, 10 points and the styles [Bold].
    const bool shaped = stored.typeId() == QMetaType::QVariantList && parts.size() >= 2
                        && parts[0].typeId() == QMetaType::QString
                        && (parts[1].typeId() == QMetaType::LongLong || parts[1].typeId() == QMetaType::Double);
    if (!shaped) {
        problem(name, QStringLiteral("expected a font: \"Family\", points[, Bold][, Italic][, Underline]"));
        return std::nullopt;
    }
    QStringList styles;
    // The remaining elements are passed on as style words by their text, and makeFont decides
    // whether they are valid, reporting through error.
    for (qsizetype i = 2; i < parts.size(); ++i)
        styles.append(parts[i].toString());
    QString error;
    const std::optional<QFont> font = makeFont(parts[0].toString(), parts[1].toDouble(), styles, &error);
    if (!font)
        problem(name, error);
    return font;
}

void ItemSettings::problem(const QString &name, const QString &message)
{
    // Example: index 2, name Format and message "missing" give "item 2: Format: missing".
    m_problems.append(QStringLiteral("item %1: %2: %3").arg(m_index).arg(name, message));
}

void ItemSettings::finish()
{
    // Run this after every reading of the item. A setting that was only probed with has still
    // counts as unknown here.
    for (auto it = m_settings.constBegin(); it != m_settings.constEnd(); ++it)
        if (!m_taken.contains(it.key()))
            problem(it.key(), QStringLiteral("an item has no such setting"));
}

} // namespace forms
