#pragma once
// The settings of one item of an item block (Items = < item Name = "x" Format = Png end ... >), taken
// by name, with every problem worded for the load error that names the block.

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

class ItemSettings {
public:
    /// Item @p index (from 0) of a block; what is wrong with it is appended to @p problems.
    ItemSettings(const QVariant &item, int index, QStringList &problems);

    /// A text (string or identifier); empty, and a problem when @p required, if missing or no text.
    QString text(const QString &name, bool required = true);
    /// An identifier among @p choices: its position; -1 and a problem when missing or another word.
    int choice(const QString &name, const QStringList &choices);
    /// The setting as stored, invalid when missing (which is no problem).
    QVariant value(const QString &name);
    /// An integer; @p otherwise when missing, and a problem when not an integer.
    int integer(const QString &name, int otherwise);
    /// true or false; @p otherwise when missing, and a problem when neither.
    bool boolean(const QString &name, bool otherwise);
    /// #RRGGBB or a system colour name; invalid when missing, and a problem when neither.
    QColor colour(const QString &name);
    /// "Family", points[, Bold][, Italic][, Underline]; nullopt when missing, and a problem when wrong.
    std::optional<QFont> font(const QString &name);
    /// Adds a problem about setting @p name of this item.
    void problem(const QString &name, const QString &message);
    /// Reports every setting that no call above took: the item does not know it.
    void finish();

private:
    QVariantMap m_settings;
    QStringList m_taken;
    int m_index;
    QStringList &m_problems;
};

/// Reads every item of @p block with @p read (ItemSettings & -> the item), then reports the
/// settings it did not take; what is wrong is appended to @p problems.
template <typename Read>
auto readItems(const QVariantList &block, QStringList &problems, Read read)
{
    std::vector<decltype(read(std::declval<ItemSettings &>()))> items;
    for (int i = 0; i < block.size(); ++i) {
        ItemSettings item(block[i], i, problems);
        items.push_back(read(item));
        item.finish();
    }
    return items;
}

} // namespace forms
