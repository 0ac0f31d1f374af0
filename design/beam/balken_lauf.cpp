// A design run of one beam point through the exchange text.
#include "design/beam/balken_lauf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/material/bem_norm.h"

namespace design {

namespace {

// Row of trial bars along one edge: their axes at the axis distance the section gives, at a spacing
// of half the width between the axes (at least 1 cm).
Randbewehrung Reihe(const BalkenRechteck& r, int lage, double achsabstand) {
    Randbewehrung k;
    k.stahl = r.stahl;
    k.frei = 1;
    k.lage = lage;
    k.durchmesser = 0;
    k.fall = 4;
    k.umkehren = 0;
    k.s = (r.b - 2.0 * achsabstand) / 2.0;
    if (k.s < 1.0) k.s = (r.b - 7.0) / 2.0;
    k.as = kBalkenProbeflaeche;
    k.g = achsabstand;
    k.wert2 = 100.0;
    return k;
}

}  // namespace

Torsionswand BalkenTorsionswand(int bemNorm, double b, double h, double teff, double co, double cu) {
    Torsionswand w;
    w.tef = teff;
    // The bound never makes the wall thicker than half the smaller side, where the centre line would
    // pass the middle of the section (a narrow beam with deep covers).
    if (IstEc2Familie(bemNorm) || bemNorm == NORM_DIN1045_1)
        w.tef = std::max(teff, std::min(2.0 * std::max(co, cu), std::min(b, h) / 2.0));
    const double a = (b - w.tef) / 2.0, oben = -w.tef / 2.0, unten = w.tef / 2.0 - h;
    w.y = {-a, -a, a, a};
    w.z = {oben, unten, unten, oben};
    return w;
}

CQUERSCHNITT BalkenEingabe(const BalkenRechteck& r) {
    CQUERSCHNITT q;
    q.norm = r.bemNorm;
    q.qtyp = 1;
    q.n = 3;
    q.beton = r.beton;
    q.stahl = r.stahl;
    q.werte[0] = r.b;
    q.werte[1] = r.h;
    q.werte[2] = 0.0;
    const double T = r.teff, t = r.b / 2.0 - T;
    const Torsionswand wand = BalkenTorsionswand(r.bemNorm, r.b, r.h, r.teff, r.co, r.cu);
    q.torsion.anzahl = 4;
    q.torsion.tef = wand.tef;
    q.torsion.bauteiltyp = 1;
    q.torsion.iwk = 0;
    // A strut angle of 0 leaves cot(theta) to the shear design instead of dividing by tan(0).
    q.torsion.ctgtheta = r.theta > 0.0 ? 1.0 / std::tan(r.theta * std::numbers::pi / 180.0) : 0.0;
    q.torsionFrei3 = T > 0.0 ? static_cast<int>(std::min(t, r.h) / T + 0.5) : 0;
    std::copy(wand.y.begin(), wand.y.end(), q.torsion.y.begin());
    std::copy(wand.z.begin(), wand.z.end(), q.torsion.z.begin());
    q.torsion.stahl = r.stahl;
    // Definitions along the edges of the rectangle's outline: left, top, right, bottom.
    q.randAnzahl = 4;
    q.rand[1] = Reihe(r, 2, r.co);
    q.rand[3] = Reihe(r, 1, r.cu);
    return q;
}

namespace {

int EinLauf(CSPANNBETONBEMESSUNG& objekt, const CQUERSCHNITT& cq, std::span<const double, 6> kraefte, int art,
            BalkenpunktErgebnis& out) {
    out = BalkenpunktErgebnis{};
    objekt.SetzeFaktoren(1.0, 1.0, 1.0, 0);
    if (const int st = objekt.SetzeQuerAusCq(cq, 1.0, 0.0); st != BALKEN_OK) return out.status = st;
    objekt.LoescheLastfaelle();
    if (const int st = objekt.SetzeLastfall(1, kraefte); st != BALKEN_OK) return out.status = st;
    objekt.SetzeParameter(0, 0, 0, 1);
    std::array<int, 7> flags{};
    if (art >= 1 && art <= 7) flags[static_cast<std::size_t>(art - 1)] = 1;
    const int faelle[1] = {1};
    objekt.SetzeNachweise(1, flags, 7, faelle);
    out.status = objekt.RechneNachweise();
    if (out.status != BALKEN_OK) return out.status;
    if (const int st = objekt.HoleErgebnisse(0, out.werte); st != BALKEN_OK) return out.status = st;
    if (art == NACHWEIS_SCHUB) objekt.HoleSchubErgebnisse(0, out.schub);
    return BALKEN_OK;
}

// The face (row layer 1 bottom, 2 top) whose trial bars the design left out of its groups, when it
// designed one face only; 0 otherwise. The result block holds per group (bottom, top) its trial
// area at 4 and 8.
int NichtBemesseneLage(const BalkenpunktErgebnis& e) {
    const bool unten = e.werte[4] > 0.0, oben = e.werte[8] > 0.0;
    if (unten && !oben) return 2;
    if (oben && !unten) return 1;
    return 0;
}

}  // namespace

int BemesseBalkenpunkt(CSPANNBETONBEMESSUNG& objekt, std::string_view eingabe,
                       std::span<const double, 6> kraefte, int art, BalkenpunktErgebnis& out, Trace* trace) {
    out = BalkenpunktErgebnis{};
    // The object is the caller's: its run state is set for this run and put back after it, also
    // when the run leaves early.
    struct Lauf {
        CSPANNBETONBEMESSUNG& objekt;
        Trace* alteTrace;
        bool alteBalkenBemessung;
        ~Lauf() { objekt.SetzeLauf(alteTrace, alteBalkenBemessung); }
    } const lauf{objekt, objekt.LaufTrace(), objekt.BalkenBemessung()};
    objekt.SetzeLauf(trace, true);
    CQUERSCHNITT cq;
    int n1 = 0, n2 = 0;
    if (const int st = cq.Lese(eingabe, n1, n2); st != QLESE_OK) return out.status = st;
    if (const int st = EinLauf(objekt, cq, kraefte, art, out); st != BALKEN_OK) return st;
    if (art != NACHWEIS_BEMESSUNG && art != NACHWEIS_SCHUB) return BALKEN_OK;
    // The trial bars of a face the design did not size are no reinforcement of the beam: kept in the
    // section with their trial area, they would carry tension beside a shallow compression zone, take
    // part of the moment and shorten the lever arm, so that the reported face, its strains and the
    // shear resistance would belong to a section with steel that is not there. Designed again
    // without them; when the section cannot do without them the first design stands.
    const int weg = NichtBemesseneLage(out);
    if (weg == 0) return BALKEN_OK;
    CQUERSCHNITT ohne = cq;
    for (Randbewehrung& r : ohne.rand)
        if (r.lage == weg) r = Randbewehrung{};
    BalkenpunktErgebnis zweites;
    if (EinLauf(objekt, ohne, kraefte, art, zweites) == BALKEN_OK && NichtBemesseneLage(zweites) == weg)
        out = zweites;
    return BALKEN_OK;
}

}  // namespace design
