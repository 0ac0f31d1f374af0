#pragma once
// The values the results chapter computes from its two choices: one value
// per FE node for the drawings, the result diagrams of the section lines, and
// the exaggeration factor of the 3D deflection picture.
//
// Node values: the type's component in the current case slot (14-16 read the
// nodal support forces 8-10; 37 the bedding array); the required
// reinforcement 17-20 (and 21, 22 on plates whose shear option is 1) less the
// plate's basic reinforcement, never below 0 (graphics/ergebnis_ansicht.h).
// Section diagrams: every section line's samples in the display unit (type 0
// in cm, ×100); types 14-16 averaged along support lines by the one shared
// averaging function (graphics/gemittelte_reaktion.h).
//
// Deflection factor: f = |largest − smallest| of the component in the case
// (summary rows n+1, n+2); factor = 0.2·diagonal/f (diagonal of the slab's
// bounding box, m) when f ≥ 1e-6, else 0.0; a positive "ErgFaktor" of the
// display settings replaces it. Track bar: int(10·log10(factor) + 50) within
// 0 … 100, 0 for a factor of 0; position p gives 10^((p − 50)/10).

#include <vector>

class CKelfData;

namespace kelf::ergebnisse {

// What the chapter shows; the type and case themselves live in the model
// (ErgebnisKomponente, ErgebnisFall).
struct ErgebnisZustand {
    int bettungsArt = 0;  // sub-kind of type 37
    std::vector<double> knotenwerte;
    double faktor = 0.0;  // 3D deflection factor
    int spurPosition = 50;
};

// Node values and all section diagrams (or only `nurLinie` when above 0) of
// the model's current type and case. False, and nothing touched, while the
// model has no type or case or no results.
bool BerechneErgebnisWerte(CKelfData& model, ErgebnisZustand& zustand, int nurLinie = 0);

double VerformungsFaktor(const CKelfData& model, int bettungsArt);
int SpurPosition(double faktor);
double FaktorAusSpur(int position);

// Both: the factor and the track-bar position after a selection change; the factor is the one the 3D
// drawing is scaled by (the automatic factor times the model's Verformungsfaktor3D, unless the settings
// fix "ErgFaktor").
void AktualisiereFaktor(const CKelfData& model, ErgebnisZustand& zustand);
// The track bar moved to `position`: its factor becomes the 3D drawing's, through the model's
// Verformungsfaktor3D (the factor over the automatic one); a fixed "ErgFaktor" gives way.
void SetzeFaktorAusSpur(CKelfData& model, ErgebnisZustand& zustand, int position);

}  // namespace kelf::ergebnisse
