#pragma once
// A single-line text input. Typed letters may be turned into capitals (or small letters), the length
// may be limited, and a read-only edit shows its text and accepts no typing.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QLineEdit>

class QValidator;

namespace forms {

class Edit : public QLineEdit, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ storedText WRITE setText)
    Q_PROPERTY(CharCase CharCase READ charCase WRITE setCharCase)
    Q_PROPERTY(int MaxLength READ maxLengthSetting WRITE setMaxLengthSetting)
    Q_PROPERTY(bool ReadOnly READ readOnlySetting WRITE setReadOnlySetting)

public:
    enum class CharCase { Normal, UpperCase, LowerCase };
    Q_ENUM(CharCase)

    explicit Edit(QWidget *parent = nullptr);

    /// The text as a definition stores it: under an input mask with its literals, and with a space in
    /// every blank position ("  /  /    ").
    QString storedText() const;
    CharCase charCase() const { return m_charCase; }
    /// Applies to typed and pasted text as well as to text set later.
    void setCharCase(CharCase charCase);
    /// 0: no limit.
    int maxLengthSetting() const { return m_maxLength; }
    void setMaxLengthSetting(int length);
    /// The stored setting; kinds that take no input at all are read-only whatever it says.
    bool readOnlySetting() const { return m_readOnly; }
    void setReadOnlySetting(bool readOnly);

    QString defaultSkinSection() const override { return section::Edit; }
    bool takesTypedText() const override { return true; }

protected:
    /// Data-bound kinds call this with false: typing, pasting, cutting and deleting then change nothing.
    void setTakesInput(bool takes);

private:
    void applyReadOnly();

    QValidator *m_caseValidator;
    CharCase m_charCase = CharCase::Normal;
    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_takesInput = true;
};

} // namespace forms
