/*
 * Turns the bedding value sets into node springs and node moduli of the mesh. One pass over the
 * sets claims plates and spreads the bedding force of their elements onto the corners, summing
 * spring and tributary area side by side. Two passes over the nodes then divide the one by the
 * other and copy the modulus to split nodes. The springs must be complete before the division, and
 * the division before the copy.
 */
#include "fem/bedding/bettungs_federn.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "fem/bedding/bettung_meldung.h"
#include "fem/element/knotengewichte.h"

namespace bedding {

namespace {

// Takes three numbers for all messages; a format with fewer placeholders ignores the surplus ones.
std::string Fuelle(const std::string& format, int a, int b, int c) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), a, b, c);
    return n > 0 ? std::string(buffer) : format;
}

}  // namespace

bool SetzeBettungsFedern(const CKelfEingabe& eingabe, CKelfNetz& netz, fem::Diagnosen& meldungen) {
    const CBettung& bettung = eingabe.Bettung;
    const std::size_t n = netz.FEKnoten.size();
    netz.KnotenBettungsziffer.assign(n, 0.0);
    netz.KnotenFedern.assign(n, 0.0);
    std::vector<double> flaeche(n, 0.0);  // bedded tributary area of each node

    // The elements as meshed carry the stiffness: their corners are the nodes
    // that own degrees of freedom (a node split off along a line support has none).
    const std::vector<CKelfFEElement>& elemente =
        netz.FEElementeVernetzt.size() == netz.FEElemente.size() && !netz.FEElementeVernetzt.empty()
            ? netz.FEElementeVernetzt
            : netz.FEElemente;
    bool ok = true;
    std::map<int, int> satzDerPlatte;  // plate number -> number of the set that beds it
    for (std::size_t s = 0; s < bettung.Werte.size(); ++s) {
        const CBettungsWerte& werte = bettung.Werte[s];
        const int satz = static_cast<int>(s) + 1;
        const double ks = werte.Bettungsziffer.GetValue();
        // The set is rejected before its plates are claimed, so a later set may still bed them.
        if (!std::isfinite(ks) || ks < 0.0) {
            // A negative spring would enter the support vector as a rigid support.
            fem::Melde(
                meldungen,
                Fuelle(BettungText("Die Bettungsziffer des Bettungswertes %d ist nicht gültig. Der Wert wird "
                                   "nicht berücksichtigt."),
                       satz, 0, 0));
            ok = false;
            continue;
        }
        std::set<int> platten;
        for (const int p : CKelfEingabe::ParseListe(werte.RegionsListe)) {
            // emplace keeps the first owner, so a later set cannot take the plate over; a plate
            // repeated within one set is passed over silently.
            const auto [it, neu] = satzDerPlatte.emplace(p, satz);
            if (!neu) {
                if (it->second != satz) {
                    fem::Melde(
                        meldungen,
                        Fuelle(BettungText("Die Fläche %d ist den Bettungswerten %d und %d zugeordnet. Es "
                                           "gilt nur der erste."),
                               p, it->second, satz));
                    ok = false;
                }
                continue;
            }
            platten.insert(p);
        }
        // A modulus of 0 adds no springs, but its plates stay claimed, so a later set listing them
        // is still reported.
        if (platten.empty() || ks == 0.0) continue;
        for (const CKelfFEElement& e : elemente) {
            if (!platten.contains(e.RegionsNummer)) continue;
            double xk[4], yk[4];
            bool gueltig = true;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto k = static_cast<std::size_t>(e.Knoten[i]);
                if (e.Knoten[i] < 0 || k >= n) {
                    gueltig = false;
                    break;
                }
                xk[i] = netz.FEKnoten[k].x;
                yk[i] = netz.FEKnoten[k].y;
            }
            if (!gueltig) continue;
            // Area and centroid of the quadrilateral.
            double sc = 0.0, sx = 0.0, sy = 0.0;
            // sc is twice the signed area. For the unit square sc = 2 and sx = 3, giving area 1
            // and xs = 3 / (3 · 2) = 0.5. With the corners in clockwise order both signs flip, so
            // the centroid holds and just the area needs abs.
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                const double c = xk[i] * yk[j] - xk[j] * yk[i];
                sc += c;
                sx += c * (xk[i] + xk[j]);
                sy += c * (yk[i] + yk[j]);
            }
            // The centroid divides by sc, so an element without area is left out.
            if (sc == 0.0) continue;
            const double a = std::abs(0.5 * sc);
            const double xs = sx / (3.0 * sc), ys = sy / (3.0 * sc);
            double w[4] = {0.0, 0.0, 0.0, 0.0};
            if (fem::RechneKnotengewichte(xs, ys, xk, yk, w, 4) == 0) continue;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto k = static_cast<std::size_t>(e.Knoten[i]);
                netz.KnotenFedern[k] += ks * w[i] * a;
                flaeche[k] += w[i] * a;
            }
        }
    }
    // Moduli of 10000 on area 1 and 20000 on area 3 give 70000 / 4 = 17500.
    for (std::size_t k = 0; k < n; ++k)
        if (flaeche[k] > 0.0) netz.KnotenBettungsziffer[k] = netz.KnotenFedern[k] / flaeche[k];
    // A split node moves with its DOF node and shows that node's soil pressure.
    for (std::size_t k = 0; k < n; ++k) {
        // A negative DOF node becomes a huge unsigned value and fails the test d < n.
        const auto d = static_cast<std::size_t>(netz.FEKnoten[k].DOFKnoten);
        if (flaeche[k] == 0.0 && d != k && d < n) netz.KnotenBettungsziffer[k] = netz.KnotenBettungsziffer[d];
    }
    return ok;
}

}  // namespace bedding
