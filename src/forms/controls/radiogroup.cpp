/*
 * Builds one QRadioButton per item as children of the group, lays them out column by column inside
 * the frame, and points the group's focus proxy at the selected button so the group acts as one
 * Tab stop. The checked button itself is the selection; m_itemIndex only remembers a requested
 * index.
 */
#include "forms/controls/radiogroup.h"

#include "forms/accelerators.h"

#include <QEvent>
#include <QRadioButton>

namespace forms {

RadioGroup::RadioGroup(QWidget *parent) : GroupBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

QStringList RadioGroup::items() const
{
    QStringList all;
    for (const QRadioButton *button : m_buttons)
        all.append(button->text());
    return all;
}

void RadioGroup::setItems(const QStringList &items)
{
    // Replacing the items deletes the old buttons, so the remembered index is applied again to the
    // new ones; an ItemIndex loaded before Items still takes effect.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QString &item : items) {
        auto *button = new QRadioButton(this);
        setButtonCaption(button, item);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QRadioButton::toggled, this, &RadioGroup::followSelection);
        button->show();
        m_buttons.append(button);
    }
    setItemIndex(m_itemIndex);
    arrangeButtons();
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    m_itemIndex = index;
    // An out-of-range index checks nothing and leaves any checked button as it is.
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
    followSelection();
}

void RadioGroup::setColumns(int columns)
{
    // At least one column, so arrangeButtons never divides by zero.
    m_columns = std::max(1, columns);
    arrangeButtons();
}

bool RadioGroup::hasAccelerator(QChar key) const
{
    return std::any_of(m_buttons.begin(), m_buttons.end(),
                       [key](const QRadioButton *button) { return button->isEnabled() && marksAccelerator(button->text(), key); });
}

void RadioGroup::activateAccelerator(QChar key)
{
    for (QRadioButton *button : m_buttons) {
        if (button->isEnabled() && marksAccelerator(button->text(), key)) {
            button->setChecked(true);
            button->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void RadioGroup::loaded()
{
    arrangeButtons();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    GroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent *event)
{
    GroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

void RadioGroup::arrangeButtons()
{
    // Inside the frame and below the caption line, as the group's frame is drawn: columns of equal
    // width from 8 pixels in, rows sharing the height, the remainder split above and below.
    if (m_buttons.isEmpty())
        return;
    const QRect content = contentRect();
    const int count = int(m_buttons.size());
    // Example: 5 items in 2 columns give perColumn 3, so items 0 to 2 fill column 0 and items 3
    // and 4 column 1; a 50-pixel content height makes each row 16 high, and the 2 spare pixels put
    // 1 above the first row.
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int left = content.left() + kItemIndent;
    const int columnWidth = std::max(0, content.right() + 1 - left) / m_columns;
    const int rowHeight = content.height() / perColumn;
    const int top = content.top() + (content.height() % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        m_buttons[i]->setGeometry(left + (i / perColumn) * columnWidth, top + (i % perColumn) * rowHeight,
                                  columnWidth, rowHeight);
}

void RadioGroup::followSelection()
{
    const int selected = itemIndex();
    // With nothing selected the first button takes the focus for the group; toggled fires for the
    // button being unchecked and for the one being checked, so the proxy ends on the final
    // selection.
    setFocusProxy(m_buttons.isEmpty() ? nullptr : m_buttons[std::max(0, selected)]);
}

} // namespace forms
