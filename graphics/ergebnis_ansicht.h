#pragma once
// ErgebnisAnsicht: which result a picture shows, and the node values it draws.
//
// Result kinds (ErgebnisTyp): 0 deflection vz (stored in m, shown in cm);
// 1-3 moments mxx, myy, mxy (kNm/m); 4-7 shear forces vx, vy, v,res, design
// shear ved (kN/m); 8-10 support force Az (kN) and moments Rx, Ry (kNm) of the
// nodes; 11-13 the same per metre of support line (kN/m, kNm/m); 14-16 the
// support-line reactions averaged per line from 8-10 (gemittelte_reaktion.h);
// 17-24 required reinforcement (cm²/m): bending bottom u, bottom v, top u,
// top v, shear by longitudinal bars u, v, by stirrups u, v; 37 soil pressure
// (kN/m², the bedding array, component BettungsKomponente). Kinds 25-36 are
// no pictures. Case slots (ErgebnisFall) are those of the result array
// (model/results/ergebnis_feld.h).
//
// Basic reinforcement: while the model's basic-reinforcement summary (record 0)
// is marked in use, the node values of kinds 17-20 are what is to be added to
// the plate's basic reinforcement of that layer, and of kinds 21 and 22 (on
// plates whose shear option is 1) to bottom + top of that direction; never
// below 0. Kinds 23 and 24 are not reduced. The field, the raster, the legend
// and the read-out all take their values from here, so they always agree.
//
// Nodes not designed: where the node design could not design a node it stores
// the mark 1000 cm²/m in kinds 17-24 (model/results/ergebnis_komponenten.h).
// That is no steel, so such a node has no value here: NaN. The pictures leave
// it out of their ranges, scales, iso values and labels, draw the elements at
// it apart (grey, crossed) and say "n. b." with the count of such nodes.
//
// This is view state, kept by the preview, the report or the command line;
// the drawings read the model and never change it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CKelfData;
class CErgebnisFeld;

