#include "forms/controls/tabsheet.h"

#include "forms/controls/pagecontrol.h"
#include "forms/docklayout.h"

namespace forms {

TabSheet::TabSheet(QWidget *parent) : QWidget(parent), Control(this)
{
    new DockLayout(this);
    setAlign(Align::Client);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    if (!qobject_cast<PageControl *>(parent))
        hide();  // belongs to no page control: nothing can show it
}

bool TabSheet::contentCanWait(const Node &holder, const Node &self) const
{
    // Outside a page control nothing ever shows the page.
    return !qobject_cast<const PageControl *>(parentWidget()) || !PageControl::showsAtStart(holder, self);
}

QSize TabSheet::storedClientSize() const
{
    // A page is laid out in its page control's page area.
    if (const auto *pages = qobject_cast<const PageControl *>(parentWidget()))
        return pages->storedClientSize();
    return storedRect().size();
}

} // namespace forms
