#pragma once
// The beam design run: every point of a beam result record, for the chosen
// combinations, designed for shear and for bending by the beam section design.
//
// Selection: list positions, 0 the extreme, i ≥ 1 combination i; the slots
// LF+i of the chosen combinations are designed. The extreme (slot LF+N) is
// the envelope of the design situations: of every combination of kind 1 or 2
// (each designed into its own slot as well), or, where the position has none,
// of the states its load cases can produce together, unfactored
// (ExtremumAusLastfaellen). Per point the envelope holds each face's largest
// area, the largest stirrups and torsion stirrups, and the My (with its
// strains), Qz (with its resistances) and Mx of largest magnitude.
//
// Forces per point and case (kN, kNm): (0, 0, Qz, Mx, My, 0), Mx = 0 when
// torsion is off. Results (cm², ‰, kN): bottom and top reinforcement from the
// bending result R with the unit area u = 0.56 (BiegeBewehrung), edge strains
// R[18], R[19]; stirrups for shear (+ the suspension reinforcement
// |Qz| / (2·0.1·fyd) of an upstand beam), V_Rd,ct (SIA 262: V_Rd),
// V_Rd,max (SIA 262: τ_cd) and the torsion stirrups from the shear result.
//
// Files: each run has a private temporary folder holding "RupaInput.dat"
// (written in the C locale, read back for every single design) and the trace
// "testbem.dru" (closed when the run ends); the folder goes with the run.
// The face in tension (bottom for My ≥ 0, top for My < 0; none for My = 0)
// holds at least the code's minimum bending reinforcement of the rectangle
// (design/beam/balken_mindestbewehrung.h) with the face's d (StatischeHoehe).
// A beam that PruefeBalkenEingabe refuses, or whose minimum cannot be found
// for its code and materials, is refused with a message naming it: nothing is
// cleared and no file is written.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/beam/balken_lauf.h"

class CKelfData;
struct CKelfBalkenErgebnis;

namespace kelf::balken {

// The section design of one point and one check, behind an interface the tests fill.
class IBalkenRechner {
public:
    virtual ~IBalkenRechner() = default;
    // `eingabe` is the exchange text as read back from the file; `art` NACHWEIS_SCHUB or NACHWEIS_BEMESSUNG.
    virtual int Rechne(std::string_view eingabe, std::span<const double, 6> kraefte, int art,
                       design::BalkenpunktErgebnis& out, design::Trace* trace) = 0;
    // Design yield strength of the steel (N/mm²), for the suspension reinforcement.
    virtual double Fyd(int bemNorm, int stahl) = 0;
    // The code's minimum bending reinforcement of the rectangle b × h with the effective depth d
    // (cm, cm²); a status of design/beam/balken_mindestbewehrung.h.
    virtual int Mindestbewehrung(int bemNorm, int beton, int stahl, double b, double h, double d,
                                 double& as) = 0;
    // Names of the concrete and the steel of the code's lists ("" when the list has no such entry).
    virtual std::array<std::string, 2> Baustoffe(int bemNorm, int beton, int stahl) = 0;
};

// The library's design with the given material source.
class StandardBalkenRechner : public IBalkenRechner {
public:
    explicit StandardBalkenRechner(const design::MaterialQuelle& material);
    int Rechne(std::string_view eingabe, std::span<const double, 6> kraefte, int art,
               design::BalkenpunktErgebnis& out, design::Trace* trace) override;
    double Fyd(int bemNorm, int stahl) override;
    int Mindestbewehrung(int bemNorm, int beton, int stahl, double b, double h, double d,
                         double& as) override;
    std::array<std::string, 2> Baustoffe(int bemNorm, int beton, int stahl) override;

private:
    const design::MaterialQuelle* material_;
    design::CSPANNBETONBEMESSUNG objekt_;
};

// Reinforcement of one face (cm²) from the bending result: f the factor of the
// face's trial area, a the face's area, anderes the other face's factor,
// u the unit area.
double BiegeBewehrung(double f, double a, double anderes, double u = 0.56);

struct BalkenLauf {
    bool ok = false;
    std::string meldung;  // the refusal
    int entwuerfe = 0;    // single design runs
    int fehler = 0;       // of them failed (their values stay 0; a message says so)
    // The slots (point + case · points) of the arrays whose design failed, the extreme's among them:
    // their steel is none, not 0 cm², and the piece marks them "n. b.".
    std::vector<std::size_t> fehlgeschlagen;
    std::vector<int> faelle;  // the case slots designed
    // The minimum bending reinforcement of the bottom and of the top face (cm²), which each face
    // in tension holds at least, and the materials the beam was designed in.
    double asMinUnten = 0.0, asMinOben = 0.0;
    std::array<std::string, 2> baustoffe;
    // An upstand beam hangs half its shear force up into the slab: the design steel strength
    // (N/mm²) that area is taken with; 0 for a downstand beam.
    double fydAufhaengung = 0.0;
};

// The suspension reinforcement of an upstand beam at a point (cm², at that point, not per metre):
// |Qz| / (2 · 0.1 · fyd) with Qz in kN and fyd in N/mm²; 0 without fyd.
double Aufhaengebewehrung(double qz, double fyd);

// The combinations the extreme envelopes: those of design-situation kind 1 or 2 (ultimate limit
// state), as combination numbers.
std::vector<int> Bemessungskollektive(const CKelfData& model);
// True when the position has no such combination, so that the extreme is that of the load cases.
bool ExtremumAusLastfaellen(const CKelfData& model);

// Designs beam result record `index` of the model. `torsion` as the dialog's box.
BalkenLauf BemesseBalken(CKelfData& model, int index, const std::vector<int>& auswahl, bool torsion,
                         IBalkenRechner& rechner);

}  // namespace kelf::balken
