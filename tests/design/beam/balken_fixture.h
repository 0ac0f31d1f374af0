#pragma once
// Beam sections for the tests: a rectangle b x h (cm) after EC2 with C30/37 and B500 of the test
// material source (bar list 6, 8, 10, 12, 14, 16, 20, 25, 28 mm), bars given per layer.
#include <string>
#include <vector>

#include "design/beam/querschnitt_satz.h"
#include "design/beam/spannbeton_bemessung.h"
#include "design/material/bem_norm.h"
#include "tests/design/plate/test_materialien.h"

namespace design::test {

// Rectangle without bars; corners (-b/2, 0), (-b/2, -h), (b/2, -h), (b/2, 0), so that edge 1 is the
// top edge and edge 3 the bottom edge.
inline CQUERSCHNITT Rechteckquerschnitt(double b, double h, int norm = NORM_EC2) {
    CQUERSCHNITT q;
    q.NAME = "Rechteck";
    q.norm = norm;
    q.qtyp = 1;
    q.n = 3;
    q.werte[0] = b;
    q.werte[1] = h;
    q.torsion.bauteiltyp = 1;
    q.torsion.iwk = 1;
    q.randAnzahl = 4;
    return q;
}

// Edge definition: area as [cm²] along the edge, axis g [cm] from it, spacing s, placement case.
inline Randbewehrung Kante(int lage, double as, double g, double s, int fall, int durchmesser = 3) {
    Randbewehrung r;
    r.lage = lage;
    r.as = as;
    r.g = g;
    r.s = s;
    r.fall = fall;
    r.durchmesser = durchmesser;
    return r;
}

inline Einzelstab Stab(double y, double z, double as, int lage, int stahl = 0) {
    Einzelstab e;
    e.y = y;
    e.z = z;
    e.as = as;
    e.lage = lage;
    e.stahl = stahl;
    return e;
}

// A design object with the test materials that collects its warnings.
struct Balken {
    MaterialTabelle material = TestMaterialien();
    CSPANNBETONBEMESSUNG objekt;
    std::vector<std::string> meldungen;

    Balken() {
        objekt.SetzeMaterialQuelle(&material);
        objekt.SetzeMeldungen([this](std::string_view t) { meldungen.emplace_back(t); });
        objekt.SetzeFaktoren(1.0, 1.0, 1.0, 0);
    }

    // Sets the section up, requests one check of one case and runs it.
    int Rechne(const CQUERSCHNITT& q, int art, std::array<double, 6> kraefte) {
        if (const int st = objekt.SetzeQuerAusCq(q, 1.0, 0.0); st != BALKEN_OK) return st;
        objekt.LoescheLastfaelle();
        objekt.SetzeLastfall(1, kraefte);
        objekt.SetzeParameter(0, 0, 0, 1);
        std::array<int, 7> flags{};
        flags[static_cast<std::size_t>(art - 1)] = 1;
        const int faelle[1] = {1};
        objekt.SetzeNachweise(1, flags, 7, faelle);
        return objekt.RechneNachweise();
    }

    bool Gemeldet(std::string_view teil) const {
        for (const auto& m : meldungen)
            if (m.find(teil) != std::string::npos) return true;
        return false;
    }
};

}  // namespace design::test
