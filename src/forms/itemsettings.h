#pragma once
// The settings of one item of an item block (Items = < item Name = "x" Format = Png end ... >), taken
// by name, with every problem worded for the load error that names the block.

#include <QColor>
#include <QFont>
#include <QMetaEnum>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace forms {

class ItemSettings {
public:
    /// Item @p index (from 0) of a block; what is wrong with it is appended to @p problems.
    ItemSettings(const QVariant &item, int index, QStringList &problems);

    /// Whether the item states setting @p name (asking takes nothing).
    bool has(const QString &name) const { return m_settings.contains(name); }
    /// A text (string or identifier); empty, and a problem when @p required, if missing or no text.
    QString toText(const QString &name, bool required = true);
    /// An integer; @p otherwise when missing, and a problem when not an integer.
    int toInt(const QString &name, int otherwise);
    /// A number (integer or decimal); @p otherwise when missing, and a problem when not a number.
    double toNumber(const QString &name, double otherwise);
    /// true or false; @p otherwise when missing, and a problem when neither.
    bool toBool(const QString &name, bool otherwise);
    /// #RRGGBB or a system colour name; invalid when missing, and a problem when neither.
    QColor toColour(const QString &name);
    /// "Family", points[, Bold][, Italic][, Underline]; nullopt when missing, and a problem when wrong.
    std::optional<QFont> toFont(const QString &name);
    /// An identifier naming a key of the Q_ENUM @p Enum; nullopt, and a problem, when missing or another word.
    template <typename Enum>
    std::optional<Enum> choice(const QString &name)
    {
        const std::optional<int> key = choice(name, QMetaEnum::fromType<Enum>());
        return key ? std::optional<Enum>(Enum(*key)) : std::nullopt;
    }
    /// The setting as stored, invalid when missing (which is no problem).
    QVariant value(const QString &name);
    /// Adds a problem about setting @p name of this item.
    void problem(const QString &name, const QString &message);
    /// Reports every setting that no call above took: the item does not know it.
    void finish();

private:
    std::optional<int> choice(const QString &name, const QMetaEnum &keys);

    QVariantMap m_settings;
    QStringList m_taken;
    int m_index;
    QStringList &m_problems;
};

} // namespace forms
