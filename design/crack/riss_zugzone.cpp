// Tension zone of the first cracking state and the crack-control minimum
// reinforcement of a section.
#include <algorithm>
#include <cmath>
#include <vector>

#include "design/crack/riss.h"
#include "design/section/stb3d.h"

namespace design {

namespace {

double GroessterBetrag(const CSTB3D& q) {
    double h = 0.0;
    for (int iq = 0; iq < q.AnzahlTeilquerschnitte(); ++iq)
        for (int k = 0; k < q.PunkteVon(iq); ++k) h = std::max(h, std::fabs(q.PunktZ(q.ErsterPunkt(iq) + k)));
    return h;
}

}  // namespace

Zugzone RechneZugzoneWerte(const CSTB3D& q, int rand, double sigmaC, double fct) {
    double ey, ez, A, Iy, Iz;
    q.Querschnittswerte(ey, ez, A, Iy, Iz);
    const double h = GroessterBetrag(q);
    auto spannung = [&](double z) {
        if (rand == 0) return ez != 0.0 ? fct + (sigmaC - fct) * z / ez : fct;
        return ez + h != 0.0 ? fct + (sigmaC - fct) * (h + z) / (ez + h) : fct;
    };
    constexpr double kNull = 1e-5;  // N/mm²: a point of the cut lies on the zero line
    Zugzone r;
    double z0 = 0.0;
    std::vector<double> cy, cz, cs;
    for (int iq = 0; iq < q.AnzahlTeilquerschnitte(); ++iq) {
        const int mat = q.MaterialVon(iq);
        if (!q.IstPolygon(iq) || mat < 1 || !q.IstBeton(mat) || q.PunkteVon(iq) < 3) continue;
        cy.clear();
        cz.clear();
        cs.clear();
        const int n = q.PunkteVon(iq), p0 = q.ErsterPunkt(iq);
        for (int k = 0; k < n; ++k) {
            const int a = p0 + k, b = p0 + (k + 1) % n;
            const double sa = spannung(q.PunktZ(a)), sb = spannung(q.PunktZ(b));
            if (sa >= 0.0) {
                cy.push_back(q.PunktY(a));
                cz.push_back(q.PunktZ(a));
                cs.push_back(sa);
            }
            if ((sa >= 0.0) != (sb >= 0.0)) {
                const double t = sa / (sa - sb);
                cy.push_back(q.PunktY(a) + t * (q.PunktY(b) - q.PunktY(a)));
                cz.push_back(q.PunktZ(a) + t * (q.PunktZ(b) - q.PunktZ(a)));
                cs.push_back(0.0);
            }
        }
        double flaeche = 0.0;
        const double vorzeichen = q.FlaecheVon(iq) < 0.0 ? -1.0 : 1.0;  // holes subtract
        for (std::size_t k = 0; k < cy.size(); ++k) {
            const std::size_t l = (k + 1) % cy.size();
            flaeche += cy[k] * cz[l] - cy[l] * cz[k];
            // Edges of the cut on the zero line make up the width b0 of the tension zone.
            if (std::fabs(cs[k]) < kNull && std::fabs(cs[l]) < kNull && cy.size() > 2) {
                r.b0 += vorzeichen * std::hypot(cy[l] - cy[k], cz[l] - cz[k]);
                z0 = cz[l];
            }
        }
        r.act += 0.5 * flaeche;
    }
    // The lesser of depth and width (bottom edge: of z0 and b0, as signed values); when it is 0 no
    // zero line cuts the section: the whole section is in tension and each edge takes half of it.
    double m;
    if (rand == 0) {
        r.tiefe = std::fabs(z0);
        m = std::min(z0, r.b0);
    } else {
        r.tiefe = h + z0;
        m = std::min(h + z0, r.b0);
    }
    r.kleiner = std::fabs(m);
    if (m == 0.0) {
        r.act *= 0.5;
        r.ganzerQuerschnitt = true;
    }
    return r;
}

double RechneZugzone(const CSTB3D& q, int rand, double sigmaC, double fct) {
    return RechneZugzoneWerte(q, rand, sigmaC, fct).act;
}

int RechneRissesicherung(const CSTB3D& q, int norm, int iwk, double N, double fct,
                         std::array<std::array<double, 9>, 2>& zeilen) {
    for (auto& z : zeilen) z.fill(0.0);
    const double* ds = Grenzdurchmesser(norm, std::abs(iwk));
    if (!ds || !(fct > 0.0)) return -3;
    double ey, ez, A, Iy, Iz;
    q.Querschnittswerte(ey, ez, A, Iy, Iz);
    const double h = GroessterBetrag(q);
    const double sigmaC = A != 0.0 ? N * 0.001 / A : 0.0;
    const double kc = FaktorKc(sigmaC, h, fct);
    const bool din = norm == 1 || norm == 12 || norm == 13;
    const double k = din ? FaktorKDin(h) : FaktorKEc2(h);
    // ds* = ds f / fct with f = 3.0 (DIN 1045-1) or 2.9 (EN 1992-1-1).
    const double f = norm == 1 ? 3.0 : 2.9;
    for (int rand = 0; rand < 2; ++rand) {
        const double act = RechneZugzone(q, rand, sigmaC, fct);
        for (std::size_t i = 0; i < kMinbewehrungDurchmesser.size(); ++i) {
            const double t = kMinbewehrungDurchmesser[i] * f / fct;
            if (t < fct / 3.0) continue;
            const double sigma = InterpoliereLinear(kRissSpannungsachse.data(), ds, 8, t);
            if (sigma > 0.0) zeilen[static_cast<std::size_t>(rand)][i] = kc * k * fct * act / sigma * 1e4;
        }
    }
    return 0;
}

}  // namespace design
