/*
 * Gives assistive tools one child per tab of a QTabBar, then the bar's direct QToolButton children
 * as its scroll buttons. Tabs have no widget of their own. Each is an AccessiblePageTab made on
 * first request in child(), registered with QAccessible and cached by strip index in m_tabs. The
 * destructor deletes those registered interfaces. A tab's state starts from the bar's, and the
 * bar's per-tab queries add selected, disabled and invisible. Its one action, press, makes it the
 * current tab. Child index i below count() is tab i; from count() on, it is scroll button i -
 * count().
 */
#include "forms/accessiblepagetabs.h"

#include "forms/accessiblenames.h"

#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace forms {
namespace {

class AccessiblePageTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePageTab(QTabBar *tabBar, int index) : m_tabBar(tabBar), m_index(index) {}

    int index() const { return m_index; }

    // A tab turns invalid once the bar is gone or has shrunk below its index.
    bool isValid() const override { return m_tabBar && m_index < m_tabBar->count(); }
    // No object of its own; indexOfChild relies on this to tell tabs from scroll buttons.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_tabBar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        // readableCaption drops the "&" accelerator marks, so "&Data" reads "Data".
        return isValid() && t == QAccessible::Name ? readableCaption(m_tabBar->tabText(m_index)) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // The parent is the bar's interface, which exists while isValid holds.
        state = parent()->state();
        // Keyboard focus stays with the bar, so a tab never reports itself focusable or focused.
        state.focusable = false;
        state.focused = false;
        state.selectable = true;
        state.selected = m_index == m_tabBar->currentIndex();
        // A tab is disabled when the whole bar is or when that one tab is.
        state.disabled = state.disabled || !m_tabBar->isTabEnabled(m_index);
        state.invisible = state.invisible || !m_tabBar->isTabVisible(m_index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_tabBar->tabRect(m_index);
        // tabRect is in bar coordinates; the top-left is mapped to the screen and the size kept.
        return QRect(m_tabBar->mapToGlobal(tab.topLeft()), tab.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is the only one offered besides the base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &actionName) override
    {
        // Pressing a hidden or disabled tab does nothing, as a click could not reach it.
        if (isValid() && actionName == pressAction() && m_tabBar->isTabVisible(m_index) && m_tabBar->isTabEnabled(m_index))
            m_tabBar->setCurrentIndex(m_index);
    }

private:
    // Guarded, so deleting the bar turns the tab invalid and avoids a dangling pointer.
    QPointer<QTabBar> m_tabBar;
    int m_index;
};

} // namespace

AccessiblePageTabs::AccessiblePageTabs(QTabBar *tabBar) : QAccessibleWidget(tabBar, QAccessible::PageTabList) {}

AccessiblePageTabs::~AccessiblePageTabs()
{
    // Only tabs that were ever requested are registered, and each is deleted here.
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *AccessiblePageTabs::tabBar() const
{
    return static_cast<QTabBar *>(widget());
}

QList<QWidget *> AccessiblePageTabs::scrollButtons() const
{
    QList<QWidget *> buttons;
    // Direct children only, so widgets placed on the tab pages are not counted.
    for (QToolButton *button : tabBar()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        buttons.append(button);
    return buttons;
}

QString AccessiblePageTabs::text(QAccessible::Text t) const
{
    // The strip's name is the current tab's caption. With no current tab (-1), the widget's own
    // name is used.
    if (t == QAccessible::Name && tabBar()->currentIndex() >= 0)
        return readableCaption(tabBar()->tabText(tabBar()->currentIndex()));
    return QAccessibleWidget::text(t);
}

int AccessiblePageTabs::childCount() const
{
    return tabBar()->count() + int(scrollButtons().size());
}

QAccessibleInterface *AccessiblePageTabs::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index >= tabBar()->count()) {
        const QList<QWidget *> buttons = scrollButtons();
        index -= tabBar()->count();
        // With 5 tabs and 2 buttons, child(6) is buttons[1] and child(7) is nullptr.
        return index < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[index]) : nullptr;
    }
    // An index not cached yet yields 0 from value().
    if (const QAccessible::Id id = m_tabs.value(index))
        return QAccessible::accessibleInterface(id);
    auto *tab = new AccessiblePageTab(tabBar(), index);
    // Cached so later calls, and indexOfChild, see the same interface for the same index.
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int AccessiblePageTabs::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Only scroll buttons have an object; one not found among them gives -1.
    if (child->object()) {
        const qsizetype button = scrollButtons().indexOf(qobject_cast<QWidget *>(child->object()));
        return button < 0 ? -1 : tabBar()->count() + int(button);
    }
    // A tab of another strip has a different parent interface and gives -1.
    if (child->role() != QAccessible::PageTab || child->parent() != this)
        return -1;
    return static_cast<const AccessiblePageTab *>(child)->index();
}

} // namespace forms
