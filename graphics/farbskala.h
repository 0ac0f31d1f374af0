#pragma once
// The colour legend of a result field: a vertical bar of the picture's colour
// bands, lowest values at the bottom, with a value label at every band
// boundary. The report puts it beside a result picture, the preview into its
// legend graph.
//
// Layout in the legend graph's own units: the bar is 0.1·n wide and n high,
// one unit per band, labels 0.12·n from the left edge; n is the colour count,
// where every count above 32 is laid out as 33 (the graph still fills the bar
// with the configured count), and a count below 1 as 1. Labels are the values
// vMin + i·(vMax − vMin)/n for i = 0 … n times the kind's display factor (100
// for the deflection: m shown as cm), in the model's decimals or as many more as
// tell neighbouring labels apart. A range given the
// wrong way round is turned first, so labels always rise with the colours.

#include <span>
#include <string>
#include <vector>

#include "graphics/ergebnis_ansicht.h"

class CKelfData;
class CVistra2D;
struct CKelfDarstellung;

namespace kelf::grafik {

// Number of bands the labels are laid out for.
int Skalenteilung(int anzahlFarben);

// The n + 1 label texts, bottom to top, each the value of its band boundary: in the given decimals, or
// in as many more as it takes for neighbouring labels to differ (up to eight). A range that prints as
// zero in the given decimals keeps them (the picture is drawn flat).
std::vector<std::string> SkalenBeschriftung(double vMin, double vMax, int anzahlFarben, double faktor,
                                            int nachkommastellen);

// The note a legend carries when its labels (SkalenBeschriftung) have more decimals than the model's:
// "Stufe 0.006 [cm], daher 3 Nachkommastellen" (the band's step in those decimals, with `einheit`);
// empty when they have the model's.
std::string StellenHinweis(const std::vector<std::string>& texte, int nachkommastellen, double spanne,
                           int anzahlFarben, double faktor, const std::string& einheit);

// The report legend: clears the graph, sets a y-up coordinate system and the
// view window around the bar, draws bar and labels.
void DrawFarbskala(CVistra2D& graph, const CKelfData& model, int art, double vMax, double vMin,
                   double schriftFaktor);

// A legend for print: drawn in the picture's own pixels (y up), so its texts have their point size
// on paper when the picture is printed at its logical size (96 px per inch). From the top: the unit
// ("[kNm/m]"), the note of StellenHinweis where the labels need more decimals than the model's, the bar (the
// field's bands, lowest values at the bottom) with a value label beside every band boundary, as many as fit
// at the text's height without overlapping (bottom and top always); the text size shrinks (down to 5 pt)
// until the widest label fits beside the bar. With `nichtBemessen` nodes not designed, under the bar their
// mark (a grey crossed box, "n. b.") and "nicht bemessen: N Knoten" in as many lines as the width needs.
struct LegendenMass {
    int breitePx = 57;  // 1.5 cm
    int hoehePx = 302;  // 8 cm
    int schriftPunkt = 7;
};
// The labels drawn for n bands in that height with that text height (px): indices of the band
// boundaries (0 … n), always 0 and n.
std::vector<int> GedruckteGrenzen(int baender, double balkenHoehePx, double textHoehePx);
void DrawDruckLegende(CVistra2D& graph, const CKelfData& model, int art, double vMax, double vMin,
                      const LegendenMass& mass, int nichtBemessen = 0);

// The smallest text of the preview's legends (points): the dialogs' own smallest font.
inline constexpr int kBildschirmSchriftPunkt = 9;
// The print legend's measures for a legend graph on screen: its client area (pixels), the dialogs' font.
LegendenMass BildschirmLegende(CVistra2D& graph);
// The preview's colour bar: the legend DrawDruckLegende draws (as `kelf draw --legend` does), in the
// legend graph's own pixels. Nothing without a graph.
void DrawVorschauLegende2D(CVistra2D* graph, const CKelfData& model, int art, double vMax, double vMin,
                           int nichtBemessen = 0);

// The legend of the two-colour check views (nachweisAnsicht 0 laying areas, 1 zero lines) for print:
// the two colours of the field, each with what it means. False for other views.
bool DrawZweifarbenLegende(CVistra2D& graph, const CKelfData& model, int nachweisAnsicht,
                           const LegendenMass& mass);
// The same in the preview's legend graph; a view without one (the deflection check) leaves it empty.
void DrawVorschauZweifarbenLegende(CVistra2D* graph, const CKelfData& model, int nachweisAnsicht);

// Whether a result picture gets a legend: a field kind, a mesh with elements,
// the colour field (DrawTyp 0) and the plain view (check views have their own
// two-colour meaning, told in their status text).
bool HatLegende(const CKelfData& model, const ErgebnisAnsicht& ansicht);

// Draws the legend of the picture into the graph and returns true, or leaves the graph untouched.
// With `mass` the legend for print (DrawDruckLegende), else the report's bar of DrawFarbskala.
bool DrawLegende2D(CVistra2D& graph, const CKelfData& model, const ErgebnisAnsicht& ansicht,
                   std::span<const double> knotenwerte, double schriftFaktor,
                   const LegendenMass* mass = nullptr);

}  // namespace kelf::grafik
