#include "forms/controls/combobox.h"

#include <QStyledItemDelegate>

namespace forms {
namespace {

/// Rows of the open list at the stored item height.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(const ComboBox *combo, QObject *parent) : QStyledItemDelegate(parent), m_combo(combo) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_combo->itemHeight() > 0)
            size.setHeight(m_combo->itemHeight());
        return size;
    }

private:
    const ComboBox *m_combo;
};

} // namespace

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 145, 21));
    setFocusPolicy(Qt::StrongFocus);
    // Editable (the default style) only once loading has shown the stored style wants it: making a
    // combo editable builds its edit and list popup, wasted on a drop-down list.
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(8);
    // The list's delegate is given when the list first opens: asking for it builds the pop-up and its
    // view, which a combo box nobody opens never needs.
}

void ComboBox::showPopup()
{
    if (!m_rowHeightDelegate) {
        m_rowHeightDelegate = new RowHeightDelegate(this, this);
        setItemDelegate(m_rowHeightDelegate);
    }
    QComboBox::showPopup();
}

void ComboBox::setComboStyle(Style style)
{
    m_style = style;
    setEditable(style == Style::DropDown);
    if (isEditable())
        setInsertPolicy(NoInsert);
}

QStringList ComboBox::items() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all.append(itemText(i));
    return all;
}

void ComboBox::setItems(const QStringList &items)
{
    clear();
    addItems(items);
    setCurrentIndex(m_itemIndex);
}

void ComboBox::setItemIndex(int index)
{
    m_itemIndex = index;
    setCurrentIndex(index);
}

void ComboBox::setText(const QString &text)
{
    m_text = text;
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

void ComboBox::loaded()
{
    if (m_style == Style::DropDown && !isEditable())
        setComboStyle(m_style);
    // Filling the list selects its first item; the stored item (or none) wins.
    setCurrentIndex(m_itemIndex);
    if (m_itemIndex < 0 && !m_text.isEmpty())
        setText(m_text);
}

} // namespace forms
