#include "forms/controls/dbnavigator.h"

#include "forms/styleicons.h"

#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace forms {
namespace {

/// The figure of each action, in a 16 x 16 box.
QPainterPath glyphPath(int index)
{
    QPainterPath path;
    auto triangle = [&](qreal tipX, qreal baseX) {
        path.moveTo(tipX, 8);
        path.lineTo(baseX, 3);
        path.lineTo(baseX, 13);
        path.closeSubpath();
    };
    switch (index) {
    case 0: path.addRect(4, 3, 2, 10); triangle(6, 12); break;   // first
    case 1: triangle(5, 11); break;                             // prior
    case 2: triangle(11, 5); break;                             // next
    case 3: triangle(10, 4); path.addRect(10, 3, 2, 10); break; // last
    case 4: path.addRect(3, 7, 10, 2); path.addRect(7, 3, 2, 10); break;  // insert
    case 5: path.addRect(3, 7, 10, 2); break;                   // delete
    case 6: path.moveTo(8, 4); path.lineTo(13, 11); path.lineTo(3, 11); path.closeSubpath(); break;  // edit
    case 7: path.moveTo(2, 8); path.lineTo(4, 6); path.lineTo(7, 9); path.lineTo(12, 4); path.lineTo(14, 6);
            path.lineTo(7, 13); path.closeSubpath(); break;     // post
    case 8: path.moveTo(4, 3); path.lineTo(8, 7); path.lineTo(12, 3); path.lineTo(13, 4); path.lineTo(9, 8);
            path.lineTo(13, 12); path.lineTo(12, 13); path.lineTo(8, 9); path.lineTo(4, 13); path.lineTo(3, 12);
            path.lineTo(7, 8); path.lineTo(3, 4); path.closeSubpath(); break;  // cancel
    default:                                                    // refresh
        path.arcMoveTo(3, 3, 10, 10, 60);
        path.arcTo(3, 3, 10, 10, 60, 270);
        path.arcTo(5, 5, 6, 6, 330, -270);
        path.closeSubpath();
        path.moveTo(10, 1); path.lineTo(14, 5); path.lineTo(9, 6); path.closeSubpath();
        break;
    }
    return path;
}

/// What each button does, as assistive tools read it (the buttons show figures, not captions).
constexpr std::array<const char16_t *, DbNavigator::kButtonCount> kSpokenNames{
    u"Primeiro", u"Anterior", u"Próximo", u"Último", u"Inserir", u"Excluir", u"Editar", u"Gravar", u"Cancelar", u"Atualizar"};

class NavigatorButton : public QAbstractButton {
public:
    NavigatorButton(int index, DbNavigator *navigator) : QAbstractButton(navigator), m_index(index), m_navigator(navigator)
    {
        setFocusPolicy(Qt::NoFocus);
        // Not a component of the definition: the skin paints it with its navigator's section.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (m_navigator->flat())
            option.state |= QStyle::State_AutoRaise;
        if (!m_navigator->flat() || (isEnabled() && underMouse()))
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        // An icon given to the button (the skin's own glyph) replaces the built-in figure.
        if (!icon().isNull()) {
            const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : underMouse() ? QIcon::Active : QIcon::Normal;
            icon().paint(&painter, rect(), Qt::AlignCenter, mode);
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate((width() - 16) / 2, (height() - 16) / 2);
        painter.fillPath(glyphPath(m_index), palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                                QPalette::ButtonText));
    }

private:
    int m_index;
    const DbNavigator *m_navigator;
};

} // namespace

DbNavigator::DbNavigator(QWidget *parent) : QWidget(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 240, 25));
    setFocusPolicy(Qt::NoFocus);
    const QMetaEnum names = QMetaEnum::fromType<Buttons>();
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons[i] = new NavigatorButton(i, this);
        m_buttons[i]->setObjectName(QLatin1String(names.valueToKey(1 << i)));
        m_buttons[i]->setAccessibleName(QString::fromUtf16(kSpokenNames[i]));
        m_buttons[i]->setEnabled(false);  // the data link is never active
    }
    arrangeButtons();
}

void DbNavigator::setVisibleButtons(Buttons buttons)
{
    m_visible = buttons;
    arrangeButtons();
}

void DbNavigator::setFlat(bool flat)
{
    m_flat = flat;
    for (QAbstractButton *button : m_buttons)
        button->update();
}

bool DbNavigator::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A style may offer figures of its own for moving through records (a skin's glyphs); each
    // style is asked once it has polished the navigator. A navigator not yet polished is asked when
    // it is, so a style change before that asks nothing.
    const bool polished = event->type() == QEvent::Polish
                          || (event->type() == QEvent::StyleChange && testAttribute(Qt::WA_WState_Polished));
    if (polished)
        for (size_t i = 0; i < kNavigatorMoveIcons.size(); ++i)
            m_buttons[i]->setIcon(style()->standardIcon(kNavigatorMoveIcons[i], nullptr, this));
    return handled;
}

void DbNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeButtons();
}

void DbNavigator::arrangeButtons()
{
    int shown = 0;
    for (int i = 0; i < kButtonCount; ++i)
        shown += m_visible.testFlag(Button(1 << i)) ? 1 : 0;
    const int each = shown > 0 ? width() / shown : 0;
    int spare = width() - each * shown;
    int x = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        const bool visible = m_visible.testFlag(Button(1 << i));
        m_buttons[i]->setVisible(visible);
        if (!visible)
            continue;
        const int w = each + (spare > 0 ? 1 : 0);
        spare = std::max(0, spare - 1);
        m_buttons[i]->setGeometry(x, 0, w, height());
        x += w;
    }
}

} // namespace forms
