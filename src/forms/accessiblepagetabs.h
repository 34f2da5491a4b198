#pragma once
// What assistive tools see of a page control's tab strip: one page tab per tab, in the strip's order
// (so the strip's own focus and selection events name the right one), then its scroll buttons. A
// hidden tab, whose page nobody can reach, is reported as not showing; the active tab is selected.

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace forms {

class AccessiblePageTabs : public QAccessibleWidget {
public:
    explicit AccessiblePageTabs(QTabBar *tabBar);
    ~AccessiblePageTabs() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QTabBar *tabBar() const;
    QList<QWidget *> scrollButtons() const;

    mutable QHash<int, QAccessible::Id> m_tabs;  ///< strip index -> the tab's interface
};

} // namespace forms
