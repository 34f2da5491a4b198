#pragma once
// An on/off choice with a caption, toggled by a click or the space bar. Its accelerator moves the
// focus to it and toggles it.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QCheckBox>

namespace forms {

class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)

public:
    explicit CheckBox(QWidget *parent = nullptr);

    void setCaption(const QString &caption);

    QString defaultSkinSection() const override { return section::CheckBox; }
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;
};

} // namespace forms
