#pragma once
// A non-windowed button showing a caption and an icon: it takes no focus, the Tab key passes over it,
// and it is drawn flat until the mouse is over it. Line breaks in the caption are honoured.

#include "forms/controls/buttonbase.h"
#include "forms/skinsections.h"

namespace forms {

class FlatImageButton : public ButtonBase {
    Q_OBJECT
    Q_PROPERTY(bool Flat READ flat WRITE setFlat)

public:
    explicit FlatImageButton(QWidget *parent = nullptr);

    bool flat() const { return m_flat; }
    void setFlat(bool flat);

    bool isWindowed() const override { return false; }
    QString defaultSkinSection() const override { return section::ToolButton; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_flat = true;
};

} // namespace forms
