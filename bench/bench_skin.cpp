// The skin's cost: selecting an internal skin at start-up (unpacking its archive, reading its
// settings and images, resolving the sections a first paint asks for), and rendering the
// consultation page with the skin and with the platform's look.

#include "app/program.h"
#include "forms/controls/window.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinlookup.h"
#include "skin/skinmanager.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

namespace {

class SilentPresenter : public forms::MessagePresenter {
public:
    void showError(const QString &, const QString &) override {}
    void showInformation(const QString &, const QString &) override {}
};

/// The real program, started and shown once for every case.
struct Started {
    Started()
    {
        app::ProgramOptions options;
        options.executablePath = QStringLiteral("ContasReceber");
        options.presenter = std::make_shared<SilentPresenter>();
        program = std::make_unique<app::Program>(options);
        if (program->start() != 0)
            return;
        program->application().showMainWindow();
        QWidget *window = program->receivablesWindow();
        manager = window->findChild<skin::SkinManager *>(QStringLiteral("sSkinManager1"));
        page = window->findChild<QWidget *>(QStringLiteral("PagConsulta"));
        QApplication::processEvents();
    }
    std::unique_ptr<app::Program> program;
    skin::SkinManager *manager = nullptr;
    QWidget *page = nullptr;
};

Started &started()
{
    // The application outlives the program: statics go in reverse order.
    static int argc = 1;
    static char name[] = "bench_skin";
    static char *argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static Started instance;
    Q_UNUSED(offscreen);
    return instance;
}

void selectInternalSkin(benchmark::State &state)
{
    skin::SkinManager *manager = started().manager;
    if (!manager) {
        state.SkipWithError("the program did not start");
        return;
    }
    const skin::InternalSkin &internal = manager->internalSkins().at(size_t(state.range(0)));
    skin::SkinSources sources;
    sources.internal = manager->internalSkins();
    sources.internalData = skin::embeddedSkinData;
    for (auto _ : state) {
        const skin::SkinSelection selection = skin::selectSkin(internal.name, {}, sources);
        for (const char *section : {"FORM", "PANEL", "TABSHEET", "PAGECONTROL", "EDIT", "COMBOBOX", "BUTTON", "CHECKBOX"})
            benchmark::DoNotOptimize(selection.skin->section(QLatin1String(section)));
    }
    state.SetLabel(internal.name.toStdString());
}
BENCHMARK(selectInternalSkin)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

void renderPage(benchmark::State &state)
{
    QWidget *page = started().page;
    if (!page) {
        state.SkipWithError("the program did not start");
        return;
    }
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void renderConsultationUnskinned(benchmark::State &state)
{
    if (skin::SkinManager *manager = started().manager) {
        skin::Engine::instance().deactivate(manager);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    renderPage(state);
}
BENCHMARK(renderConsultationUnskinned)->Unit(benchmark::kMillisecond);

void renderConsultationSkinned(benchmark::State &state)
{
    if (skin::SkinManager *manager = started().manager)
        manager->selectSkin(QStringLiteral("Notes Sport (internal)"));
    renderPage(state);
}
BENCHMARK(renderConsultationSkinned)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
