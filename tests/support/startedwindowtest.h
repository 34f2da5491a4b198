#pragma once
// The base of the tests that work on the real window: the whole executable sees the same fixed
// dates, and every test function starts the program afresh, shown and laid out, on the page the
// derived test opens through its tab.

#include "support/testsupport.h"

#include <QObject>
#include <QString>
#include <memory>

namespace testing {

class StartedWindowTest : public QObject {
    Q_OBJECT
protected:
    /// The page (its component name) each test function starts on, opened by a click on its tab;
    /// empty to stay on the page the window shows at start.
    virtual QString startPage() const { return {}; }

    std::unique_ptr<StartedProgram> m_started;

private slots:
    // QtTest finds these by name, also in a base class.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
};

} // namespace testing
