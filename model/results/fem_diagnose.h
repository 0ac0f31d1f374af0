#pragma once
// Diagnose: what a calculation of the slab reports besides its results (meshing, the
// finite-element driver, the bedding, the steps after the solution). The calculation collects
// them in the order they arise and returns them with its outcome; the program that started it
// decides how to show them (a message box each in the input dialog, lines on standard error in
// `kelf`). Nothing on the calculation path shows a message itself.

#include <string>
#include <utility>
#include <vector>

namespace fem {

// The mark a message carries where it is shown. Whether a run failed is told by its status, not
// by the marks of its messages: the driver's refusals have always been shown unmarked.
enum class Schwere {
    Meldung,  // unmarked
    Hinweis,  // information
    Warnung,
    Fehler,
};

struct Diagnose {
    Schwere schwere = Schwere::Meldung;
    std::string text;    // translated and filled, as the user reads it
    std::string objekt;  // what it concerns ("LF 2", "LK 3", "Bettungswert 1"); empty: the position
};

using Diagnosen = std::vector<Diagnose>;

inline void Melde(Diagnosen& diagnosen, std::string text, Schwere schwere = Schwere::Meldung,
                  std::string objekt = {}) {
    diagnosen.push_back(Diagnose{schwere, std::move(text), std::move(objekt)});
}

}  // namespace fem
