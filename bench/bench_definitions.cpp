// The two halves of start-up in isolation: getting every stored definition (decoding the compiled
// form the program starts from, and reading the text it is compiled from), and building the
// program's three top-level objects from them (on the offscreen platform); and how decoding and
// building grow with the number of controls.

#include "app/compileddefinitions.h"
#include "app/kinds.h"
#include "app/program.h"
#include "forms/builder.h"
#include "forms/compiledform.h"
#include "forms/controls/window.h"
#include "forms/reader.h"

#include <QApplication>
#include <QSet>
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
    std::string error;
};

/// Gets the program's definitions with @p get (resource path, error -> tree) on each iteration.
template <typename Get>
void getDefinitions(benchmark::State &state, Get get)
{
    const std::vector<app::TopLevelClass> classes = app::ProgramOptions::defaultClasses();
    int components = 0;
    for (auto _ : state) {
        components = 0;
        for (const app::TopLevelClass &topLevel : classes) {
            QString error;
            std::optional<forms::Node> root = get(topLevel.resourcePath, &error);
            if (!root) {
                state.SkipWithError(qPrintable(error));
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

/// Lexing and parsing the definitions' text, as the program did before they were compiled.
void readDefinitions(benchmark::State &state)
{
    getDefinitions(state, [](const QString &path, QString *error) {
        forms::DefinitionReader reader;
        std::optional<forms::Node> root = reader.read(path);
        if (!root)
            *error = reader.errors().front().toString();
        return root;
    });
}
BENCHMARK(readDefinitions)->Unit(benchmark::kMicrosecond);

/// Decoding the definitions compiled at build time, as the program does.
void decodeDefinitions(benchmark::State &state)
{
    getDefinitions(state, [](const QString &path, QString *error) {
        return forms::decodeDefinition(app::compiledDefinition(path), error);
    });
}
BENCHMARK(decodeDefinitions)->Unit(benchmark::kMicrosecond);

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

/// Copies of @p nodes for the synthetic window: every component renamed with @p suffix, and
/// references between them following the new names. Components that are no controls (the skin's)
/// are left out, so that the copies add controls only.
std::vector<forms::Node> renamedCopies(const std::vector<forms::Node> &nodes, const QString &suffix,
                                       const QSet<QString> &names)
{
    std::vector<forms::Node> copies;
    for (const forms::Node &node : nodes) {
        if (node.kind.startsWith(QLatin1String("Skin")))
            continue;
        forms::Node copy = node;
        copy.name += suffix;
        for (forms::Property &property : copy.properties)
            if (property.value.type == forms::Value::Type::Identifier && names.contains(property.value.text))
                property.value.text += suffix;
        copy.children = renamedCopies(node.children, suffix, names);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void collectNames(const forms::Node &node, QSet<QString> &names)
{
    names.insert(node.name);
    for (const forms::Node &child : node.children)
        collectNames(child, names);
}

/// A window holding @p copies copies of the receivables window's controls, one panel each; each copy
/// decodes the window's compiled definition again, as the program would get a window that size.
std::optional<forms::Node> readSyntheticWindow(int copies, QString *error)
{
    forms::Node synthetic;
    synthetic.name = QStringLiteral("Synthetic");
    synthetic.kind = QStringLiteral("Window");
    const std::span<const char16_t> units =
        app::compiledDefinition(app::ProgramOptions::defaultClasses().front().resourcePath);
    for (int i = 0; i < copies; ++i) {
        const std::optional<forms::Node> window = forms::decodeDefinition(units, error);
        if (!window)
            return std::nullopt;
        QSet<QString> names;
        collectNames(*window, names);
        synthetic.properties = window->properties;
        forms::Node panel;
        panel.name = QStringLiteral("Copy%1").arg(i);
        panel.kind = QStringLiteral("Panel");
        panel.children = renamedCopies(window->children, QStringLiteral("_%1").arg(i), names);
        synthetic.children.push_back(std::move(panel));
    }
    return synthetic;
}

/// Decodes and builds a synthetic window with 1, 4 and 16 times the receivables window's controls
/// (next to the started program, whose icon module the buttons link to): the cost per control must
/// stay flat as the window grows.
void buildGrowingWindow(benchmark::State &state)
{
    auto presenter = std::make_shared<RecordingPresenter>();
    app::ProgramOptions options;
    options.executablePath = QStringLiteral("ContasReceber");
    options.presenter = presenter;
    app::Program program(options);
    if (program.start() != 0) {
        state.SkipWithError(presenter->error.c_str());
        return;
    }
    forms::Application &application = program.application();
    int controls = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<forms::Node> synthetic = readSyntheticWindow(int(state.range(0)), &error);
        if (!synthetic) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        auto root = std::make_unique<forms::Window>();
        forms::Builder builder(app::standardKinds(), application.waitingReferences());
        if (!builder.build(*synthetic, root.get())) {
            state.SkipWithError(qPrintable(builder.errors().front().toString()));
            return;
        }
        application.waitingReferences().complete([&](const QString &name) { return application.findTopLevel(name); });
        controls = int(builder.components().size());
        state.PauseTiming();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
    state.counters["per_control"] =
        benchmark::Counter(controls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(buildGrowingWindow)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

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
