#pragma once
// The reinforcement chapter of the report: required bending reinforcement per
// layer (bottom/top, directions u and v) and shear reinforcement per direction,
// per FE node or output point, for the selected load cases and combinations,
// with the pictures of every marked case.
//
// Units: reinforcement cm²/m, moments kNm/m, shear forces kN/m (SIA 262:
// the concrete shear stress in MN/m²), coordinates m, bar spacing stored in mm
// and printed in cm. A required reinforcement is printed less the basic
// reinforcement of its plate, never below 0.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"

class CKelfData;

namespace kelf::bericht {

class RtfSchreiber;
struct ExtremalTabellen;

// The cell of a layer laid as bars: "Ø" + bar name + ",s=" + spacing in cm with one decimal.
std::string StabText(const std::string& stab, int abstandMm);
// The required area less the provided one; never below 0.
double NachGrundbewehrungAbzug(double erforderlich, double vorhanden);
// Two decimals followed by the index ("0.50,l", "1.20,vw").
std::string SchubText(double wert, const char* index);

struct BewehrungsKapitel {
    RtfSchreiber* rtf = nullptr;
    const CKelfData* model = nullptr;
    const std::vector<std::int32_t>* codes = nullptr;  // sorted ascending
    std::size_t start = 0;                             // position of the chapter code in `codes`
    std::vector<std::string> staebe;                   // bar names in the order of the stored bar index
    std::vector<std::string> matten;                   // mesh names of the model's mesh norm
    // Draws and inserts one picture: group (51 .. 56, 90 design shear), number (0 the extremum),
    // lastfall 1 load case / 0 combination.
    std::function<void(int, int, int)> bild2D;
    std::function<void(int, int, int)> bild3D;
    // Maxima and minima per plate and position (reinforcement already less the basic
    // reinforcement); without them the max/min tables are named as left out.
    const ExtremalTabellen* extremal = nullptr;
    // The section table of a component along the section line at list position s (from 1).
    std::function<void(int fall, int schnitt, int komponente)> schnittwerte;
    // A line naming what the chapter left out.
    std::function<void(const std::string&)> hinweis;
    // True for a case left invalid by the calculation (see ErgebnisKapitelDienste::ungueltig).
    std::function<bool(int nummer, int lastfall)> ungueltig;
};

// Fills the bar and mesh names from the material database (empty lists when it cannot be read).
void LadeBewehrungsNamen(const CKelfData& model, BewehrungsKapitel& k);
// The bar names of the material database in the order of the stored bar index.
// What the database tells goes to `melde`.
std::vector<std::string> StabNamenAusDatenbank(const MeldungsSenke& melde);

void SchreibeBewehrung(const BewehrungsKapitel& k);

}  // namespace kelf::bericht
