// The skin's cost: selecting an internal skin at start-up (unpacking its archive, reading its
// settings and images, resolving the sections a first paint asks for), and rendering the
// consultation page with the skin and with the platform's look.

#include "runningwindow.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinlookup.h"
#include "skin/skinmanager.h"

#include <QImage>
#include <QStyleFactory>

namespace {

// Goes through the running window's lookup, so it is null both when no component has that name and
// when the program did not start; every benchmark below checks for that or tolerates it.
skin::SkinManager *skinManager()
{
    return bench::RunningWindow::current()->find<skin::SkinManager>(QStringLiteral("sSkinManager1"));
}

// Each iteration runs the whole selection again, including unpacking and reading, and then asks
// the new skin for the eight sections a first paint needs, so the cost of resolving sections is
// measured with it.
void selectInternalSkin(benchmark::State &state)
{
    skin::SkinManager *manager = skinManager();
    if (!manager) {
        state.SkipWithError("the program did not start");
        return;
    }
    // The benchmark argument is an index into the manager's internal skins, so it must stay below
    // their count.
    const skin::InternalSkin &internal = manager->internalSkins().at(size_t(state.range(0)));
    skin::SkinSources sources;
    sources.internal = manager->internalSkins();
    sources.internalData = skin::embeddedSkinData;
    for (auto _ : state) {
        const skin::SkinSelection selection = skin::selectSkin(internal.name, {}, sources);
        for (const char *section : {"FORM", "PANEL", "TABSHEET", "PAGECONTROL", "EDIT", "COMBOBOX", "BUTTON", "CHECKBOX"})
            benchmark::DoNotOptimize(selection.skin->section(QLatin1String(section)));
    }
    // The label is set after the loop, so the report names the skin instead of showing its index.
    state.SetLabel(internal.name.toStdString());
}
BENCHMARK(selectInternalSkin)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

// One image sized to the page is reused, so allocating it is not part of the time.
void renderPage(benchmark::State &state)
{
    QWidget *page = bench::RunningWindow::current()->find(QStringLiteral("PagConsulta"));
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

// This changes the one running application for every benchmark after it; the skinned benchmark,
// registered next, selects a skin again before it renders.
void renderConsultationUnskinned(benchmark::State &state)
{
    if (skin::SkinManager *manager = skinManager()) {
        skin::Engine::instance().deactivate(manager);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    renderPage(state);
}
BENCHMARK(renderConsultationUnskinned)->Unit(benchmark::kMillisecond);

void renderConsultationSkinned(benchmark::State &state)
{
    if (skin::SkinManager *manager = skinManager())
        manager->selectSkin(QStringLiteral("Notes Sport (internal)"));
    renderPage(state);
}
BENCHMARK(renderConsultationSkinned)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::RunningWindow::run(argc, argv);
}
