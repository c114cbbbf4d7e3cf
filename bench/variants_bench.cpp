// A class's set of 30 variants from its definition to both PDFs: the draw
// (an Apply per candidate), the worksheet, and the answer key with an Apply
// and a vector diagram per page. The goal is under 3 s for the whole set.
#include <benchmark/benchmark.h>

#include "diagram/variant_answers.h"
#include "worksheets/variant_pdf.h"

#include <QBuffer>
#include <QByteArray>

namespace lambrika {
namespace {

SetDefinition ThirtyVariants()
{
    SetDefinition d;
    d.Count = 30;
    d.Seed = 2026;
    return d;
}

std::size_t Written(bool (*write)(QIODevice&, const VariantPages&), const VariantPages& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, pages))
        return 0;
    return static_cast<std::size_t>(bytes.size());
}

void BM_SetWithBothPdfs(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        VariantPages pages;
        pages.Definition = ThirtyVariants();
        pages.Variants = MakeVariantSet(pages.Definition);
        bytes = Written(WriteWorksheet, pages) + Written(WriteAnswerKey, pages);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void BM_DrawSet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeVariantSet(ThirtyVariants()));
}

void BM_Worksheet(benchmark::State& state)
{
    VariantPages pages;
    pages.Definition = ThirtyVariants();
    pages.Variants = MakeVariantSet(pages.Definition);
    for (auto _ : state)
        benchmark::DoNotOptimize(Written(WriteWorksheet, pages));
}

void BM_AnswerKey(benchmark::State& state)
{
    VariantPages pages;
    pages.Definition = ThirtyVariants();
    pages.Variants = MakeVariantSet(pages.Definition);
    for (auto _ : state)
        benchmark::DoNotOptimize(Written(WriteAnswerKey, pages));
}

BENCHMARK(BM_SetWithBothPdfs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Worksheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
