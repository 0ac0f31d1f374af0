#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/kelf_balken_knoten.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_lager_linie.h"
#include "model/kelf_netz.h"

bool kelf::SortiereKnotenEntlangLinie(const CKelfEingabe& eingabe, const CKelfNetz& netz, int linie,
                                      std::vector<std::int32_t>& knoten, std::vector<double>& laengen,
                                      double& laenge) {
    const CKelfLinie* l = eingabe.GetLinie(linie);
    if (l == nullptr) return false;
    const CKelfPunkt* a = l->StartPunkt.Get();
    const CKelfPunkt* e = l->EndPunkt.Get();
    if (a == nullptr || e == nullptr) return false;
    const double xa = a->X.GetValue(), ya = a->Y.GetValue();
    const double xb = e->X.GetValue(), yb = e->Y.GetValue();
    laenge = std::hypot(xb - xa, yb - ya);

    const std::size_t n = knoten.size();
    std::vector<double> abstand(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        const std::int32_t k = knoten[j];
        double x = 0.0, y = 0.0;
        if (k >= 0 && static_cast<std::size_t>(k) < netz.FEKnoten.size()) {
            x = netz.FEKnoten[static_cast<std::size_t>(k)].x;
            y = netz.FEKnoten[static_cast<std::size_t>(k)].y;
        }
        const double t =
            std::fabs(xb - xa) > 1e-6 ? (x - xa) / (xb - xa) : (yb != ya ? (y - ya) / (yb - ya) : 0.0);
        abstand[j] = t * laenge;
    }
    // A stable order: nodes at one distance keep their order, and every slot
    // is filled exactly once.
    std::vector<std::size_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&abstand](std::size_t i, std::size_t j) { return abstand[i] < abstand[j]; });
    std::vector<std::int32_t> neu(n);
    std::vector<double> d(n);
    for (std::size_t p = 0; p < n; ++p) {
        neu[p] = knoten[ordnung[p]];
        d[p] = abstand[ordnung[p]];
    }
    knoten = std::move(neu);
    laengen.assign(n, 0.0);
    for (std::size_t p = 1; p < n; ++p) {
        const double halb = 0.5 * (d[p] - d[p - 1]);
        laengen[p - 1] += halb;
        laengen[p] += halb;
    }
    return true;
}

int CKelfLagerLinie::SortKnoten(const CKelfEingabe& eingabe, const CKelfNetz& netz) {
    double laenge = 0.0;
    std::vector<std::int32_t> knoten = Knotendaten;
    std::vector<double> laengen;
    if (!kelf::SortiereKnotenEntlangLinie(eingabe, netz, LinienNummer, knoten, laengen, laenge)) return 0;
    Knotendaten = std::move(knoten);
    Laengendaten = std::move(laengen);
    LinienLaenge = laenge;
    return 1;
}

void CKelfBalkenKnoten::AddKnoten(std::int32_t knoten) {
    if (std::find(KnotenArray.begin(), KnotenArray.end(), knoten) == KnotenArray.end())
        KnotenArray.push_back(knoten);
}

int CKelfBalkenKnoten::SortKnoten(const CKelfEingabe& eingabe, CKelfNetz& netz) {
    double laenge = 0.0;
    std::vector<std::int32_t> knoten = KnotenArray;
    std::vector<double> laengen;
    if (!kelf::SortiereKnotenEntlangLinie(eingabe, netz, LinienNummer, knoten, laengen, laenge)) return 0;
    KnotenArray = std::move(knoten);
    AbstandArray = std::move(laengen);
    if (!KnotenArray.empty()) netz.AnzahlBalkenElemente += static_cast<std::int32_t>(KnotenArray.size()) - 1;
    return 1;
}
