#pragma once
// Components whose settings hold more than their property type shows (item blocks). Such a component
// reads a block through readItems(), which keeps what was wrong with it; after writing the setting
// the builder asks settingProblem(), and any problem is a load error at the setting.

#include "forms/itemsettings.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

namespace forms {

class CheckedSettings {
public:
    virtual ~CheckedSettings() = default;
    /// What was wrong with the value last written to @p setting; empty when nothing.
    QString settingProblem(const QString &setting) const { return m_problems.value(setting); }

protected:
    /// Reads every item of @p block, the value of @p setting, with @p read (ItemSettings & -> the
    /// item), then reports the settings it did not take. The problems found replace the setting's.
    template <typename Read>
    auto readItems(const QString &setting, const QVariantList &block, Read read)
    {
        QStringList problems;
        std::vector<decltype(read(std::declval<ItemSettings &>()))> items;
        items.reserve(block.size());
        for (int i = 0; i < block.size(); ++i) {
            ItemSettings item(block[i], i, problems);
            items.push_back(read(item));
            item.finish();
        }
        recordProblems(setting, problems);
        return items;
    }

private:
    void recordProblems(const QString &setting, const QStringList &problems)
    {
        if (problems.isEmpty())
            m_problems.remove(setting);
        else
            m_problems.insert(setting, problems.join(QStringLiteral("; ")));
    }

    QHash<QString, QString> m_problems;
};

} // namespace forms
