/*
 * Implements the single-line input. A private validator rewrites entered text into the chosen
 * letter case. The stored text turns mask blanks into spaces. The widget's read-only state
 * combines the stored setting with whether the kind takes input at all.
 */
#include "forms/controls/edit.h"

#include <QValidator>

namespace forms {
namespace {

/// Changes the letter case of whatever enters the edit; a validator may rewrite the text it checks.
class CaseValidator : public QValidator {
public:
    explicit CaseValidator(Edit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        // Rewrites the whole input in place rather than rejecting it, so typed "abc" under
        // UpperCase becomes "ABC". Normal never reaches here, because setCharCase detaches the
        // validator.
        input = m_edit->charCase() == Edit::CharCase::UpperCase ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    const Edit *m_edit;
};

} // namespace

Edit::Edit(QWidget *parent) : QLineEdit(parent), Control(this), m_caseValidator(new CaseValidator(this))
{
    setStoredRect(QRect(0, 0, 121, 21));
    setFocusPolicy(Qt::StrongFocus);
}

QString Edit::storedText() const
{
    if (inputMask().isEmpty())
        return text();
    // inputMask() ends with ";" and the blank character.
    return displayText().replace(inputMask().back(), u' ');
}

void Edit::setCharCase(CharCase charCase)
{
    m_charCase = charCase;
    setValidator(charCase == CharCase::Normal ? nullptr : m_caseValidator);
    setText(text());
}

void Edit::setMaxLengthSetting(int length)
{
    // Negative lengths clamp to 0, meaning no limit; the widget then gets 32767 rather than 0.
    m_maxLength = std::max(0, length);
    setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
}

void Edit::setReadOnlySetting(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly();
}

void Edit::setTakesInput(bool takes)
{
    m_takesInput = takes;
    applyReadOnly();
}

void Edit::applyReadOnly()
{
    // Read-only when either the setting asks for it or the kind takes no input, so clearing
    // ReadOnly on a data-bound kind leaves it read-only.
    setReadOnly(m_readOnly || !m_takesInput);
}

} // namespace forms
