#include "forms/itemsettings.h"

namespace forms {

ItemSettings::ItemSettings(const QVariant &item, int index, QStringList &problems)
    : m_settings(item.toMap()), m_index(index), m_problems(problems)
{
}

QVariant ItemSettings::value(const QString &name)
{
    m_taken.append(name);
    return m_settings.value(name);
}

QString ItemSettings::text(const QString &name, bool required)
{
    const QVariant stored = value(name);
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    if (stored.isValid())
        problem(name, QStringLiteral("expected a text"));
    else if (required)
        problem(name, QStringLiteral("missing"));
    return {};
}

int ItemSettings::choice(const QString &name, const QStringList &choices)
{
    const QString word = text(name);
    if (word.isEmpty())
        return -1;
    const int position = int(choices.indexOf(word));
    if (position < 0)
        problem(name, QStringLiteral("expected %1 or %2, found %3")
                          .arg(choices.mid(0, choices.size() - 1).join(QStringLiteral(", ")), choices.back(), word));
    return position;
}

void ItemSettings::problem(const QString &name, const QString &message)
{
    m_problems.append(QStringLiteral("item %1: %2: %3").arg(m_index).arg(name, message));
}

void ItemSettings::finish()
{
    for (auto it = m_settings.constBegin(); it != m_settings.constEnd(); ++it)
        if (!m_taken.contains(it.key()))
            problem(it.key(), QStringLiteral("an item has no such setting"));
}

} // namespace forms
