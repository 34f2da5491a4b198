// The bar chart's cost: painting the analysis page's "Top Clientes" chart as the running window holds
// it (built from its definition by the real start-up path, with the window's fonts and the active
// skin, on the page as shown) with 0, 14 and 1,000 bars. Each paint lays the bars out and draws them
// (a rectangle, at most one mark and one label each), so the cost should grow linearly with the bars.

#include "app/program.h"
#include "forms/controls/barchart.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/window.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

/// The real program, started once, showing the analysis page.
struct Started {
    Started()
    {
        if (program.start() != 0)
            return;
        program.application().showMainWindow();
        QWidget *window = program.receivablesWindow();
        auto *pages = window->findChild<forms::PageControl *>(QStringLiteral("PageControl1"));
        for (forms::TabSheet *page : pages->pages())
            if (page->objectName() == u"sTabSheet1")
                pages->setActivePage(page);
        QApplication::processEvents();
        chart = window->findChild<forms::BarChart *>(QStringLiteral("DBChart2"));
    }
    app::Program program{tools::toolProgramOptions()};
    forms::BarChart *chart = nullptr;
};

Started *started = nullptr;

void paintChart(benchmark::State &state)
{
    forms::BarChart *chart = started->chart;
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

// The application lives on main's stack, not in a static: Qt's own statics (the font database among
// them) are gone by the time statics are destroyed, and the program has registered fonts.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    Started program;
    started = &program;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    started = nullptr;
    return 0;
}
