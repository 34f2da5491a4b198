// The two halves of start-up in isolation: reading every stored definition, and building the
// program's three top-level objects from them (on the offscreen platform).

#include "app/program.h"
#include "forms/reader.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

/// Keeps the first error of a failed start, so that the benchmark can report it.
class RecordingPresenter : public forms::MessagePresenter {
public:
    void showError(const QString &, const QString &text) override
    {
        if (error.empty())
            error = text.toStdString();
    }
    void showInformation(const QString &title, const QString &text) override { showError(title, text); }
    std::string error;
};

void readDefinitions(benchmark::State &state)
{
    const std::vector<app::TopLevelClass> classes = app::ProgramOptions::defaultClasses();
    int components = 0;
    for (auto _ : state) {
        components = 0;
        for (const app::TopLevelClass &topLevel : classes) {
            forms::DefinitionReader reader;
            std::optional<forms::Node> root = reader.read(topLevel.resourcePath);
            if (!root) {
                state.SkipWithError(qPrintable(reader.errors().front().toString()));
                return;
            }
            components += root->componentCount();
            benchmark::DoNotOptimize(root);
        }
    }
    state.counters["components"] = components;
    state.counters["per_component"] =
        benchmark::Counter(components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(readDefinitions)->Unit(benchmark::kMicrosecond);

void buildWindow(benchmark::State &state)
{
    auto presenter = std::make_shared<RecordingPresenter>();
    app::ProgramOptions options;
    options.executablePath = QStringLiteral("ContasReceber");
    options.presenter = presenter;
    for (auto _ : state) {
        auto program = std::make_unique<app::Program>(options);
        if (program->start() != 0) {
            state.SkipWithError(presenter->error.c_str());
            return;
        }
        benchmark::DoNotOptimize(program->receivablesWindow());
        state.PauseTiming();
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(buildWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