namespace kelf::grafik {

struct ErgebnisAnsicht {
    std::int32_t ErgebnisTyp = -1;
    std::int32_t ErgebnisFall = -1;
    std::int32_t ErgebnisTyp2 = -1;  // 17-24: a second reinforcement kind in the raster cells
    std::int32_t BettungsKomponente = 0;
    std::int32_t NachweisAnsicht = -1;  // -1 plain; 0 laying area, 1 zero lines, 2 deflection check
};

bool IstFeldArt(int art);   // 0-7, 17-24, 37
bool IstLagerArt(int art);  // 8-16
// Shown as a picture at all: field and support kinds.
bool IstBildArt(int art);
// 100 for the deflection (m shown as cm), 1 otherwise.
double Anzeigefaktor(int art);
// Unit as shown, e.g. "kNm/m", "cm", "cm²/m"; empty for no picture kind.
std::string Einheit(int art);

// The result array a kind reads (the bedding array for 37) and its component.
const CErgebnisFeld& FeldVon(const CKelfData& model, int art);
int KomponenteVon(int art, int bettungsKomponente);

// Why a view cannot be drawn, or nothing when it can: no results, a kind or a
// case slot out of range.
std::optional<std::string> PruefeAnsicht(const CKelfData& model, const ErgebnisAnsicht& ansicht);

bool GrundbewehrungAktiv(const CKelfData& model);
// The value of kind `art` for node `knoten` read as `roh`, less the basic reinforcement as above.
double NachGrundbewehrung(const CKelfData& model, int knoten, int art, double roh);
// The value a reading at node `knoten` shows for kind `art` in case slot `fall` (unscaled): at the
// extremum over the combinations the longitudinal shear reinforcement counts only where its governing
// combination needs it, then the basic reinforcement is deducted. The click read-out and the hover tip
// both read through here so that one place gives one number.
double AblesungsWert(const CKelfData& model, int knoten, int fall, int art, int bettungsKomponente);

// One value per FE node for the kind and the view's case slot (the kind's
// component; 14-16 read 8-10; reinforcement reduced as above; NaN at a node not
// designed).
std::vector<double> Knotenwerte(const CKelfData& model, const ErgebnisAnsicht& ansicht, int art);

// Whether kind `art` read as `roh` (as stored) is the mark of a node not designed.
bool IstNichtBemessen(int art, double roh);
// The nodes without a value (not designed) among node values.
int AnzahlNichtBemessen(std::span<const double> werte);
// "nicht bemessen: 7 Knoten"
std::string NichtBemessenText(int anzahl);
// What a value prints as where a picture or read-out labels it: "n. b." for a node not designed.
inline constexpr const char* kNichtBemessenKurz = "n. b.";

struct Wertebereich {
    double vMin = 0.0;
    double vMax = 0.0;
};

// The plain range of a field kind: for 17-24 with basic reinforcement in use
// or with nodes not designed the smallest and largest node value (those with a
// value; 0 to 0 when none has one), else the result array's minimum and
// maximum rows of the component.
Wertebereich AutomatischerBereich(const CKelfData& model, const ErgebnisAnsicht& ansicht, int art,
                                  std::span<const double> werte);
// The status text of a picture that shows two reinforcement kinds at once:
// the range spans both kinds (cm²/m).
std::string StatusZweierArten(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                              std::span<const double> werte, std::span<const double> werte2);
// Whether the plain range of a field kind prints as zero (as the kind shows it, e.g. cm for vz).
bool IstNullFeld(const CKelfData& model, int art, const Wertebereich& bereich);

// The colour range of a field picture and its legend: the user's range of the
// case (rows N+3 / N+4) unless both are 0 (below 1e-6), else the plain range
// (0 to 0 when that prints as zero: the field is drawn in one colour). A
// user range given the wrong way round is turned, so the labels of the legend
// rise with the colours.
Wertebereich Farbbereich(const CKelfData& model, const ErgebnisAnsicht& ansicht,
                         std::span<const double> werte);

// "%.*lf" with the decimals, locale-independent; a value that rounds to zero never prints as "-0.00".
std::string Zahl(double wert, int nachkommastellen);
// A bound of a range as the status line and the legends print it: as Zahl, with more decimals for a
// value that would otherwise read as zero (two significant digits, at most eight decimals).
std::string GrenzeText(double wert, int nachkommastellen);

// Whether a largest magnitude (of a range, of a line's values) prints as zero with the decimals: such
// a result is drawn as zero, never scaled up until its round-off fills the picture.
bool UnterAnzeige(double groesste, int nachkommastellen);

// The decimals a kind's values print with, given the largest magnitude as shown (cm for the
// deflection). The report's deflection tables print a small deflection (below half the last of the
// usual decimals) with four; its pictures take the same, so that a picture never calls "0.00" what its
// table prints as -0.0016.
int Stellen(const CKelfData& model, int art, double groesste);

// The one value every node of the view prints as (both kinds of a two-kind raster alike), as shown (cm
// for the deflection), with the decimals it prints with. A picture of such a result would spread its
// round-off over every colour and label every band alike; a line of text says all it could. None for a
// view that cannot be drawn or whose values print differently.
struct EinheitlicherWert {
    double wert = 0.0;
    int stellen = 2;
};
std::optional<EinheitlicherWert> EinheitlicherWertVon(const CKelfData& model, const ErgebnisAnsicht& ansicht);

// The note of a result that prints alike everywhere: "alle Werte 0.11 [cm]".
std::string EinheitlichHinweis(int art, const EinheitlicherWert& wert);

// The note of a result that prints as zero everywhere: "alle Werte 0.00 [kNm]: als null dargestellt".
std::string NullHinweis(const CKelfData& model, int art);

// The status-line text of the plain view ("Max= 0.45 [cm] / Min= -1.23 [cm]",
// "Summe Az = 12.00 [kN]"), with "; nicht bemessen: 7 Knoten" where nodes have
// no value; `summe` serves the support kinds. Empty for no picture kind.
std::string StatusText(const CKelfData& model, const ErgebnisAnsicht& ansicht, std::span<const double> werte,
                       double summe);

}  // namespace kelf::grafik
