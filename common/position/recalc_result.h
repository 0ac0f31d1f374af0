#pragma once
// The calculation driver's answer, four 32-bit integers, all 0 at the start.

#include <cstdint>

struct RecalcResult {
    std::int32_t calculated = 0;  // a calculation ran and was not aborted
    std::int32_t plausible = 0;   // answer of the plausibility check (1 when the driver returned at once)
    std::int32_t noResult = 0;    // the calculation left neither "result" nor "results"
    std::int32_t cancelled = 0;   // the user cancelled the second plausibility dialog
};
