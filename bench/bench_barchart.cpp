// The bar chart's cost: laying out and painting one chart of the analysis page's size with 0, 14 and
// 1,000 bars. Painting grows with the bars (one rectangle, at most one mark and one label each).

#include "forms/controls/barchart.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_barchart";
    static char *argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    Q_UNUSED(offscreen);
    return instance;
}

void paintChart(benchmark::State &state)
{
    application();
    forms::BarChart chart;
    chart.resize(451, 545);
    const QList<std::pair<const char *, QVariant>> settings{
        {"Title", QStringLiteral("Top Clientes")}, {"BarLengthField", QStringLiteral("Valor")},
        {"BarLabelField", QStringLiteral("Nome")}, {"BorderVisible", false}, {"Walls", false},
        {"LeftAxisGrid", false}, {"BottomAxisGrid", false}, {"BottomAxisLabels", false},
        {"LegendVisible", false}, {"BarOutline", false}, {"MarksTransparent", true},
        {"MarksFrame", false}, {"MarksArrow", false}};
    for (const auto &[name, value] : settings)
        chart.setProperty(name, value);
    QList<QVariantMap> records;
    for (int i = 0; i < state.range(0); ++i)
        records.append({{QStringLiteral("Valor"), 1000.0 + 37.5 * i}, {QStringLiteral("Nome"), QStringLiteral("Cliente %1").arg(i)}});
    chart.fillFromRecords(records);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(paintChart)->Arg(0)->Arg(14)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
