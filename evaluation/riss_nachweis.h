#pragma once
// The crack-width check of the reinforcement laying areas.
//
// Cases: at the extreme over the combinations every combination entry
// LF+1 … LF+N−1 is a candidate; a single combination entry is one when its
// design-situation kind is above 2. Of the candidates only combinations of
// kind 3 are checked (a kind-4 combination passes the case test and checks
// nothing). Any other case is refused with the serviceability message and
// nothing changes.
//
// Per node of an area and per checked case the crack computation (behind
// IRissRechner) gives, per face (0 bottom, 1 top), a kind k and per direction
// (0 u, 1 v) the crack width wk and its allowed value, the governing moment
// (kNm/m), the crack reinforcement a_s,riss of the code's tables (cm²/m) and
// the largest admissible bar spacing and diameter (mm). Direction u is
// examined when k < 1 or k > 2, direction v when k > 1; an examined direction
// fails when wk > allowed + 1e-5 (so a width at exactly that bound passes), or
// when its crack reinforcement a_s,riss exceeds the laid steel by more than
// 0.005 cm²/m (the crack width needs more steel than is laid).
// A node the computation cannot handle fails its area: a check that could not
// be made is never reported as passed.
//
// Node entry (CKelfVerlegeKnoten), per group j = 2·face + direction (bottom
// u, bottom v, top u, top v), of the group's governing case (the largest
// |moment|, a later equal one wins): Werte[j] a_s,riss, Werte[4 + 2j] and
// Werte[5 + 2j] the largest bar spacing and diameter (mm), Werte[12 + j] the
// |moment|, Werte[16 + j], [20 + j], [24 + j] mxx, myy, mxy (kNm/m),
// IntWerte[j] the combination number; the report reads this layout. The
// widths themselves are the area's largest per group (BereichsErgebnis).
//
// An area's flags: `Gerechnet` 1 when the check ran on the current results,
// `Fertig` 1 when it passed there. A new area, new bars and a new calculation
// set both to 0 (not checked); only the check sets them.

#include <array>
#include <string>
#include <vector>

#include "model/results/fem_diagnose.h"

class CKelfData;
struct CKelfRegion;
struct CKelfVerlegebereich;

namespace kelf::nachweise {

// The candidate case slots of the current case, or the refusal message.
struct RissFaelle {
    bool gueltig = false;
    std::vector<int> faelle;  // result-array case slots
    std::string meldung;      // the refusal, empty when valid
};
RissFaelle BestimmeRissFaelle(const CKelfData& model);

struct RissRichtung {
    // Crack width and its limit (mm); under SIA 262, which limits cracks by the steel stress and
    // gives no width, the crack reinforcement its tables require against the provided one (cm²/m).
    double wk = 0.0;
    double wkZul = 0.0;
    double moment = 0.0;  // kNm/m
    double stahl1 = 0.0;  // largest admissible bar spacing [mm]
    double stahl2 = 0.0;  // largest admissible bar diameter [mm]
    double asRiss = 0.0;  // crack reinforcement of the code's tables [cm²/m]
    double asVorh = 0.0;  // the laid steel, π·ø²/4 per bar over the spacing [cm²/m]; 0 without bars
};
struct RissSeite {
    int art = 0;
    std::array<RissRichtung, 2> richtung{};
};

struct RissEingabe {
    int knoten = 0;
    int fall = 0;  // case slot
    double mxx = 0.0, myy = 0.0, mxy = 0.0;
    const CKelfRegion* platte = nullptr;  // plate of the node (null when none)
    const CKelfVerlegebereich* bereich = nullptr;
    int rissklasse = 1;  // crack-width class + 1: 1, 2, 3
    int bemNorm = 1;
};

class IRissRechner {
public:
    virtual ~IRissRechner() = default;
    // False when the node could not be computed; its area then fails.
    virtual bool Rechne(const RissEingabe& e, std::array<RissSeite, 2>& seiten) = 0;
};

// Largest crack width per group (2·face + direction) and the outcome of one area.
struct BereichsErgebnis {
    int nummer = 0;
    bool bestanden = true;
    bool nichtBerechnet = false;         // a node could not be computed
    std::array<double, 4> wkMax{};       // largest crack width per group (as the computation gives it)
    std::array<bool, 4> zuWenigStahl{};  // per group: a_s,riss above the laid steel somewhere
};

struct RissBericht {
    bool gefuehrt = false;  // false: refused (the reason among the messages), nothing changed
    std::vector<BereichsErgebnis> bereiche;
    int gerechneteFaelle = 0;
    // What the check tells the user (a refusal, areas not computed or not passed), in order; the
    // caller shows it.
    fem::Diagnosen meldungen;
};

// The design code the design library takes for the model's code.
int RissBemNorm(int modellNorm);

// Runs the check on the model's areas with the crack class (0 … 2) and the
// calculator; returns its messages and sets the crack flag once.
RissBericht FuehreRissnachweis(CKelfData& model, int rissklasse, IRissRechner& rechner);

}  // namespace kelf::nachweise
