// Recalculating a long calculation document: every formula line defines a
// variable that the next line uses, so each evaluation sees all the variables
// defined above it, as in a long preamble.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/rtf_data.h"
#include "common/calcdoc/rtf_text.h"
#include "foundation/expr/variable_table.h"

namespace {

// Arial as font 0, the formula colour as colour 1.
std::string LongDocument(int lines) {
    std::string doc =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 v0 = 1.5 [m]\\par\r\n";
    for (int i = 1; i < lines; ++i) {
        doc +=
            'v' + std::to_string(i) + " = v" + std::to_string(i - 1) + "*1.0001 + 0.25 [m] = 0.000\\par\r\n";
    }
    doc += "\\cf0\\par\r\n}\r\n";
    return doc;
}

void BM_RecalculateDocument(benchmark::State& state) {
    const std::string doc = LongDocument(static_cast<int>(state.range(0)));
    // A position's own variables above the document's.
    CVariableTable position;
    for (int i = 0; i < 50; ++i)
        position.SetVariable(std::string("Vortext\\p").append(std::to_string(i)), "", "kN", i);
    for (auto _ : state) {
        CRtfData data;
        SetRtfBlockText(data, doc);
        CVariableTable table;
        std::vector<FormulaLine> lines;
        CalcFormeln(data, kFormulaColor, lines, 0, &position, &table);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecalculateDocument)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
