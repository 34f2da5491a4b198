/*
 * Implements a page container. Its strip is a tab bar that can wrap into several rows, draws the
 * active caption bold, and steps with the arrow keys over visible, enabled tabs only. The bar's
 * current index chooses which direct TabSheet child is shown. An index change builds that page's
 * content, hides the others, and moves the focus into the new page if it was in a page. Tabs exist
 * only after loaded(), so an active page set earlier waits in m_pendingActive. The strip's height,
 * which depends on the row layout at the current width, decides where the pages sit.
 */
#include "forms/controls/pagecontrol.h"

#include "forms/controls/tabsheet.h"
#include "forms/focuswalk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace forms {

PageTabBar::PageTabBar(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(true);
    setExpanding(false);
    // No scroll buttons; in multi-line mode, tabs that do not fit move to further rows instead.
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PageTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // A fixed tab width wins over padding, and a negative padding keeps Qt's own width. Padding 4
    // with a 40-pixel bold caption gives 40 + 2 * (kCaptionInset + 4).
    if (m_tabWidth > 0) {
        size.setWidth(m_tabWidth);
    } else if (m_tabPadding >= 0) {
        // Measured bold, so that a tab keeps its width when it becomes the active one.
        QFont bold = font();
        bold.setBold(true);
        const int caption = QFontMetrics(bold).size(Qt::TextShowMnemonic, tabText(index)).width();
        size.setWidth(caption + 2 * (kCaptionInset + m_tabPadding));
    }
    // Every tab has the row height, so rows stack at multiples of it.
    size.setHeight(rowHeight());
    return size;
}

int PageTabBar::rowHeight() const
{
    return m_tabHeight > 0 ? m_tabHeight : PageControl::kStripHeight;
}

void PageTabBar::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    update();
}

QList<QRect> PageTabBar::tabRects(int width) const
{
    QList<QRect> rects(count());
    if (!m_multiLine) {
        for (int i = 0; i < count(); ++i)
            rects[i] = isTabVisible(i) ? tabRect(i) : QRect();
        return rects;
    }
    // Fill rows from the left; the row with the active tab then moves to the bottom, by the page.
    QList<QList<int>> rows(1);
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        const int tabWidth = tabSizeHint(i).width();
        // A tab starts a new row when it would overflow, except as the first tab of a row, so a
        // tab wider than the bar gets a row to itself.
        if (used > 0 && used + tabWidth > width) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.back().append(i);
        used += tabWidth;
    }
    const auto active = std::find_if(rows.begin(), rows.end(), [this](const QList<int> &row) { return row.contains(currentIndex()); });
    // Moves the active row to the end, which is the bottom next to the page; rows before it keep
    // their order. Rows A,B,C with the active tab in B become A,C,B.
    if (active != rows.end())
        std::rotate(active, active + 1, rows.end());
    for (int r = 0; r < rows.size(); ++r) {
        int x = 0;
        for (const int i : rows[r]) {
            rects[i] = QRect(x, r * rowHeight(), tabSizeHint(i).width(), rowHeight());
            x += rects[i].width();
        }
    }
    return rects;
}

int PageTabBar::stripHeight(int width) const
{
    int bottom = rowHeight();
    for (const QRect &rect : tabRects(width))
        bottom = std::max(bottom, rect.bottom() + 1);
    return bottom;
}

void PageTabBar::mousePressEvent(QMouseEvent *event)
{
    if (!m_multiLine) {
        QTabBar::mousePressEvent(event);
        return;
    }
    // Qt's own hit test knows a single row only.
    const QList<QRect> rects = tabRects(width());
    // Only an enabled tab under the press becomes current; the press is accepted even when it hits
    // none.
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].contains(event->position().toPoint()) && isTabEnabled(i))
            setCurrentIndex(i);
    event->accept();
}

void PageTabBar::keyPressEvent(QKeyEvent *event)
{
    // The base class would also step onto hidden tabs, and it takes the arrows with any modifier held.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // True means rightwards; PageControl turns this into a step that does not wrap past either
        // end.
        emit stepRequested(event->key() == Qt::Key_Right);
        return;
    }
    QTabBar::keyPressEvent(event);
}

void PageTabBar::wheelEvent(QWheelEvent *event)
{
    // Pages change by a click, Ctrl+Tab or the arrow keys only.
    event->accept();
}

