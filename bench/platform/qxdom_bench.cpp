// Saving and loading a position document that holds a 50 MB binary attribute
// (a large result set). Target: each under 0.5 s on one core. Packing, checking and unpacking run
// on helper threads, so the set-and-save and load-and-read figures are wall times (real time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"

namespace {

constexpr std::size_t kResultBytes = 50u << 20;

// Node results of a plate: smooth moment fields with small noise, 8-byte doubles,
// as a calculation stores them.
std::vector<double> ResultSet() {
    std::vector<double> v(kResultBytes / sizeof(double));
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < v.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        const double node = static_cast<double>(i / 12);
        v[i] = 35.0 * std::sin(node * 1e-3) * std::cos(static_cast<double>(i % 12)) + (x >> 8) * 1e-9;
    }
    return v;
}

// Node results as the 20k slab stores them: some two fifths zeros (components a load case does not
// reach) and repeated values between the noisy ones; packs to some two fifths (the real set to a
// quarter).
std::vector<double> ResultSetWithZeros() {
    std::vector<double> v = ResultSet();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t k = i % 12;
        if (k >= 5 && k <= 9) v[i] = 0.0;
        if (k == 2 || k == 11) v[i] = v[i - 1];
    }
    return v;
}

// Element-to-node tables: int32 numbers that pack well.
std::vector<std::int32_t> NodeTable() {
    std::vector<std::int32_t> v(kResultBytes / sizeof(std::int32_t));
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i / 4 + (i % 4) * 97);
    return v;
}

// Variant 0: result doubles stored plain; 1: result doubles with the packing
// flag (as results are stored; these do not pack); 2: node table with the packing flag; 3: result
// doubles that pack as a calculation's do, with the packing flag.
struct Fixture {
    explicit Fixture(int variant) : path((tmp.path() / "gross.qxx").string()) {
        static const std::vector<double> results = ResultSet();
        static const std::vector<std::int32_t> nodes = NodeTable();
        doc = QXDOM_CreateDoc(path);
        const auto root = QXDOM_GetRootElement(doc);
        QXDOM_SetString(root, "progname", "KELF");
        QXDOM_SetString(root, "modulename", "");
        const auto res = QXDOM_AddChildElement(QXDOM_AddChildElement(root, "result"), "Ergebnisdaten");
        static const std::vector<double> packing = ResultSetWithZeros();
        if (variant == 2)
            QXDOM_SetBinData(res, "Knotenergebnisse", kResultBytes, nodes.data(), 1);
        else if (variant == 3)
            QXDOM_SetBinData(res, "Knotenergebnisse", kResultBytes, packing.data(), 1);
        else
            QXDOM_SetBinData(res, "Knotenergebnisse", kResultBytes, results.data(), variant);
    }
    ~Fixture() { QXDOM_CloseDoc(doc); }
    os::PrivateTempFolder tmp{"qxdom-bench"};
    std::string path;
    QXDOM_HANDLE doc = 0;
};

void BM_Save50MB(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!QXDOM_SaveDoc(f.doc)) state.SkipWithError("save failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(f.path)) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kResultBytes));
}

void BM_Load50MB(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    if (!QXDOM_SaveDoc(f.doc)) state.SkipWithError("save failed");
    for (auto _ : state) {
        const auto doc = QXDOM_OpenDoc(f.path);
        if (!doc) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(QXDOM_GetBinDataLength(
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result"), "Ergebnisdaten"),
            "Knotenergebnisse"));
        QXDOM_CloseDoc(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kResultBytes));
}

// What a calculation does with its result set: sets it to be packed, then saves.
void BM_SetAndSave50MB(benchmark::State& state) {
    Fixture f(3);
    static const std::vector<double> results = ResultSetWithZeros();
    const auto res =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(f.doc), "result"), "Ergebnisdaten");
    for (auto _ : state) {
        QXDOM_SetBinData(res, "Knotenergebnisse", kResultBytes, results.data(), 1);
        if (!QXDOM_SaveDoc(f.doc)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kResultBytes));
}

// What a reader of the results does: opens the document and reads the result set.
void BM_LoadAndRead50MB(benchmark::State& state) {
    Fixture f(3);
    if (!QXDOM_SaveDoc(f.doc)) state.SkipWithError("save failed");
    std::vector<std::uint8_t> into(kResultBytes);
    for (auto _ : state) {
        const auto doc = QXDOM_OpenDoc(f.path);
        if (!doc) state.SkipWithError("open failed");
        const auto res =
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result"), "Ergebnisdaten");
        if (QXDOM_GetBinData(res, "Knotenergebnisse", into.data(), into.size()) != kResultBytes)
            state.SkipWithError("read failed");
        QXDOM_CloseDoc(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kResultBytes));
}

}  // namespace

// Argument: the variant of the fixture.
BENCHMARK(BM_Save50MB)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Load50MB)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SetAndSave50MB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LoadAndRead50MB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
