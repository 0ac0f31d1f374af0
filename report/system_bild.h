#pragma once
// The model's system and load pictures as the report prints them. The labels that name a place (a
// point's name, a load's value) are placed first, beside their points and arrows; the names of lines,
// walls and beams after them stand beside their own line, anywhere along it, or are left out (the
// report says how many under the picture); plates' names keep off every drawn line, moved out with a
// leader where there is no room beside their object.

#include "graphics/ansicht2d.h"
#include "graphics/modell3d.h"
#include "graphics/warnungen.h"

class CKelfData;

namespace vistra {
class Scene2D;
class Scene3D;
}  // namespace vistra

namespace kelf::bericht {

// The fixed display of the system picture where the position leaves it to the report
// (SystemGrafikFrei 0): points, lines, supports, beams and their names, the dimension chains and
// the punching columns in their shape; no plates' fill, loads or results; names without values.
void SetzeSystemBildDarstellung(CKelfData& model);

// The 2D system drawing with the model's display settings into `graph` (its window zoomed to the
// stored view when `zoom`), its labels placed as a printed picture places them. `ansicht` gives the
// load case shown; its font divisor is `schriftFaktor`.
void ZeichneModellBild(const CKelfData& model, grafik::Ansicht2D ansicht, double schriftFaktor,
                       vistra::Scene2D& graph, bool zoom, const grafik::WarnungsSenke& warnung);

// The 3D drawing of `sicht` (the system with its loads, or a result) into a picture of
// breite × hoehe pixels that it fills, seen from the stored view, its labels placed as a printed
// picture places them.
grafik::Modell3DBericht ZeichneModellBild3D(const CKelfData& model, grafik::Ansicht2D ansicht,
                                            const grafik::ModellAnsicht2D& sicht, int breite, int hoehe,
                                            vistra::Scene3D& graph, const grafik::WarnungsSenke& warnung);

}  // namespace kelf::bericht
