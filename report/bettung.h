#pragma once
// The bedding chapter of the report: the bedding parameters of every soil
// entry, the message of a calculation without tension springs, and the soil
// pressure (group 710000) of the selected load cases and combinations as node
// tables (two nodes side by side), maxima and minima per plate position,
// pictures and section tables.
//
// Units as printed: soil pressure kN/m² (positive in compression, as the
// calculation stores it), stiffness moduli kN/m², subgrade moduli kN/m³,
// lengths and depths m, areas m². Case slots are those of the bedding result
// array: load case l (from 1) slot l − 1, the load-case extremum nLF,
// combination k slot nLF + k, the combination extremum nLF + nLK. At the two
// extremum slots component 0 holds the maximum and 1 the minimum; at the
// combination extremum 2 and 3 name the combinations that give them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CKelfData;

namespace kelf::bericht {

class RtfSchreiber;
struct ExtremalTabellen;

// Section-table kinds of the soil pressure (report/schnittwerte.cpp): component 0, component 1.
inline constexpr int kSchnittBodenspannung = 37;
inline constexpr int kSchnittBodenspannungMin = 38;

struct BettungsKapitel {
    RtfSchreiber* rtf = nullptr;
    const CKelfData* model = nullptr;
    const std::vector<std::int32_t>* codes = nullptr;  // sorted ascending
    std::size_t start = 0;                             // position of 700000 in `codes`
    // Maxima and minima of the soil pressure per plate and position; null: none computed.
    const ExtremalTabellen* extremal = nullptr;
    // A soil-pressure picture: group 71, number (0 the extremum), lastfall 1 load case / 0 combination.
    std::function<void(int gruppe, int nummer, int lastfall, bool dreiD)> bild;
    // The section table of a soil kind along the section line at list position s (from 1).
    std::function<void(int fall, int schnitt, int art)> schnittwerte;
    // A line naming what the chapter left out.
    std::function<void(const std::string&)> hinweis;
    // True for a case left invalid by the calculation (see ErgebnisKapitelDienste::ungueltig).
    std::function<bool(int nummer, int lastfall)> ungueltig;
};

void SchreibeBettung(const BettungsKapitel& k);

}  // namespace kelf::bericht
