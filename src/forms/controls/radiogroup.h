#pragma once
// A framed group of mutually exclusive items laid out in columns (filled column by column). Once an
// item is selected exactly one stays selected. The group is one Tab stop: the focus goes to the
// selected item (the first while none is). An item's accelerator selects it and moves the focus to it.

#include "forms/builder.h"
#include "forms/controls/groupbox.h"

#include <QList>

class QRadioButton;

namespace forms {

class RadioGroup : public GroupBox, public Loadable {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(int Columns READ columns WRITE setColumns)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    /// -1: no item selected.
    int itemIndex() const;
    void setItemIndex(int index);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    /// The item buttons, in item order.
    QList<QRadioButton *> buttons() const { return m_buttons; }

    /// Radio groups keep the platform's look.
    QString defaultSkinSection() const override { return {}; }
    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;
    void loaded() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Items stand this far in from the frame's inner edge.
    static constexpr int kItemIndent = 6;

    void arrangeButtons();
    void followSelection();

    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_itemIndex = -1;
};

} // namespace forms
