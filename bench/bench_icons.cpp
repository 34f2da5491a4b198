// The icon list: reading the icon module's definition, the first request of an item (decoding its
// stored data) and a request served from the item's cache.

#include "app/kinds.h"
#include "forms/builder.h"
#include "forms/imagelist.h"
#include "forms/reader.h"
#include "forms/waitingreferences.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kModule = QStringLiteral(":/icons/fdmparametro.form");

/// The icon module as the program builds it.
std::unique_ptr<QObject> buildModule()
{
    forms::DefinitionReader reader;
    const std::optional<forms::Node> definition = reader.read(kModule);
    auto module = std::make_unique<QObject>();
    forms::WaitingReferences waiting;
    forms::Builder builder(app::standardKinds(), waiting);
    if (!definition || !builder.build(*definition, module.get()))
        return nullptr;
    return module;
}

QVariantList storedItems()
{
    static const QVariantList items = [] {
        const std::unique_ptr<QObject> module = buildModule();
        return module->findChild<forms::ImageList *>(QStringLiteral("ILGlyph"))->storedItems();
    }();
    return items;
}

void readModule(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildModule());
}
BENCHMARK(readModule)->Unit(benchmark::kMicrosecond);

/// Items 13 (a 24 x 24 bitmap), 64 (a 48 x 48 bitmap), 65 (an icon) and 0 (an 18 x 18 PNG image).
void firstRequest(benchmark::State &state)
{
    const QVariantList items = storedItems();
    for (auto _ : state) {
        state.PauseTiming();
        forms::ImageList list;
        list.setSlotWidth(24);
        list.setSlotHeight(24);
        list.setItems(items);
        state.ResumeTiming();
        benchmark::DoNotOptimize(list.image(int(state.range(0))));
    }
}
BENCHMARK(firstRequest)->Arg(13)->Arg(64)->Arg(65)->Arg(0)->Unit(benchmark::kMicrosecond);

void cachedRequest(benchmark::State &state)
{
    forms::ImageList list;
    list.setSlotWidth(24);
    list.setSlotHeight(24);
    list.setItems(storedItems());
    list.image(13);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.image(13));
}
BENCHMARK(cachedRequest);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
