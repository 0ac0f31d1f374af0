// Cost of the document copy the calculation driver keeps on every call, so
// that a failure can put the position back: it grows with the binary results
// the module stores in the document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "common/calcdriver/document_backup.h"
#include "platform/qxdom/qxdom.h"

namespace {

void BM_WholeDocumentBackup(benchmark::State& state) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE input = QXDOM_AddChildElement(root, "input");
    for (int i = 0; i < 1000; ++i) QXDOM_SetDouble(QXDOM_AddChildElement(input, "punkt"), "x", 0.5 * i);
    // One result array of the given size in MB, as a calculation leaves it.
    const std::vector<std::uint8_t> results(static_cast<std::size_t>(state.range(0)) << 20, 7);
    QXDOM_SetBinData(QXDOM_AddChildElement(root, "result"), "feld", results.size(), results.data(), 1);
    for (auto _ : state) {
        DocumentBackup backup;
        benchmark::DoNotOptimize(
            backup.Save(root, {"result", "results"}, DocumentBackup::Selection::AllExcept));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) << 20);
    QXDOM_CloseDoc(doc);
}
BENCHMARK(BM_WholeDocumentBackup)->Arg(1)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
