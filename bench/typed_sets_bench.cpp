// A set of every other problem kind, from its definition to everything a
// teacher saves: both PDFs, the answers table and the Moodle file. The
// goals are under 3 s for 30 variants and under 5 s for 500.
#include <benchmark/benchmark.h>

#include "core/typed_set.h"
#include "report/moodle_quiz.h"
#include "report/typed_quiz.h"
#include "report/typed_set_csv.h"
#include "worksheets/typed_pdf.h"

#include <QBuffer>
#include <QByteArray>

namespace lambrika {
namespace {

std::size_t Written(bool (*write)(QIODevice&, const TypedPages&), const TypedPages& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, pages))
        return 0;
    return static_cast<std::size_t>(bytes.size());
}

// The set of state.range(1) variants of the problem type state.range(0):
// the default ranges, widened for 500 variants to hold that many.
TypedSetDefinition SetOf(const benchmark::State& state)
{
    const auto type = static_cast<ProblemType>(state.range(0));
    TypedSetDefinition d = DefaultTypedSet(type);
    d.Count = static_cast<std::int32_t>(state.range(1));
    d.Seed = 2026;
    if (d.Count > 100 && type == ProblemType::Reflection)
        d.Given = {{20, 60}, {1, 30}};
    if (d.Count > 100 && type == ProblemType::Cone)
        d.Given = {{15, 60}, {5, 40}};
    return d;
}

void BM_TypedSetWithAllFiles(benchmark::State& state)
{
    const TypedSetDefinition d = SetOf(state);
    std::size_t bytes = 0;
    for (auto _ : state) {
        TypedPages pages{d, "Набор", DrawTypedVariants(d)};
        const std::vector<TypedAnswer> answers = SolveTypedVariants(d, pages.Variants);
        bytes = Written(WriteTypedWorksheet, pages) + Written(WriteTypedAnswerKey, pages) +
                TypedAnswersCsv(d, answers, ",").size() + MoodleXml(TypedQuiz("Набор", "X", d, answers, 1, 3)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_DrawTypedSet(benchmark::State& state)
{
    const TypedSetDefinition d = SetOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawTypedVariants(d));
}

constexpr int kAirfoil = static_cast<int>(ProblemType::Airfoil);
constexpr int kReflection = static_cast<int>(ProblemType::Reflection);
constexpr int kCone = static_cast<int>(ProblemType::Cone);

BENCHMARK(BM_TypedSetWithAllFiles)
    ->ArgsProduct({{kAirfoil, kReflection, kCone}, {30, 500}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DrawTypedSet)->ArgsProduct({{kAirfoil, kReflection, kCone}, {30, 500}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
