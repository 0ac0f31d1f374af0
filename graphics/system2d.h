#pragma once
// The 2D drawing of the slab's system view: plates and holes, supports, lines
// and the background drawing, points, dimension chains, the selection highlight and loads, in
// this order, into a 2D graph (drawing units m, y up). The drawing reads the
// model and never changes it: object ids (number × 9 + type), line lengths and
// region centroids and areas are computed as needed, and what cannot be drawn
// (a support or load naming a missing point, line or region, a line of zero
// length under a band) is skipped and reported through the warning sink.
//
// The mesh, result and section-diagram views of the preview have their own
// entries; this is the view of the input system.

#include "graphics/ansicht2d.h"
#include "graphics/warnungen.h"

class CKelfData;
class CVistra2D;

namespace kelf::grafik {

// Common start of every 2D picture of the model: clear, y up, axes, the CAD
// export menu entry with command 10, the view window fitted to the points with
// a margin (the whole drawing without points).
void BeginGraph2D(const CKelfData& model, CVistra2D& graph);

// The window of a picture (the report's, the command line's) once everything is drawn: the zoom window
// of the display settings when `zoom` and one is set, else the whole drawing with every label, so that
// no diagram or label reaching past the points' margin is cut.
void BildFenster(const CKelfData& model, CVistra2D& graph, bool zoom);

// Common start, then the system view and Refresh. A model without points still
// gets the cleared graph with axes and menu.
void DrawGraph2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph,
                 const WarnungsSenke& warnung = {});

// The layers, each under the pick rule of its kind (auswahl_regeln.h): a
// pickable object is drawn between SetPickId(id, 3) and SetPickId(0, 0).
void DrawBereiche2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);
// beschriften false: without the labels (the result view draws them off whatever the settings say).
void DrawLinien2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph,
                  bool beschriften = true);
void DrawPunkte2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph,
                  bool beschriften = true);
// The points' labels alone. Labels are placed in the order drawn, and a point's name is the one that
// means nothing away from its point: drawn first, each takes the nearest free place beside it.
void DrawPunktTexte2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);
// Only while the display setting Bemassung is set (DrawGraph2D checks it).
void DrawMassketten2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);
// A line support is named once per run of its lines (lager_namen.h); when a band is left without a name,
// the drawing's note (CVistra2D::SetNote) says how it reads.
void DrawAuflager2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph,
                    const WarnungsSenke& warnung);
// The arrows and labels of the loads shown, or one of the two: the labels are placed in the order
// drawn, so a picture that puts a load's value first draws its labels before the rest.
enum class LastTeile { Alles, Pfeile, Texte };
void DrawLasten2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph,
                  const WarnungsSenke& warnung, LastTeile teile = LastTeile::Alles);

}  // namespace kelf::grafik
