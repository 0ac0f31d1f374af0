// Cost of evaluating formula values; names are looked up as the parser meets
// them, so the size of the position's table should hardly matter.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/expr/formula_value.h"
#include "foundation/expr/variable_table.h"

namespace {

void FillTable(CVariableTable& table, int count) {
    for (int i = 0; i < count; ++i) {
        table.SetVariable("Vortext\\v" + std::to_string(i), "", "m", 0.5 * i);
    }
}

void BM_EvaluateExpression(benchmark::State& state) {
    CVariableTable table;
    FillTable(table, static_cast<int>(state.range(0)));
    double result = 0.0;
    for (auto _ : state) {
        table.Evaluate("v1*2,5 + max(v2; 3) / (1 + sin(0.3))", result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EvaluateExpression)->Arg(0)->Arg(10)->Arg(100)->Arg(1000);

// A long text full of operators: the rewrite and the parse stay linear.
void BM_LongExpression(benchmark::State& state) {
    CVariableTable table;
    std::string text = "0";
    for (int64_t i = 0; i < state.range(0); ++i) text += " .GT. -1 .OR. 1";
    double result = 0.0;
    for (auto _ : state) {
        table.Evaluate(text, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongExpression)->Range(1000, 100000)->Complexity();

void BM_PlainNumberGetValue(benchmark::State& state) {
    CFormulaValue value(2.5);
    for (auto _ : state) benchmark::DoNotOptimize(value.GetValue());
}
BENCHMARK(BM_PlainNumberGetValue);

void BM_SetText(benchmark::State& state) {
    CVariableTable table;
    FillTable(table, 20);
    CFormulaValue value;
    value.SetVariableTable(table);
    for (auto _ : state) {
        value.SetText("2,5");
        benchmark::DoNotOptimize(value.GetValue());
    }
}
BENCHMARK(BM_SetText);

}  // namespace
