/*
 * Sets up a data-bound memo as a read-only, focusable native text box in which Tab moves the focus
 * on.
 */
#include "forms/controls/dbmemo.h"

namespace forms {

DbMemo::DbMemo(QWidget *parent) : QPlainTextEdit(parent), Control(this)
{
    setStoredRect(QRect(0, 0, 185, 89));
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setScrollBars(ScrollBars::None);
}

void DbMemo::setScrollBars(ScrollBars bars)
{
    m_scrollBars = bars;
    // Both shows both bars and None shows neither, as no test matches None.
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    // Bars are either always on or always off, never shown only as needed.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace forms
