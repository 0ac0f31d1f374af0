#pragma once
// Result diagrams along a section line: the values of the current result at
// the points where the line crosses the mesh edges, drawn in 2D as a diagram of
// value over distance (its own frame: x = m along the line from its start,
// y = value × value scale, up positive) and in 3D as a band standing on the
// line in the slab view (+z downward: a value v stands at z = v × scale).
//
// Units: positions in m; sample values in the display unit of the kind
// (deflection in cm, moments kNm/m, shear kN/m, reinforcement cm²/m, soil
// pressure kN/m²), as ergebnis_ansicht.h shows them.
//
// Samples: every mesh edge the line crosses gives one sample (the value
// interpolated linearly between the edge's two nodes); crossings at one point
// (the line through a node) count once; the samples are ordered from the start.
// The node values are those of the views (ergebnis_ansicht.h: reinforcement
// less the basic reinforcement). The averaged support-line kinds (14-16) take
// the average of the support line the crossing lies on (gemittelte_reaktion.h)
// at the crossing's place along that line: the crossed edge lies on the line,
// or the crossing is a node of the line; the last such line of the model's
// list counts. Off support lines they are 0: a line reaction exists only on
// its line. The section diagrams of the views, the results chapter and the
// report's section tables all take their samples from here.
//
// Nothing is asked and the model is not changed by the drawings: a line
// without samples, or a view that cannot be drawn, draws nothing and says why.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_schnitt_kreuzungen.h"
#include "model/kelf_schnittlinie.h"

class CKelfData;
class CVistra2D;
class CVistra3D;

namespace kelf::grafik {

// One sample: where the line crosses a mesh edge.
struct SchnittProbe {
    std::int32_t knoten1 = 0, knoten2 = 0;  // the edge's FE nodes
    double s = 0.0;                         // m from the line's start
    double x = 0.0, y = 0.0;                // m, the crossing
    double wert = 0.0;                      // display unit of the kind; 0 without a value
    bool gueltig = true;                    // false: a node the result array does not hold
    bool nichtBemessen = false;             // no value because a node of the edge was not designed
};

// The samples of the line (StartX … EndeY) for the view, ordered from the
// start. Nothing when the view cannot be drawn or the line has no length; an
// empty list for a line that crosses no edge.
std::optional<std::vector<SchnittProbe>> SchnittProben(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                                                       const CKelfSchnittlinie& linie);

// The samples as lists, as the diagrams draw them and the model keeps them: the crossings
// (Knoten1daten, Knoten2daten, Laengendaten) and the value at each (Ergebnisdaten, a sample
// without a value as 0), one entry per sample.
struct SchnittVerlauf : CKelfSchnittKreuzungen {
    std::vector<double> Ergebnisdaten;
};

// The samples of the line for the view from SchnittProben. Nothing when the view cannot be drawn or the line
// has no length; empty lists for a line that crosses no edge.
std::optional<SchnittVerlauf> BerechneSchnittVerlauf(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                                                     const CKelfSchnittlinie& linie);

// "LF 2 ", "LF extremum ", "LK 3 ", "LK extremum " for the case slot; nLF load
// cases, nLK entries of the combination list (entry 0 the load-case extremum).
std::string FallBeschriftung(int fall, int nLF, int nLK);

// Title of the 2D diagram: the case label and the kind's text with the line's ends.
std::string SchnittTitel(const CKelfSchnittlinie& linie, int art, int fall, int nLF, int nLK,
                         int bettungsKomponente);

// Scale of the 2D diagram: Q the value span (|max − min|, else |larger of max
// and min|, else 1), the value scale R = 0.4 L / Q in drawing units per value
// unit and the diagram height Q × R = 0.4 L. Nothing for a line without samples.
struct SchnittSkala {
    double laenge = 0.0;  // L, m (the last sample's distance)
    double spanne = 0.0;  // Q, value unit
    double wertSkala = 0.0;
    double hoehe = 0.0;
    double max = 0.0;
    double min = 0.0;
};
std::optional<SchnittSkala> BerechneSchnittSkala(const SchnittVerlauf& verlauf);

// Which samples of the 3D band carry a label: one flag per segment i (0 … n−2),
// 1 label sample i, 2 (last segment) label sample i + 1, 0 none. Labels at the
// start, after every L / (anzahl − 1) of accumulated length, at the largest and
// smallest samples and at the end. anzahl below 2 labels the start, the
// extremes and the end only. Samples flagged in `ohneWert` (no value: not
// designed) are no extremes; the extremes are those of the others.
std::vector<int> SchnittLabelMarken(const SchnittVerlauf& verlauf, int anzahl,
                                    const std::vector<bool>& ohneWert = {});

// The first sample of the smallest and of the largest value among the samples
// not flagged in `ohneWert`; none when no sample has a value.
std::pair<std::optional<std::size_t>, std::optional<std::size_t>> Extremproben(
    const SchnittVerlauf& verlauf, const std::vector<bool>& ohneWert);

// The 3D label of a sample by TypSchriftErgebnis (0-2 name, 3 name=value,
// 4 name unit, 5 name=value unit, 6 value unit); on the combination extremum
// the reinforcement names carry the governing combination ("as unten u [LK4]").
std::string SchnittLabelText(int art, int typSchrift, double wert, int nachkommastellen, int massgebendeLK,
                             bool kombinationsExtremum);

// The 2D diagram's label of its largest or smallest sample: the value with the
// sample's distance from the line's start, "4.55 (0.75 m ab Start)".
std::string ExtremText(double wert, int nachkommastellen, double abStart);

struct SchnittBericht {
    bool gezeichnet = false;
    std::string text;  // title, or why nothing was drawn
    int proben = 0;
    // Where samples at nodes not designed were drawn at 0: "nicht bemessen: 1 Stelle, als 0
    // gezeichnet" (also the end of `text`); "" where every sample has its value.
    std::string nichtBemessen;
};

// The 2D diagram of the line's samples `verlauf` into a graph the caller cleared and set up: the areas
// between the curve and the axis filled (light blue above, light red below), the curve, the axis, the
// title over the diagram and a label at the largest and at the smallest sample. The labels are sized in
// points (SchriftGroesseErgebnis / schriftFaktor, as the field's labels) and drawn as texts the picture
// must keep: it places each beside its sample where no line of the drawing runs through it and no other
// text covers it, and fits them into its window. The diagram shows no colour field: it has no colour
// legend.
SchnittBericht DrawSchnittlinienDiagramm(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                                         const CKelfSchnittlinie& linie, const SchnittVerlauf& verlauf,
                                         CVistra2D& graph, double schriftFaktor = 1.0);

// The 3D band with its labels; ergebnisSkala = drawing m per value unit (deflection: per m).
SchnittBericht DrawSchnittlinienDiagramm3D(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                                           const CKelfSchnittlinie& linie, const SchnittVerlauf& verlauf,
                                           CVistra3D& graph, double ergebnisSkala);

}  // namespace kelf::grafik
