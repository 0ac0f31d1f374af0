// Readers on hostile input: deeply nested rich text, colour and font tables
// of repeated entries, a document of many fonts merged into a template, and
// a document script that loops in every formula line. Each must grow about
// linearly with its input.
#include <benchmark/benchmark.h>

#include <string>

#include "common/calcdoc/rtf_data.h"
#include "common/calcdoc/rtf_merge.h"
#include "common/calcdoc/rtf_table.h"
#include "common/calcdoc/rtf_text.h"
#include "platform/qxscript/qxscript.h"
#include "platform/qxscript/qxscript_budget.h"
#include "platform/richtext/rtf_reader.h"

namespace {

void NestedGroups(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string rtf = "{\\rtf1" + std::string(n, '{') + "x" + std::string(n, '}') + "}";
    for (auto _ : state) {
        richtext::RichDocument doc;
        benchmark::DoNotOptimize(richtext::ReadRtf(rtf, doc).ok);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(NestedGroups)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void RepeatedColours(benchmark::State& state) {
    std::string tabelle = "{\\colortbl ;";
    for (int i = 0; i < state.range(0); ++i) tabelle += "\\red1\\green2\\blue3;";
    tabelle += "}";
    for (auto _ : state) {
        CRtfColorTable t;
        int start = 0, end = 0;
        t.ParseTable(tabelle, "\\colortbl", start, end);
        benchmark::DoNotOptimize(end);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RepeatedColours)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A document of n fonts of its own, each used once, merged into a report template: every font
// gets a free number and every reference is renumbered.
void MergeManyFonts(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::string doc = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < n; ++i) doc += "{\\f" + std::to_string(i) + "\\fswiss F" + std::to_string(i) + ";}";
    doc += "}{\\*\\generator W;}\\pard";
    for (int i = 0; i < n; ++i) doc += "\\f" + std::to_string(i) + " x";
    doc += "\\par}";
    const std::string vorlage = "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\\pard Vorlage}";
    for (auto _ : state) {
        CRtfData data;
        SetRtfBlockText(data, doc);
        MergeRtfText(vorlage, data);
        benchmark::DoNotOptimize(data);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MergeManyFonts)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Fifty formula lines that each call an endless loop, in one evaluation of a document.
void LoopingLines(benchmark::State& state) {
    const QXSCRIPT_SESSION s = QXSCRIPT_StartSession();
    QXSCRIPT_AddMacro(s, "Function spin(x)\n Do\n  x = x + 1\n Loop\nEnd Function\n");
    for (auto _ : state) {
        QXSCRIPT_StartDocumentBudget(s, 20'000'000, std::int64_t{256} << 20);
        for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(QXSCRIPT_Execute(s, "spin(1)"));
    }
    QXSCRIPT_EndSession(s);
}
BENCHMARK(LoopingLines)->Unit(benchmark::kMillisecond);

}  // namespace
