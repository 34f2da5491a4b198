#include "forms/controls/imagebutton.h"

#include "forms/controls/window.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

ImageButton::ImageButton(QWidget *parent) : ButtonBase(parent)
{
    setStoredRect(QRect(0, 0, 75, 25));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &ImageButton::copyResultToWindow);
}

void ImageButton::copyResultToWindow()
{
    if (m_modalResult == 0)
        return;
    if (auto *owner = qobject_cast<Window *>(window()))
        owner->setModalResult(m_modalResult);
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    // A focused push button is the one Enter presses.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    ButtonBase::keyPressEvent(event);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The face inside the bevel: narrow at the sides, so that two-word captions such as
    // "Situação API" still fit beside a 24-pixel icon on a 95-pixel button instead of taking a
    // third line the button has no room for.
    const int shift = isDown() ? 1 : 0;
    paintContent(painter, rect().adjusted(2 + shift, 3 + shift, -2 + shift, -3 + shift));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace forms
