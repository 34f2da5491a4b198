#include "forms/controls/label.h"

namespace forms {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    const Qt::Alignment horizontal = alignment == Alignment::LeftJustify  ? Qt::AlignLeft
                                     : alignment == Alignment::RightJustify ? Qt::AlignRight
                                                                            : Qt::AlignHCenter;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

} // namespace forms
