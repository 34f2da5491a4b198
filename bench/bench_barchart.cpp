// The bar chart's cost: painting the analysis page's "Top Clientes" chart as the running window holds
// it (built from its definition by the real start-up path, with the window's fonts and the active
// skin, on the page as shown) with 0, 14 and 1,000 bars. Each paint lays the bars out and draws them
// (a rectangle, at most one mark and one label each), so the cost should grow linearly with the bars.

#include "forms/controls/barchart.h"
#include "runningwindow.h"

#include <QImage>

namespace {

void paintChart(benchmark::State &state)
{
    bench::RunningWindow *running = bench::RunningWindow::current();
    running->openPage(QStringLiteral("sTabSheet1"));
    auto *chart = running->find<forms::BarChart>(QStringLiteral("DBChart2"));
    if (!chart || !chart->isVisible()) {
        state.SkipWithError("the analysis page's chart is not shown");
        return;
    }
    QList<QVariantMap> records;
    for (int i = 0; i < state.range(0); ++i)
        records.append({{chart->barLengthField(), 1000.0 + 37.5 * i},
                        {chart->barLabelField(), QStringLiteral("Cliente %1").arg(i)}});
    chart->fillFromRecords(records);
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["bars"] = double(state.range(0));
}
BENCHMARK(paintChart)->Arg(0)->Arg(14)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::RunningWindow::run(argc, argv);
}
