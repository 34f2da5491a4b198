#include "app/program.h"

#include "app/compileddefinitions.h"
#include "app/fonts.h"
#include "app/kinds.h"
#include "app/terminationsignals.h"
#include "forms/controls/window.h"

#include <QApplication>
#include <QIcon>

namespace app {
namespace {

/// Nothing tells a Linux process how it was asked to show its first window.
class ProcessShowState : public forms::ShowStateProvider {
public:
    forms::ShowState startupShowState() const override { return forms::ShowState::Unspecified; }
};

} // namespace

std::vector<TopLevelClass> ProgramOptions::defaultClasses()
{
    return {{QStringLiteral("TFContaReceber"), QStringLiteral(":/receivables/frame.form")},
            {QStringLiteral("TForm1"), QStringLiteral(":/app/form1.form")},
            {QStringLiteral("TFDMParametro"), QStringLiteral(":/icons/fdmparametro.form")}};
}

Program::Program(ProgramOptions options) : m_options(std::move(options))
{
    if (m_options.executablePath.isEmpty())
        m_options.executablePath = QCoreApplication::applicationFilePath();
    if (!m_options.presenter)
        m_options.presenter = std::make_shared<forms::DialogPresenter>();
    if (!m_options.showState)
        m_options.showState = std::make_shared<ProcessShowState>();
    m_application = std::make_unique<forms::Application>(m_options.executablePath, m_options.presenter,
                                                         m_options.showState);
    m_application->setContentBuiltLate(m_options.pagesBuiltLate);
    m_application->setCompiledDefinitions(compiledDefinition);
}

Program::~Program()
{
    shutdown();
}

int Program::start()
{
    m_fonts.emplace();
    // The application's own icon, held by the application object: task bars and window switchers
    // show it for the window. The desktop entry installed with the program has the same name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon/mainicon.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.contasreceber.ContasReceber"));
    for (const TopLevelClass &topLevel : m_options.classes) {
        QString error;
        if (!m_application->createTopLevel(topLevel.className, topLevel.resourcePath, standardKinds(), &error)) {
            m_application->destroyObjects();
            m_options.presenter->showError(QStringLiteral("Application Error"), error);
            return 1;
        }
    }
    return 0;
}

int Program::exec()
{
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, m_application.get(), [this] {
        if (QWidget *window = m_application->mainWindow())
            window->close();
    });
    // A close signal that came while the objects were built ends the program before its window is
    // shown; one that comes from here on reaches the loop through the connection above.
    if (!TerminationSignals::pending())
        m_application->run();
    shutdown();
    return 0;
}

void Program::shutdown()
{
    if (m_application)
        m_application->destroyObjects();
    m_fonts.reset();
}

forms::Window *Program::receivablesWindow() const
{
    return qobject_cast<forms::Window *>(m_application->findTopLevel(QStringLiteral("FContaReceber")));
}

} // namespace app
