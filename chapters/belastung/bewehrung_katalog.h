#pragma once
// The catalogues the reinforcement dialogs choose from: the reinforcing bars
// of "Bewehrung" / "Betonstahl" / "DIN 488" with their cross-section "As"
// (cm²) and the welded meshes of "Bewehrung" / "Lagermatten" under one mesh
// standard with "Asx" and "Asy" (cm²/m). Names keep the database's order,
// which is what the stored choices index.

#include <string>
#include <vector>

#include "model/belastung/bewehrung_vorgabe.h"

namespace kelf::belastung {

struct BewehrungsKatalog {
    std::vector<std::string> stabNamen;
    std::vector<double> stabAs;  // cm², one per name
    std::vector<std::string> mattenNamen;
    std::vector<Matte> matten;  // cm²/m, one per name

    // From the material databases; `idLagerMatte` indexes the mesh standards
    // of "Bewehrung" / "Lagermatten" (the model's IDLagerMatte).
    static BewehrungsKatalog AusDatenbank(int idLagerMatte);
};

}  // namespace kelf::belastung
