#pragma once
// Reading the text log of the finite-element program (see log_import.cpp for
// the form of its lines): the distinct points and the curves between them,
// before anything of the model changes.
//
// Coordinates in m, in the slab's axes (the log's y negated).

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "model/editing/edit_ergebnis.h"

namespace kelf {

// Malformed lines named one by one in the import's message.
inline constexpr std::size_t kGenannteFehler = 10;
// What one log may hold: a slab of half a million points is far beyond what the mesher takes, and
// the bounds keep the memory of a hostile file near its size.
inline constexpr std::size_t kMaxLogBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxLogDefinitionen = 500'000;  // points and curves together
// Coordinates beyond this (m) are no slab's.
inline constexpr double kMaxLogKoordinate = 1e5;

struct LogLinie {
    int nummer = 0;       // running number of the curve definition, from 1
    std::size_t von = 0;  // indices into LogGeometrie::punkte
    std::size_t bis = 0;
};

struct LogGeometrie {
    // Distinct positions in order of first definition: a name defined at a
    // place that already has a point names that point.
    std::vector<EbenenPunkt> punkte;
    std::vector<LogLinie> linien;
    int punktDefinitionen = 0;
    std::vector<std::string> fehlerhafteZeilen;  // "Zeile n: why", in file order
    bool abgeschnitten = false;                  // the file ends inside a definition
    bool zuGross = false;  // more than kMaxLogBytes or kMaxLogDefinitionen: read no further
};

// Reads the log in O(n log n): points at one place are found through a grid of cells of the
// tolerance's size, names through a sorted map.
LogGeometrie LiesLogDatei(std::istream& in);

}  // namespace kelf