void PageTabBar::paintEvent(QPaintEvent *)
{
    // The style draws the tab shapes; captions are drawn here so that the active one can be bold.
    QStylePainter painter(this);
    const QList<QRect> rects = tabRects(width());
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // Tab shapes come from tabRects, so multi-line rows are drawn where the mouse hit test
        // looks for them.
        option.rect = rects[i];
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        QFont captionFont = font();
        captionFont.setBold(i == currentIndex());
        painter.setFont(captionFont);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textRect = option.rect.adjusted(kCaptionInset, 2, -kCaptionInset, 0);
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, option.text);
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame hugs the measured caption, grown 2 pixels sideways and 1 pixel
            // vertically.
            focus.rect = painter.fontMetrics().boundingRect(textRect, Qt::AlignCenter, option.text).adjusted(-2, -1, 2, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

PageControl::PageControl(QWidget *parent) : QWidget(parent), Control(this), m_tabBar(new PageTabBar(this))
{
    // Only the strip takes clicks: a click elsewhere on a page must not pull the focus up here.
    setFocusPolicy(Qt::TabFocus);
    // The bar takes the focus for the whole control, so Tab lands on the strip.
    setFocusProxy(m_tabBar);
    connect(m_tabBar, &QTabBar::currentChanged, this, &PageControl::showPage);
    connect(m_tabBar, &PageTabBar::stepRequested, this, [this](bool forward) { selectNextPage(forward, false); });
}

bool PageControl::showsAtStart(const Node &pages, const Node &page)
{
    const auto named = [&pages](const QString &name) {
        return std::find_if(pages.children.begin(), pages.children.end(),
                            [&](const Node &child) { return child.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    auto active = pages.children.end();
    // The child named by the ActivePage identifier wins, using its last dotted part
    // case-insensitively; "Form.Sheet2" matches a child named "sheet2".
    if (const Property *stored = pages.find(QStringLiteral("ActivePage")); stored && stored->value.type == Value::Type::Identifier)
        active = named(stored->value.text.section(u'.', -1));
    // Without a match, the first child of the same kind as page is the one shown.
    if (active == pages.children.end())
        active = std::find_if(pages.children.begin(), pages.children.end(), [&](const Node &child) { return child.kind == page.kind; });
    // Compared by address, so page must be an element of pages.children itself.
    return active != pages.children.end() && &*active == &page;
}

QList<TabSheet *> PageControl::pages() const
{
    return findChildren<TabSheet *>(QString(), Qt::FindDirectChildrenOnly);
}

TabSheet *PageControl::activePage() const
{
    const QList<TabSheet *> all = pages();
    const int index = m_tabBar->currentIndex();
    // Before loaded() adds tabs the index is -1, so the pending page is reported.
    return index >= 0 && index < all.size() ? all[index] : m_pendingActive;
}

void PageControl::setActivePage(TabSheet *page)
{
    const int index = int(pages().indexOf(page));
    // A page with no tab yet is remembered and selected in loaded().
    if (index >= 0 && index < m_tabBar->count())
        m_tabBar->setCurrentIndex(index);
    else
        m_pendingActive = page;
}

void PageControl::setTabWidth(int width)
{
    m_tabWidth = width;
    m_tabBar->setTabWidth(width);
}

void PageControl::setTabPadding(int padding)
{
    m_tabPadding = padding;
    m_tabBar->setTabPadding(padding);
}

void PageControl::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    m_tabBar->setMultiLine(multiLine);
    placeChildren();
}

void PageControl::setTabHeight(int height)
{
    m_tabHeight = height;
    m_tabBar->setTabHeight(height);
}

bool PageControl::selectNextPage(bool forward, bool wrap)
{
    const int count = m_tabBar->count();
    const int current = m_tabBar->currentIndex();
    // Steps outward from the current tab, skipping hidden and disabled tabs. With fewer than two
    // tabs the loop never runs.
    for (int step = 1; step < count; ++step) {
        int index = current + (forward ? step : -step);
        if (index < 0 || index >= count) {
            if (!wrap)
                return false;
            // Without wrap, the first step past either end ends the search. With wrap the index
            // folds: with 5 tabs, a backward step from 0 gives -1, then 4.
            index = (index % count + count) % count;
        }
        if (m_tabBar->isTabVisible(index) && m_tabBar->isTabEnabled(index)) {
            m_tabBar->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

QRect PageControl::pageArea() const
{
    // Pages sit below the strip's real height, which grows with its rows, and inside the frame on
    // the other three sides.
    return rect().adjusted(kFrameWidth, m_tabBar->stripHeight(width()), -kFrameWidth, -kFrameWidth);
}

QSize PageControl::storedClientSize() const
{
    // Assumes one row of the default strip height, whatever the tab height or row count.
    return storedRect().size() - QSize(2 * kFrameWidth, kStripHeight + kFrameWidth);
}

void PageControl::loaded()
{
    // Blocking signals keeps showPage, with its content building and activePageChanged, from
    // running while tabs are added; visibility is set directly below instead.
    const QSignalBlocker blocker(m_tabBar);
    const QList<TabSheet *> all = pages();
    for (TabSheet *page : all) {
        // Tab i belongs to the i-th direct TabSheet child; every index lookup in this class relies
        // on that order.
        const int index = m_tabBar->addTab(page->caption());
        m_tabBar->setTabVisible(index, page->tabVisible());
    }
    int active = int(all.indexOf(m_pendingActive));
    // Falls back to the first page when none is pending or it is not a child; -1 when there are no
    // pages.
    if (active < 0)
        active = all.isEmpty() ? -1 : 0;
    m_pendingActive = nullptr;
    m_tabBar->setCurrentIndex(active);
    for (int i = 0; i < all.size(); ++i)
        all[i]->setVisible(i == active);
    placeChildren();
}

void PageControl::showPage(int index)
{
    const QList<TabSheet *> all = pages();
    if (index >= 0 && index < all.size())
        all[index]->buildContent();
    QWidget *focus = QApplication::focusWidget();
    bool focusWasInPage = false;
    // Checked before any page is hidden, while the focus still sits where it was.
    for (TabSheet *page : all)
        focusWasInPage = focusWasInPage || (focus && page->isAncestorOf(focus));
    for (int i = 0; i < all.size(); ++i)
        all[i]->setVisible(i == index);
    if (focusWasInPage && index >= 0 && index < all.size()) {
        // The focus goes to the new page's first tab stop, or to the strip if the page has none. A
        // focus outside the pages is left alone.
        if (Control *first = firstTabStop(all[index]))
            first->widget()->setFocus(Qt::OtherFocusReason);
        else
            m_tabBar->setFocus(Qt::OtherFocusReason);
    }
    update();
    emit activePageChanged(activePage());
}

void PageControl::placeChildren()
{
    // The strip's height depends on the width through the row layout, so it is recomputed on every
    // placement.
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->stripHeight(width()));
    for (TabSheet *page : pages())
        page->setGeometry(pageArea());
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void PageControl::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts 2 pixels above the strip's bottom, so the strip's base overlaps the frame's
    // top line.
    frame.rect = rect().adjusted(0, m_tabBar->height() - 2, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_tabBar->sizeHint();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace forms
