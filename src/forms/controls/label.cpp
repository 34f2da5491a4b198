/*
 * Draws the caption itself with flags built from the alignment, layout, word-wrap and accelerator
 * settings, and fills the background only when not transparent. A disabled label's text colour is
 * the midpoint between its own text colour and its container's background. After loading, an
 * auto-sizing label refits its stored rectangle to the caption. Its accelerator is offered only
 * while the buddy can take the focus.
 */
#include "forms/controls/label.h"

#include "forms/accelerators.h"

#include <QPainter>

namespace forms {

Label::Label(QWidget *parent) : QLabel(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 65, 13));
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setLayout(Layout layout)
{
    m_layout = layout;
    update();
}

void Label::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void Label::setShowAccelChar(bool show)
{
    m_showAccelChar = show;
    update();
}

int Label::textFlags() const
{
    int flags = m_alignment == Alignment::LeftJustify    ? Qt::AlignLeft
                : m_alignment == Alignment::RightJustify ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    flags |= m_layout == Layout::Top ? Qt::AlignTop : m_layout == Layout::Center ? Qt::AlignVCenter : Qt::AlignBottom;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QColor Label::textColour() const
{
    const QColor text = palette().color(QPalette::Active, foregroundRole());
    if (isEnabled())
        return text;
    const QWidget *container = parentWidget();
    // Falls back to the label's own window colour when it has no parent. Black text on a
    // (240,240,240) container gives (120,120,120).
    const QColor back = container ? container->palette().color(container->backgroundRole())
                                  : palette().color(QPalette::Window);
    return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2);
}

bool Label::hasAccelerator(QChar key) const
{
    const QWidget *target = focusControl();
    // activateAccelerator uses the buddy without checking it, so it relies on this having returned
    // true: a buddy that is set, enabled and visible within the window.
    return m_showAccelChar && target && target->isEnabled() && target->isVisibleTo(window())
           && marksAccelerator(text(), key);
}

void Label::activateAccelerator(QChar)
{
    focusControl()->setFocus(Qt::ShortcutFocusReason);
}

void Label::loaded()
{
    if (!m_autoSize)
        return;
    const int flags = textFlags();
    const QRect stored = storedRect();
    // With word wrap the caption is measured within the stored width; otherwise within a large
    // bound, so only its own line breaks split it.
    const QSize fitted = fontMetrics().boundingRect(QRect(0, 0, wordWrap() ? stored.width() : 0xFFFF, 0xFFFF), flags, text()).size();
    QRect rect = stored;
    const bool keepWidth = wordWrap() || align() == Align::Top || align() == Align::Bottom || align() == Align::Client;
    const bool keepHeight = align() == Align::Left || align() == Align::Right || align() == Align::Client;
    // A label stored as 65x13 whose caption measures 40x16, not docked, becomes 40 wide.
    // Right-justified, it moves so its right edge stays where it was stored.
    if (!keepWidth) {
        rect.setWidth(fitted.width());
        if (m_alignment == Alignment::RightJustify)
            rect.moveRight(stored.right());
    }
    // The stand-in faces are often shorter than the faces the layout was made with: a label never
    // grows shorter than laid out, only taller when its caption needs it.
    if (!keepHeight)
        rect.setHeight(std::max(stored.height(), fitted.height()));
    setStoredRect(rect);
    // The stored rectangle and the widget size are both updated, keeping the two in step.
    resize(rect.size());
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setPen(textColour());
    // Drawing into contentsRect keeps any QLabel margins clear of the text.
    painter.drawText(contentsRect(), textFlags(), text());
}

} // namespace forms
