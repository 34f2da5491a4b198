#pragma once
// A text input constrained by a stored edit mask ("!99/99/9999;1;_"). Without a mask it behaves as
// an edit. Every position the mask marks optional may stay blank, so leaving it raises nothing.

#include "forms/controls/edit.h"

namespace forms {

/// A stored edit mask ("mask;keep literals;blank character") in Qt's input mask notation.
/// Stored: 0 digit, 9 optional digit, L/l letter, A/a letter or digit, C/c any character, # digit or
/// sign, > < <> case, \ literal, ! leading blanks (no effect here); other characters are literals.
/// Upper-case codes are required positions, lower-case (and 9, #) optional ones.
QString inputMaskFromStored(const QString &stored);

class MaskEdit : public Edit {
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ editMask WRITE setEditMask)

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    QString editMask() const { return m_editMask; }
    /// Keeps the text: text stored before the mask ("  /  /    ") is shown through it.
    void setEditMask(const QString &mask);

private:
    QString m_editMask;
};

} // namespace forms
