#pragma once
// A row of buttons that would move through and edit the bound records: first, prior, next, last,
// insert, delete, edit, post, cancel, refresh, in that fixed order. The visible ones share the width
// equally (spare pixels go to the first ones). No data source is ever attached, so every button stays
// disabled. Neither the navigator nor its buttons are Tab stops.

#include "forms/control.h"
#include "forms/skinsections.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>

namespace forms {

class DbNavigator : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(Buttons VisibleButtons READ visibleButtons WRITE setVisibleButtons)
    Q_PROPERTY(bool Flat READ flat WRITE setFlat)

public:
    enum Button { First = 1, Prior = 2, Next = 4, Last = 8, Insert = 16, Delete = 32, Edit = 64, Post = 128,
                  Cancel = 256, Refresh = 512 };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)
    static constexpr int kButtonCount = 10;

    explicit DbNavigator(QWidget *parent = nullptr);

    Buttons visibleButtons() const { return m_visible; }
    void setVisibleButtons(Buttons buttons);
    bool flat() const { return m_flat; }
    void setFlat(bool flat);

    /// The ten buttons in fixed order, hidden ones included; each is named after its action ("First").
    const std::array<QAbstractButton *, kButtonCount> &buttons() const { return m_buttons; }

    QString defaultSkinSection() const override { return section::ToolButton; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeButtons();

    std::array<QAbstractButton *, kButtonCount> m_buttons{};
    Buttons m_visible = Buttons(0x3FF);
    bool m_flat = false;
};

} // namespace forms

Q_DECLARE_OPERATORS_FOR_FLAGS(forms::DbNavigator::Buttons)
