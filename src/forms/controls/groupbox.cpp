#include "forms/controls/groupbox.h"

#include "forms/accelerators.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace forms {

GroupBox::GroupBox(QWidget *parent) : QWidget(parent)
{
    new DockLayout(this);
    setStoredRect(QRect(0, 0, 185, 105));
    setFocusPolicy(Qt::NoFocus);
}

void GroupBox::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QMargins GroupBox::dockInsets() const
{
    return QMargins(2, fontMetrics().height() + 2, 2, 2);
}

bool GroupBox::hasAccelerator(QChar key) const
{
    return marksAccelerator(m_caption, key);
}

void GroupBox::activateAccelerator(QChar)
{
    if (Control *first = firstTabStop(this))
        first->widget()->setFocus(Qt::ShortcutFocusReason);
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.text = m_caption;
    option.lineWidth = 1;
    option.textAlignment = Qt::AlignLeft;
    option.textColor = palette().color(QPalette::WindowText);
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!m_caption.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace forms
