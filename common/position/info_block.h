#pragma once
// The "info" element of a position document: administrative data the suite
// keeps for every position. "norm" is the design-code index, "lknorm" the
// load-combination code; the template and model-exchange flags are always
// written as 0.

#include <cstdint>
#include <string>

struct CInfoBlock {
    std::string comment;
    std::string owner;
    std::string creationDate;
    std::string lastUser;
    std::int32_t errors = 0;
    std::int32_t materialGroup = 0;
    std::int32_t norm = 0;
    std::int32_t laenderCode = 0;
    std::int32_t lkNorm = 0;
    std::int32_t bIsTemplate = 0;
    bool brelox = false;

    // Empties the strings and zeroes the rest.
    void Reset() { *this = CInfoBlock(); }
};
