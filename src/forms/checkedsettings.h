#pragma once
// Components whose settings hold more than their property type shows (item blocks): after writing
// such a setting, the builder asks what was wrong with it, and any problem is a load error.

#include <QString>

namespace forms {

class CheckedSettings {
public:
    virtual ~CheckedSettings() = default;
    /// What was wrong with the value last written to @p setting; empty when nothing.
    virtual QString settingProblem(const QString &setting) const = 0;
};

} // namespace forms
