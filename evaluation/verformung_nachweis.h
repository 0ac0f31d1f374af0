#pragma once
// The deflection check by slenderness, step 1: the spans between the moment
// zero lines, and the picture the report shows for it.
//
// Node values: the smaller principal moment of the extreme over the
// combinations, m2 = (mxx + myy)/2 − √((mxx − myy)² + 4·mxy²)/2 (kNm/m,
// components 1, 2, 3), divided by P = the largest |m2| (all values 0 when
// P = 0). A positive value at a node on an outer edge (an element edge on a
// line with Region1 set and Region2 0) becomes 0, so a free or simply
// supported edge never closes a zero line of its own.
//
// Records: one deflection-check record per plate that is not a hole, with Typ
// the requirement (0 normal, 1 higher), d = thickness − the larger bottom
// cover (cm) as `dicke`, and the spans li from the explicit zero-line
// computation (graphics/nulllinien_spannweite.h); no drawing decides them.
//
// Picture: the sign field with its zero lines over the slab's lines, supports and axes, with each
// plate's span li drawn as the segment it was measured along ("li = 4.73 m"), rendered to PNG in a private
// temporary folder and stored in the position document as "BildVerform" /
// "Bild" (every older "BildVerform" is removed first); the folder and the
// file are gone afterwards. Nothing is written beside the document.

#include <string>
#include <vector>

class CKelfData;

namespace vistra {
class Scene2D;
}

namespace kelf::nachweise {

// The normalised node values described above.
std::vector<double> NormierteHauptmomente(const CKelfData& model);

struct VerformungSchritt1 {
    bool ok = false;
    std::string meldung;
    std::vector<double> knotenwerte;
    int spannweiten = 0;  // records that took a zero line
    bool bildGespeichert = false;
};

// Runs step 1 (NachweisAnsicht becomes 1); without results nothing happens.
VerformungSchritt1 FuehreVerformungSchritt1(CKelfData& model, int anforderung);

// Step 2: sets the deflection flag once (NachweisAnsicht back to 0). False without records.
bool FuehreVerformungSchritt2(CKelfData& model);

// Draws the zero-line picture of the values (800 × 600 pixels) into the scene; the supports and lines
// are drawn whatever the display settings say (they are left as they were).
void ZeichneVerformungsbild(CKelfData& model, const std::vector<double>& knotenwerte, vistra::Scene2D& bild);

// Renders the zero-line picture of the values and stores it under the
// document root; false (document unchanged) when there is no document or the
// picture could not be written.
bool SpeichereVerformungsbild(CKelfData& model, const std::vector<double>& knotenwerte);

}  // namespace kelf::nachweise
