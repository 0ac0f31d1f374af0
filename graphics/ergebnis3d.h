#pragma once
// The 3D result view: the result of the current kind and case slot over the
// slab in a 3D graph (coordinates in m, +z downward).
//
// Field kinds (0-7, 17-24, 37) show as a colour-banded surface whose height is
// the node value: a value v (as stored: deflection in m, moments kNm/m, …)
// stands at z = v × scale, so a deflection downward (positive vz) hangs below
// the slab plane. The scale is the display setting ErgFaktor when it is above
// 0, else 0.2 × model diagonal / (|max − min| + |min|) of the case, so the
// largest value stands about a fifth of the diagonal off the plane.
// Support kinds (8-16) show as vertical diagrams standing on the support lines
// (the pieces of lager_stuecke.h, as in 2D): z = −10 × e / c × scale with c
// the largest magnitude drawn and scale ErgFaktor or 0.01 × diagonal; positive
// values hang below the plane, blue, the others red.
//
// Nothing is asked and nothing of the model changes: a view that cannot be
// drawn says so in the title and in the report.

#include <span>
#include <string>

#include "graphics/ergebnis_ansicht.h"

class CKelfData;
class CVistra3D;

namespace kelf::grafik {

struct Ergebnis3DBericht {
    bool gezeichnet = false;
    std::string text;  // the title, or why nothing was drawn
    double skala = 0.0;
    Wertebereich farbbereich;
};

// Height scale of a field kind's surface (m per value unit): ErgFaktor when above 0, else
// 0.2 × model diagonal / (|max − min| + |min|) of the case (0 for a flat field) times the model's 3D
// deformation factor (Verformungsfaktor3D, the display slider; 1 leaves the automatic scale).
double FeldSkala3D(const CKelfData& model, const ErgebnisAnsicht& ansicht);

// The result part alone (title line 2, surface or support diagrams); no system, no commit.
Ergebnis3DBericht DrawErgebnis3D(const CKelfData& model, const ErgebnisAnsicht& ansicht, CVistra3D& graph);

// One piece of a 3D support diagram from P1 to P2 with the values e1, e2, reference c and the
// height scale; parts of strictly opposite sign meet at the zero point on the line. Label mode as
// lager_stuecke.h, text by TypSchriftErgebnis (LagerLabelText) when SchriftErgebnis3d is set.
struct Lager3D {
    double bezugswert = 0.0;
    double skala = 0.0;
    int art = 8;
    float textHoehe = 0.0f;
};
void DrawLagerDiagrammStueck3D(const CKelfData& model, CVistra3D& graph, const Lager3D& d, double x1,
                               double y1, double x2, double y2, double e1, double e2, int modus);

// "Azr=12.50 [kN/m]" and the other forms by TypSchriftErgebnis (0 name, 1 value, 2 unit, 3 name=value,
// 4 name unit, 5 name=value unit, 6 value unit); empty for other kinds and types.
std::string LagerLabelText(int art, int typSchrift, double wert, int nachkommastellen);

}  // namespace kelf::grafik
