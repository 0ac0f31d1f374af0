/*
 * Copies a beam record's section into the form the elements use, giving both element ends the same
 * Iz and It, and turns the stiffness percentage into a factor.
 */
#include "fem/beam/balken_querschnitt.h"

#include <cmath>

#include "fem/beam/balken_linie.h"

namespace fem {

namespace {
constexpr double kVollProzent = 100.0;
constexpr double kMindestProzent = 1.0;
}  // namespace

BalkenQuerschnitt QuerschnittAus(const CKelfBalkenErgebnis& b) {
    BalkenQuerschnitt q;
    q.Emod = b.Emod;
    q.Gmod = b.Gmod;
    q.IzA = q.IzE = b.Iz;
    q.ItA = q.ItE = b.It;
    q.alfat = b.alfat;
    q.Hoehe = b.Hoehe.GetValue();
    q.IyFakt = b.IyFakt.GetValue();
    return q;
}

BalkenLinie BalkenLinieAus(const CKelfBalkenErgebnis& b) {
    BalkenLinie l;
    l.LinienNummer = b.LinienNummer;
    l.Querschnitt = QuerschnittAus(b);
    l.Breite = b.Breite.GetValue();
    l.Torsion = b.Torsion != 0;
    return l;
}

double BiegeFaktor(double iyFaktProzent) {
    // The magnitude is tested, so the sign survives: −50 gives −0.5, while 0.5 gives 1.0.
    if (!(std::abs(iyFaktProzent) >= kMindestProzent)) return 1.0;  // also NaN
    return iyFaktProzent / kVollProzent;
}

}  // namespace fem
