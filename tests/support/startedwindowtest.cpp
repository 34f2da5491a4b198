/*
 * QtTest hooks of the shared base class. The fixed date environment is installed once for the
 * whole test class and removed at its end. init and cleanup start and destroy a fresh in-process
 * program around every test function, so no window state carries from one test to the next.
 */
#include "support/startedwindowtest.h"

#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "forms/dates.h"
#include "forms/docklayout.h"

#include <QTabBar>
#include <QTest>

namespace testing {

void StartedWindowTest::initTestCase()
{
    forms::DateEnvironment::replace(std::make_shared<FixedDates>(QDate(2026, 3, 15)));
}

void StartedWindowTest::cleanupTestCase()
{
    forms::DateEnvironment::replace(nullptr);
}

void StartedWindowTest::init()
{
    m_started = std::make_unique<StartedProgram>();
    QCOMPARE(m_started->startResult, 0);
    m_started->show();
    if (const QString page = startPage(); !page.isEmpty()) {
        // The page is reached as a user reaches it: by its tab, which keeps the focus on the strip.
        auto *pages = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"));
        // indexOf gives -1 when the named sheet is not among the pages, which the check below then
        // reports with the page's name.
        const int tab = int(pages->pages().indexOf(m_started->find<forms::TabSheet>(page)));
        QVERIFY2(tab >= 0, qPrintable(page));
        // A click at the tab's centre switches pages as a user does, so the focus stays on the tab
        // bar.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(tab).center());
        QCOMPARE(pages->activePage()->objectName(), page);
        QVERIFY(pages->activePage()->isVisible());
    }
    // Lays the window out at once, so that tests see final geometry without waiting for a deferred
    // layout.
    forms::layoutNow(m_started->window());
}

void StartedWindowTest::cleanup()
{
    m_started.reset();
}

} // namespace testing
