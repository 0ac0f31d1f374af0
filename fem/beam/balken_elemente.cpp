/*
 * Cuts beam lines into two-node elements before the solution and turns the solution back into end
 * forces afterwards. The set-up stores geometry, stiffness and temperature vector in a flat
 * element list, the localisation maps an element onto equation numbers, and the recovery walks the
 * same list. The line index selects section and result record, the running element index the
 * temperature difference, so the list must not be reordered or thinned out in between.
 */
#include "fem/beam/balken_elemente.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "fem/beam/balken_schnittgroessen.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

// Number of the first beam whose line list names `linie`, 0 when none does.
int BalkenNummer(const CKelfEingabe& eingabe, int linie) {
    for (const auto& b : eingabe.Balken) {
        const auto linien = CKelfEingabe::ParseListe(b.Liste);
        if (std::find(linien.begin(), linien.end(), linie) != linien.end()) return b.Nummer;
    }
    return 0;
}

std::string NullLaengeText(int balken, int linie, int a, int b) {
    const std::string format = TRAMO_Translate(
        "Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen",
        "Balken %d auf Linie %d: Das Balkenelement zwischen den FE-Knoten %d und %d hat die Länge 0 und wird "
        "übergangen.");
    std::array<char, 512> text{};
    // A text longer than 511 characters is cut, still terminated, and returned; a formatting error
    // returns the translated text with its placeholders unfilled.
    const int n = std::snprintf(text.data(), text.size(), format.c_str(), balken, linie, a, b);
    return n > 0 ? std::string(text.data()) : format;
}

}  // namespace

BalkenAufstellung BalkenElementeAufstellen(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                           std::span<const BalkenLinie> linien) {
    BalkenAufstellung out;
    // The node count bounds both the node number and its DOF node, because the DOF node serves as
    // an index into the same array further down.
    const auto nn = static_cast<std::int64_t>(netz.FEKnoten.size());
    auto dof = [&](std::int32_t k) -> int {
        if (k < 0 || k >= nn) return -1;
        const int d = netz.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten;
        return d >= 0 && d < nn ? d : -1;
    };
    for (std::size_t r = 0; r < linien.size(); ++r) {
        const BalkenLinie& linie = linien[r];
        const std::vector<std::int32_t>& knoten = netz.BalkenKnotenAn(linie.LinienNummer).KnotenArray;
        BalkenQuerschnitt q = linie.Querschnitt;
        // Written with j + 1 so that an empty node list gives no pass; size() - 1 would wrap
        // around.
        for (std::size_t j = 0; j + 1 < knoten.size(); ++j) {
            BalkenElement e;
            e.Balken = r;
            e.Position = j;
            e.DofA = dof(knoten[j]);
            e.DofB = dof(knoten[j + 1]);
            // One bad node discards the elements of earlier lines too, so the caller gets no
            // partial list.
            if (e.DofA < 0 || e.DofB < 0) {
                out.Elemente.clear();
                out.Meldungen.clear();
                out.NetzFehler = true;
                return out;
            }
            // Coordinates come from the DOF nodes, not from the listed nodes, so geometry and
            // unknowns belong to the same node.
            const auto& ka = netz.FEKnoten[static_cast<std::size_t>(e.DofA)];
            const auto& kb = netz.FEKnoten[static_cast<std::size_t>(e.DofB)];
            e.ax = ka.x;
            e.ay = ka.y;
            e.bx = kb.x;
            e.by = kb.y;
            e.Torsion = linie.Torsion;
            BalkenMatrix K{}, R{};
            // The temperature vector is formed only once the stiffness succeeded; either one
            // failing leaves the element inactive.
            e.Aktiv = SteifigkeitBalken(q, e.ax, e.ay, e.bx, e.by, e.Torsion, K, R, &e.Steifigkeit) == 0 &&
                      TemperaturlastBalken(q, e.ax, e.ay, e.bx, e.by, true, e.Temperatur) == 0;
            if (!e.Aktiv)
                out.Meldungen.push_back(NullLaengeText(BalkenNummer(eingabe, linie.LinienNummer),
                                                       linie.LinienNummer, knoten[j], knoten[j + 1]));
            // Inactive elements are kept as well, since dropping one would shift the temperature
            // index of those after it.
            out.Elemente.push_back(e);
        }
    }
    return out;
}

std::array<std::int32_t, 6> BalkenLokalisierung(const BalkenElement& e) {
    std::array<std::int32_t, 6> lm{};
    for (int j = 0; j < 3; ++j) {
        // DofA = 4 gives the equations 13, 14 and 15.
        lm[static_cast<std::size_t>(j)] = 3 * e.DofA + j + 1;
        lm[static_cast<std::size_t>(3 + j)] = 3 * e.DofB + j + 1;
    }
    return lm;
}

void BalkenRueckrechnung(CKelfErgebnisse& ergebnisse, std::span<const BalkenLinie> linien,
                         std::span<const BalkenElement> elemente, std::span<const double> u, int slot,
                         std::span<const double> dT) {
    std::size_t i = 0;
    while (i < elemente.size()) {
        const std::size_t r = elemente[i].Balken;
        if (r >= ergebnisse.BalkenErgebnisse.size() || r >= linien.size()) return;
        auto& rec = ergebnisse.BalkenErgebnisse[r];
        // One element per pair of neighbouring nodes: a line's elements are one fewer than its nodes.
        std::size_t ende = i;
        while (ende < elemente.size() && elemente[ende].Balken == r) ++ende;
        // Sized by the whole line, with empty entries for inactive elements: the store step
        // derives the node count, and from it the slot offset, from this size.
        std::vector<std::optional<BalkenEndwerte>> werte(ende - i);
        BalkenQuerschnitt q = linien[r].Querschnitt;
        for (; i < ende; ++i) {
            const auto& e = elemente[i];
            if (!e.Aktiv || e.Position >= werte.size()) continue;
            const auto a = static_cast<std::size_t>(3 * e.DofA), b = static_cast<std::size_t>(3 * e.DofB);
            if (a + 2 >= u.size() || b + 2 >= u.size()) continue;
            const BalkenVektor ug{u[a], u[a + 1], u[a + 2], u[b], u[b + 1], u[b + 2]};
            const double t = i < dT.size() ? dT[i] : 0.0;
            BalkenEndwerte ew;
            if (SchnittgroessenBalken(q, e.ax, e.ay, e.bx, e.by, e.Torsion, ug, t, ew) == 0)
                werte[e.Position] = ew;
        }
        SpeichereBalkenErgebnisse(rec, slot, werte);
    }
}

}  // namespace fem
