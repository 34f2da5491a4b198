#pragma once
// A tab strip over a page area showing one tab sheet at a time. The active tab's caption is bold;
// hidden tabs are skipped by clicks, arrows and Ctrl+Tab alike.

#include "forms/builder.h"
#include "forms/control.h"
#include "forms/controls/tabsheet.h"

#include <QTabBar>
#include <QWidget>

namespace forms {

class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget *parent);
    void setTabWidth(int width) { m_tabWidth = width; }
    void setTabHeight(int height) { m_tabHeight = height; }

signals:
    /// Left/Right on the focused strip or the mouse wheel over it: the next or previous shown tab.
    void stepRequested(bool forward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *event) override;

private:
    int m_tabWidth = 0;
    int m_tabHeight = 0;
};

class PageControl : public QWidget, public Control, public Loadable {
    Q_OBJECT
    Q_PROPERTY(TabSheet *ActivePage READ activePage WRITE setActivePage)
    Q_PROPERTY(int TabWidth READ tabWidth WRITE setTabWidth)
    Q_PROPERTY(int TabHeight READ tabHeight WRITE setTabHeight)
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
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }

    /// The pages in stored order.
    QList<TabSheet *> pages() const;
    QTabBar *tabBar() const { return m_tabBar; }
    /// Shows the next (or previous) page with a shown tab; returns false when there is none.
    bool selectNextPage(bool forward, bool wrap);

    QString defaultSkinSection() const override { return QStringLiteral("PAGECONTROL"); }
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
};

} // namespace forms
