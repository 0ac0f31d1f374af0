#pragma once
// The 2D result view: the calculated results of the slab in plan, drawn from
// the stored result arrays into a 2D graph (drawing units m, y up).
//
// Field kinds (deflection, moments, shear forces, reinforcement, soil
// pressure) show as a banded colour field (DrawTyp 0, with the colour bar in
// the preview's legend graph), as labelled iso lines (DrawTyp 1) or as the
// result raster (DrawTyp 2, ergebnis_raster.h); support kinds as diagrams along
// the support lines (blue above 0, red at 0 and below) with value labels, and
// the values of point supports at their nodes. The graph's status line carries
// the extremes ("Max= … / Min= …") or the sum of the support forces; the check
// views (NachweisAnsicht 0, 1, 2) replace it with their own text. The system's
// lines are drawn over the results.
//
// Nothing is asked and nothing of the model changes: a view that cannot be
// drawn (no results, a kind or case out of range, a support extremum without
// load kinds) says so in the status line and, for pictures, as a text in the
// drawing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/ergebnis_raster.h"

class CKelfData;
class CVistra2D;

namespace kelf::grafik {

struct Ergebnis2DKontext {
    // The raster kept between drawings (regenerated when its grid changed); null: a raster of this call.
    ErgebnisRaster* raster = nullptr;
    // Progress of a raster generation; empty: the host's progress service (raster_fortschritt.h).
    RasterFortschritt fortschritt;
    // The preview's legend graph for the colour bar; null: none.
    CVistra2D* legende = nullptr;
    double SchriftFaktor = 1.0;
};

// What a drawing showed, for its callers (the report, the command line, tests).
struct Ergebnis2DBericht {
    bool gezeichnet = false;   // false: the view could not be drawn (see text)
    std::string text;          // the status-line text, or why nothing was drawn
    Wertebereich farbbereich;  // range of the colour field (field kinds)
    std::vector<double> knotenwerte;
};

// The whole picture: common start, the result view, the system lines, Refresh.
Ergebnis2DBericht DrawErgebnisGraph2D(const CKelfData& model, const Ansicht2D& ansicht,
                                      const ErgebnisAnsicht& ergebnis, CVistra2D& graph,
                                      const Ergebnis2DKontext& kontext = {});

// The result part alone, into a graph set up by the caller.
Ergebnis2DBericht DrawErgebnis2D(const CKelfData& model, const ErgebnisAnsicht& ergebnis, CVistra2D& graph,
                                 const Ergebnis2DKontext& kontext = {});

// Two triangles per element, (node 0, 1, 2) and (node 0, 2, 3), each vertex (x, y, value); none of an
// element at a node without a value (NaN: not designed, ergebnis_ansicht.h).
std::vector<double> FeldDreiecke(const CKelfData& model, std::span<const double> knotenwerte);

// Elements at a node not designed: filled grey, crossed by their diagonals (BGR), here and in the legend.
inline constexpr std::int32_t kNichtBemessenFarbe = 0xB4B4B4;
inline constexpr std::int32_t kNichtBemessenKreuz = 0x404040;

// The indices of the elements at a node without a value, ascending.
std::vector<std::size_t> NichtBemesseneElemente(const CKelfData& model, std::span<const double> knotenwerte);
// Those elements filled grey and crossed by their diagonals, over whatever the field drew.
void DrawNichtBemessen2D(CVistra2D& graph, const CKelfData& model, std::span<const double> knotenwerte);

// One piece of a support diagram from P1 to P2 with the values e1, e2, drawn
// beside the line at the offset e / bezugswert × 10 × skala along the line's
// normal (sin φ, −cos φ); a reference value of 0 draws no height. A piece whose values change sign splits at
// its zero point. Labels: mode 1 e1 at P1', 2 e2 at P2', 3 both, 4 e1 at the middle, 0 none.
struct LagerDiagramm {
    double winkelGrad = 0.0;  // direction of the support line
    double skala = 0.0;
    double bezugswert = 0.0;
    int nachkommastellen = 2;
    int schriftgroesse = 15;
};
void DrawLagerDiagrammStueck(CVistra2D& graph, const LagerDiagramm& d, double x1, double y1, double x2,
                             double y2, double e1, double e2, int modus);

// The mesh with element numbers (SchriftLinie) and node numbers (SchriftPunkt).
void DrawNetz2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);

}  // namespace kelf::grafik
