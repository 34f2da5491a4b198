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
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
    followSelection();
}

void RadioGroup::setColumns(int columns)
{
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
    // The classic arrangement: columns of equal width from 8 pixels in, rows sharing the height
    // below the caption, the remainder split above and below.
    if (m_buttons.isEmpty())
        return;
    const int count = int(m_buttons.size());
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int textHeight = fontMetrics().height();
    const int columnWidth = (width() - 10) / m_columns;
    const int free = height() - textHeight - 5;
    const int rowHeight = free / perColumn;
    const int topMargin = textHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        m_buttons[i]->setGeometry((i / perColumn) * columnWidth + 8, (i % perColumn) * rowHeight + topMargin,
                                  columnWidth, rowHeight);
}

void RadioGroup::followSelection()
{
    const int selected = itemIndex();
    setFocusProxy(m_buttons.isEmpty() ? nullptr : m_buttons[std::max(0, selected)]);
}

} // namespace forms
