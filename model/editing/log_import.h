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
};

LogGeometrie LiesLogDatei(std::istream& in);

}  // namespace kelf
