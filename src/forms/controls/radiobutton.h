#pragma once
// One choice among the radio buttons of the same container: checking one unchecks its siblings.
// None need be checked at first. Its accelerator moves the focus to it and checks it.

#include "forms/control.h"

#include <QRadioButton>

namespace forms {

class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)

public:
    explicit RadioButton(QWidget *parent = nullptr);

    void setCaption(const QString &caption);

    /// Qt keeps only one button of a group in its own Tab chain; the walk here follows the setting.
    bool acceptsTabFocus() const override { return tabStop(); }
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;
};

} // namespace forms
