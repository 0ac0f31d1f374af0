#pragma once
// Beams in the drawings: their label, their 2D band along each of their lines
// and their 3D cross-section. Breite and Hoehe in cm, positions in m; in 3D
// +z is downward and t is half the slab thickness (m): a downstand starts at
// the loaded face z = −t and reaches H beyond it, an upstand starts at z = t.

#include <array>
#include <string>

#include "graphics/ansicht2d.h"

class CKelfData;
class CVistra2D;
class CVistra3D;
struct CKelfBalken;

namespace kelf::grafik {

// "TR%d" (0 and others, translated), "TR%d(%.1lf/%.1lf)" (1, translated), "(%.1lf/%.1lf)" (2).
std::string BalkenText(int typ, int nummer, double breiteCm, double hoeheCm);

// Corners (y, z) of the closed section, the first repeated (five corners): Lage 0 centred on the
// mid-plane, 1 downstand, 2 upstand; any other Lage as 0.
std::array<float, 10> BalkenQuerschnitt(int lage, double breiteCm, double hoeheCm, double t);

// Half the slab thickness at a line (m): 0.005 × the larger thickness of its existing regions.
double HalbeDickeAnLinie(const CKelfData& model, int region1, int region2);

// Bands of the beams along their lines with the label "TR…"; nurUmriss draws the four edges only
// (result view). Pickable under the pick rules as beams by the line the band lies on (line number × 9 + 8).
void DrawBalken2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph, bool nurUmriss);

// Prisms of the beams' sections along their lines (lines shorter than 1e-6 m skipped); modus 0
// system, 1 result (solid, marked), 2 result (outline, marked). Labels while SchriftBalken3d is set.
void DrawBalken3D(const CKelfData& model, CVistra3D& graph, int modus);

}  // namespace kelf::grafik
