#pragma once
// A tab strip over a page area showing one tab sheet at a time. The active tab's caption is bold;
// hidden tabs are skipped by clicks, arrows and Ctrl+Tab alike. With several rows (MultiLine) the
// tabs that do not fit go onto further rows, and the row holding the active tab sits next to the page.

#include "forms/builder.h"
#include "forms/control.h"
#include "forms/controls/tabsheet.h"
#include "forms/skinsections.h"

#include <QTabBar>
#include <QWidget>

namespace forms {

class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    /// Space between a tab's edge and its caption.
    static constexpr int kCaptionInset = 4;

    explicit PageTabBar(QWidget *parent);
    void setTabWidth(int width) { m_tabWidth = width; }
    void setTabHeight(int height) { m_tabHeight = height; }
    void setTabPadding(int padding) { m_tabPadding = padding; }
    void setMultiLine(bool multiLine);

    /// Where each tab stands when the strip is @p width wide (hidden tabs: empty rectangles).
    QList<QRect> tabRects(int width) const;
    /// The height of the strip at @p width: one row, or as many as the tabs need when multi-line.
    int stripHeight(int width) const;

signals:
    /// Left/Right on the focused strip: the next or previous shown tab.
    void stepRequested(bool forward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *event) override;

private:
    int rowHeight() const;

    int m_tabWidth = 0;
    int m_tabHeight = 0;
    int m_tabPadding = -1;
    bool m_multiLine = false;
};

class PageControl : public QWidget, public Control, public Loadable {
    Q_OBJECT
    Q_PROPERTY(TabSheet *ActivePage READ activePage WRITE setActivePage)
    Q_PROPERTY(int TabWidth READ tabWidth WRITE setTabWidth)
    Q_PROPERTY(int TabHeight READ tabHeight WRITE setTabHeight)
    Q_PROPERTY(int TabPadding READ tabPadding WRITE setTabPadding)
    Q_PROPERTY(bool MultiLine READ multiLine WRITE setMultiLine)

public:
    /// The strip and frame take this much of the control: the page area is the rest.
    static constexpr int kFrameWidth = 4;
    static constexpr int kStripHeight = 24;

    explicit PageControl(QWidget *parent = nullptr);

    TabSheet *activePage() const;
    void setActivePage(TabSheet *page);
    int tabWidth() const { return m_tabWidth; }
    void setTabWidth(int width);
    int tabHeight() const { return m_tabHeight; }
    void setTabHeight(int height);
    /// Pixels on each side of a caption when tabs have no fixed width; -1 leaves the style's.
    int tabPadding() const { return m_tabPadding; }
    void setTabPadding(int padding);
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);

    /// Whether @p page is the page that the page control stored as @p pages shows at start: the one
    /// its ActivePage names, else its first.
    static bool showsAtStart(const Node &pages, const Node &page);

    /// The pages in stored order.
    QList<TabSheet *> pages() const;
    QTabBar *tabBar() const { return m_tabBar; }
    /// Shows the next (or previous) page with a shown tab; returns false when there is none.
    bool selectNextPage(bool forward, bool wrap);

    QString defaultSkinSection() const override { return section::PageControl; }
    QRect pageArea() const;
    QSize storedClientSize() const override;
    void loaded() override;
    void placeChildrenNow() override { placeChildren(); }

signals:
    void activePageChanged(TabSheet *page);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showPage(int index);
    void placeChildren();

    PageTabBar *m_tabBar;
    TabSheet *m_pendingActive = nullptr;
    int m_tabWidth = 0;
    int m_tabHeight = 0;
    bool m_multiLine = false;
    int m_tabPadding = -1;
};

} // namespace forms
