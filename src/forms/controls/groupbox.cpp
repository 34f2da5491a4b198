#include "forms/controls/groupbox.h"

#include "forms/accelerators.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"

#include <QStyleOptionFrame>
#include <QStylePainter>

namespace forms {

GroupBox::GroupBox(QWidget *parent) : QWidget(parent), Control(this)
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
    return QMargins(2, captionHeight() + 2, 2, 2);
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
    // The kind places frame and caption itself: a style asked for the whole group would put the
    // frame's top line below the caption, where it cuts through whatever stands at the top inside.
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = frameRect();
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (m_caption.isEmpty()) {
        painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
        return;
    }
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, m_caption).width();
    const QRect caption(kCaptionIndent, 0, std::min(textWidth, width() - 2 * kCaptionIndent), captionHeight());
    // The top line stops a little short of the caption on both sides.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption.adjusted(-2, 0, 2, 0)));
    painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
    painter.restore();
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         m_caption, QPalette::WindowText);
}

} // namespace forms
