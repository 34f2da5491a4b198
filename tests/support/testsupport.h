#pragma once
// Shared helpers of the test executables: a presenter that records boxes instead of showing them,
// a fixed start-up show state, and the real program started in-process.

#include "app/program.h"
#include "forms/application.h"
#include "forms/dates.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace forms {
class DbGrid;
}

namespace testing {

/// The titles a data-bound grid shows, left to right (hidden columns left out).
QStringList visibleGridTitles(const forms::DbGrid *grid);

struct Box {
    QString title;
    QString text;
};

class RecordingPresenter : public forms::MessagePresenter {
public:
    void showError(const QString &title, const QString &text) override
    {
        boxes.push_back({title, text});
        if (showBoxes)
            forms::DialogPresenter().showError(title, text);
    }
    std::vector<Box> boxes;
    /// Also shows error boxes as the program does (modal: a test must close them itself).
    bool showBoxes = false;
};

/// Brazilian date settings (day/month/year, "/") and a fixed today, whatever the machine says.
class FixedDates : public forms::DateEnvironment {
public:
    explicit FixedDates(QDate today) : m_today(today) {}
    QString shortDateFormat() const override { return QStringLiteral("dd/MM/yyyy"); }
    QChar dateSeparator() const override { return u'/'; }
    QDate today() const override { return m_today; }

private:
    QDate m_today;
};

/// The screen a test executable that maximises the window runs on: a 1920 x 1080 desktop. Call from
/// the test class's initMain(), before the application object exists.
void useDesktopScreen();

/// When the pages nobody sees at start are built.
enum class Pages {
    Whole,    ///< on first show as the program builds them, then at once: checks read the whole window
    AtStart,  ///< by the builder at start, as tools and direct builds do
    Late,     ///< on first show only, as the program builds them
};

/// The real program, started through the real path with recorded boxes.
struct StartedProgram {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::unique_ptr<app::Program> program;
    int startResult = -1;

    explicit StartedProgram(forms::ShowState state = forms::ShowState::Normal,
                            std::vector<app::TopLevelClass> classes = app::ProgramOptions::defaultClasses(),
                            Pages pages = Pages::Whole);

    forms::Application &application() { return program->application(); }
    QWidget *window() const;
    /// Shows the main window as the program's run step would and waits until it is exposed.
    void show();

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return window()->findChild<T *>(name);
    }
};

} // namespace testing
