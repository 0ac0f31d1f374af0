#pragma once
// The slab's input system drawn into a 3D graph: plates as bodies of their
// thickness with their holes, lines, labels of points and output nodes,
// punching points, dimension chains, supports, loads and beams. Coordinates in
// m with +z downward; the mid-plane is z = 0 and a plate of d cm reaches from
// z = −0.005·d (the loaded face) to z = +0.005·d.
//
// Text heights scale with the model: ModellDiagonale^1.2 × size × 0.0015 in
// drawing units. Structure drawn under a result surface (result mode) carries
// 0x01000000 on its colours. The layers read the model and never change it:
// line lengths, plate centroids and areas are computed as they are needed; a
// listed object that does not exist is skipped (loads report it through the
// warning sink).

#include <cstdint>
#include <string>

#include "graphics/ansicht2d.h"
#include "graphics/warnungen.h"

class CKelfData;
class CVistra3D;

namespace kelf::grafik {

// The mark that makes structure under a result surface distinguishable.
inline constexpr std::int32_t kUnterErgebnis = 0x01000000;

// ModellDiagonale^1.2 × size × 0.0015 (the diagonal of the extents with margin).
float TextHoehe3D(const CKelfData& model, int schriftGroesse);

// Plates with their holes; modus 0 system, 1 result (structure marked).
void DrawBereiche3D(const CKelfData& model, CVistra3D& graph, int modus);
// Lines; modus 1 plain lines at z = 0, 2 edge faces marked for the result view. The thickness of a
// line's face is its second region's, else its first's; a line naming a region that does not
// exist gets no face, the other lines are still drawn.
void DrawLinien3D(const CKelfData& model, CVistra3D& graph, int modus);
void DrawPunkte3D(const CKelfData& model, CVistra3D& graph);
void DrawDurchstanzpunkte3D(const CKelfData& model, CVistra3D& graph);
// Only while Bemassung3d is set; from the stored station coordinates.
void DrawMassketten3D(const CKelfData& model, CVistra3D& graph);
void DrawAuflager3D(const CKelfData& model, CVistra3D& graph);
// Loads of the shown load case (0: all) as arrows; arrow lengths from the values divided by
// Lastverhaeltnisfaktor (area loads by 3, volume loads × thickness / 300).
void DrawLasten3D(const CKelfData& model, const Ansicht2D& ansicht, CVistra3D& graph,
                  const WarnungsSenke& warnung = {});

}  // namespace kelf::grafik
