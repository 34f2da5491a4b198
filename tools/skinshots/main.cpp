// skinshots <folder>: starts the program through its real start-up path on the offscreen platform
// and writes PNG screenshots of the window: the three reachable pages under the skin the window
// selects, then the consultation and analysis pages and the registration page with each of its
// detail pages under every internal skin.

#include "app/program.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/window.h"
#include "skin/skinmanager.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace {

QString slug(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    QString result = text.toLower().remove(QStringLiteral("(internal)")).replace(separators, QStringLiteral("-"));
    while (result.endsWith(u'-'))
        result.chop(1);
    return result;
}

bool shoot(QWidget *window, forms::PageControl *pages, const QString &pageName, const QString &path)
{
    for (forms::TabSheet *page : pages->pages())
        if (page->objectName() == pageName)
            pages->setActivePage(page);
    QApplication::processEvents();
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "skinshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skinshots <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    app::ProgramOptions options = tools::toolProgramOptions();
    app::Program program(options);
    if (program.start() != 0)
        return 1;
    // The pages shot are reached through the page controls, so none may still wait for its first show.
    program.application().buildAllContent();
    program.application().showMainWindow();
    QWidget *window = program.receivablesWindow();
    auto *pages = window->findChild<forms::PageControl *>(QStringLiteral("PageControl1"));
    auto *manager = window->findChild<skin::SkinManager *>(QStringLiteral("sSkinManager1"));
    auto *details = window->findChild<forms::PageControl *>(QStringLiteral("PagDados"));
    if (!pages || !manager || !details)
        return 1;

    const QString first = slug(manager->skinName());
    bool ok = true;
    for (const char *page : {"PagCadastro", "PagConsulta", "sTabSheet1"})
        ok = shoot(window, pages, QLatin1String(page), folder.filePath(first + u'-' + QLatin1String(page) + QStringLiteral(".png"))) && ok;
    for (const skin::InternalSkin &internal : manager->internalSkins()) {
        manager->selectSkin(internal.name);
        for (const auto &[page, prefix] : {std::pair{"PagConsulta", "consulta-"}, std::pair{"sTabSheet1", "analise-"}})
            ok = shoot(window, pages, QLatin1String(page),
                       folder.filePath(QLatin1String(prefix) + slug(internal.name) + QStringLiteral(".png"))) && ok;
        for (forms::TabSheet *detail : details->pages()) {
            details->setActivePage(detail);
            ok = shoot(window, pages, QStringLiteral("PagCadastro"),
                       folder.filePath(QStringLiteral("duplicatas-%1-%2.png").arg(slug(detail->caption()), slug(internal.name)))) && ok;
        }
        details->setActivePage(details->pages().constFirst());
    }
    return ok ? 0 : 1;
}
