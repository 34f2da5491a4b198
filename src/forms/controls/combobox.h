#pragma once
// A list of items, either a drop-down list (pick only) or editable (type or pick). The initial item
// (or text) is settled once every setting is in, whatever their stored order.

#include "forms/builder.h"
#include "forms/control.h"
#include "forms/skinsections.h"

#include <QComboBox>

namespace forms {

class ComboBox : public QComboBox, public Control, public Loadable {
    Q_OBJECT
    Q_PROPERTY(Style Style READ comboStyle WRITE setComboStyle)
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ currentIndex WRITE setItemIndex)
    Q_PROPERTY(QString Text READ currentText WRITE setText)
    Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(int DropDownCount READ maxVisibleItems WRITE setMaxVisibleItems)

public:
    enum class Style { DropDown, DropDownList };
    Q_ENUM(Style)

    explicit ComboBox(QWidget *parent = nullptr);

    Style comboStyle() const { return m_style; }
    void setComboStyle(Style style);
    QStringList items() const;
    void setItems(const QStringList &items);
    /// -1: no item.
    void setItemIndex(int index);
    /// An editable combo box shows the text; a drop-down list picks the item with that text.
    void setText(const QString &text);
    /// Height of a row of the open list; 0 leaves the style's.
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height) { m_itemHeight = height; }
    void showPopup() override;

    QString defaultSkinSection() const override { return section::ComboBox; }
    bool takesTypedText() const override { return true; }
    void loaded() override;

private:
    Style m_style = Style::DropDown;
    int m_itemIndex = -1;
    int m_itemHeight = 0;
    QString m_text;
    QAbstractItemDelegate *m_rowHeightDelegate = nullptr;
};

} // namespace forms
