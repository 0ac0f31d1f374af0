#pragma once
// The model drawn into a 2D graph as the preview and the report show it: one
// entry that chooses the view (mesh, results, a section line's diagram, or the
// system) from the view state, and the system layers the views share beyond
// system2d.h: section lines, punching points and the labels of chosen nodes.
//
// The view state is the caller's (preview, report, command line); the drawing
// reads the model and never changes it.

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/warnungen.h"

class CKelfData;
struct CKelfSchnittlinie;
class CVistra2D;

namespace kelf::grafik {

struct ModellAnsicht2D {
    bool NetzAnsicht = false;              // the mesh and nothing else
    ErgebnisAnsicht ergebnis;              // ErgebnisTyp/ErgebnisFall ≥ 0 with results: the result view
    std::int32_t SchnittlinieAnsicht = 0;  // ≥ 1 with the result view: that section line's diagram
    // The system view stands for results (a chapter of results, a picture of them): it says why it
    // shows none when the results were put aside as another input's.
    bool ErgebnisseErwartet = true;
};

enum class Sicht2D { System, Netz, Ergebnis, Schnitt };

// The section line of the number; null when there is none.
const CKelfSchnittlinie* Schnittlinie(const CKelfData& model, int nummer);

// Which view the state chooses: the mesh first, then results (a section line's
// diagram when one is named), else the system.
Sicht2D WaehleSicht2D(const CKelfData& model, const ModellAnsicht2D& sicht);

struct Modell2DBericht {
    Sicht2D sicht = Sicht2D::System;
    bool gezeichnet = true;  // false: the result or section view could not be drawn (see text)
    std::string text;        // status text of the result or section view, or why it could not be drawn
};

// The whole 2D drawing: common start, the chosen view's layers, Refresh.
Modell2DBericht DrawModell2D(const CKelfData& model, const Ansicht2D& ansicht, const ModellAnsicht2D& sicht,
                             CVistra2D& graph, const Ergebnis2DKontext& kontext = {},
                             const WarnungsSenke& warnung = {});

// The result view's layers over the result field: laying areas (check view 0), lines and points
// without labels, section lines (not in check views 1 and 2), labels of the listed nodes, Refresh,
// then the lines of an averaging-form pick highlighted.
void DrawErgebnisSchichten2D(const CKelfData& model, const Ansicht2D& ansicht,
                             const ErgebnisAnsicht& ergebnis, CVistra2D& graph);

// Section lines (never pickable) with their labels; line style by SymbolLinie,
// end labels "(x=… y=…)" while SchriftPunkt is set.
void DrawSchnittlinien2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);
// Punching points as filled circles of 1.5 × the slab thickness, while
// SymbolPurn is set; records without a finite position are skipped.
void DrawDurchstanzpunkte2D(const CKelfData& model, CVistra2D& graph);
// Labels "K<n>" of the nodes listed in ListeAusKnoten (indices outside the mesh ignored), while SchriftPunkt
// is set.
// The node indices of ListeAusKnoten ("%d," entries; anything that is not a number is skipped).
std::vector<int> AusgabeknotenListe(const CKelfData& model);
void DrawAusgabeknoten2D(const CKelfData& model, const Ansicht2D& ansicht, CVistra2D& graph);

}  // namespace kelf::grafik
