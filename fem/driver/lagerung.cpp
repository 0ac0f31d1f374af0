#include "fem/driver/lagerung.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "fem/driver/fe_netz.h"
#include "fem/driver/fem_meldung.h"

namespace fem {

namespace {

constexpr int kW = 0, kBx = 1, kBy = 2;

bool Aktiv(std::span<const double> aktivitaet, int k) {
    const auto pos = static_cast<std::size_t>(k) * kFreiheitenJeKnoten;
    return pos < aktivitaet.size() && aktivitaet[pos] > 0.0;
}

}  // namespace

int SetzeLagerungsbedingungen(std::span<double> lager, int knotenzahl, const CKelfData& model,
                              std::span<const double> aktivitaet, std::span<double> kopplung) {
    const std::int64_t nn = std::min<std::int64_t>(knotenzahl, static_cast<std::int64_t>(lager.size()) / 3);
    auto eintrag = [&](int k, int dof) -> double* {
        if (k < 0 || k >= nn) return nullptr;
        return &lager[static_cast<std::size_t>(k) * kFreiheitenJeKnoten + dof];
    };
    auto setzeKopplung = [&](int k, double wert) {
        if (k >= 0 && static_cast<std::size_t>(k) < kopplung.size())
            kopplung[static_cast<std::size_t>(k)] = wert;
    };
    const bool drillweich = model.Drillweich != 0;
    int anzahl = 0;

    // Bedding springs.
    if (model.Bettung.BettungsID >= 1) {
        const auto& federn = model.Bettung.KnotenFedern;
        for (int k = 0; k < nn; ++k) {
            if (!Aktiv(aktivitaet, k)) continue;
            const double feder =
                static_cast<std::size_t>(k) < federn.size() ? federn[static_cast<std::size_t>(k)] : 0.0;
            *eintrag(k, kW) = feder;
            ++anzahl;
        }
    }

    std::unordered_set<int> balkenKnoten;
    for (const auto& b : model.BalkenClass) balkenKnoten.insert(b.KnotenArray.begin(), b.KnotenArray.end());
    bool verweigert = false;

    // Deflection entry of a support at node k. Returns whether it counts.
    auto setzeDurchbiegung = [&](int k, double vz) -> bool {
        double* w = eintrag(k, kW);
        if (w == nullptr) return false;
        if (!drillweich) {
            if (vz != 0.0) *w = vz;  // a free support keeps the bedding spring
            return true;
        }
        if (!Aktiv(aktivitaet, k)) return false;
        if (vz < 0.0)
            *w = kDrillweichLagerSteifigkeit;
        else if (vz > 0.0)
            *w = vz;
        return true;
    };

    const auto& elemente = ElementeVernetzt(model);
    for (const auto& a : model.Auflager) {
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager) {
            for (const int k : CKelfData::ParseListe(a.FEKnotenListe)) {
                if (eintrag(k, kW) == nullptr) continue;
                if (setzeDurchbiegung(k, a.vz)) ++anzahl;
                *eintrag(k, kBx) = a.rx;
                *eintrag(k, kBy) = a.ry;
                setzeKopplung(k, 0.0);
                if (a.vz > 1.0 && balkenKnoten.contains(k)) verweigert = true;
            }
        } else if (a.AuflagerTyp == CKelfAuflager::kLinienlager) {
            for (const int linie : CKelfData::ParseListe(a.Liste)) {
                const CKelfLinie* l = model.GetLinie(linie);
                const double phi = (l ? l->Winkel : 0.0) * std::numbers::pi / 180.0;
                const std::int32_t code = CKelfFEElement::KantencodeAusLinie(linie);
                for (const auto& e : elemente) {
                    for (int i = 0; i < 4; ++i) {
                        if (e.Kantencode[static_cast<std::size_t>(i)] != code) continue;
                        const int ka = e.Knoten[static_cast<std::size_t>(i)];
                        const int kb = e.Knoten[static_cast<std::size_t>((i + 1) % 4)];
                        if (!drillweich) {
                            const bool a1 = setzeDurchbiegung(ka, a.vz);
                            const bool b1 = setzeDurchbiegung(kb, a.vz);
                            if (a1 || b1) ++anzahl;
                            if (a.vz > 1.0 && (balkenKnoten.contains(ka) || balkenKnoten.contains(kb)))
                                verweigert = true;
                        } else {
                            if (setzeDurchbiegung(ka, a.vz)) ++anzahl;
                            if (setzeDurchbiegung(kb, a.vz)) ++anzahl;
                        }
                        for (const int k : {ka, kb}) {
                            if (eintrag(k, kBx) == nullptr) continue;
                            if (a.rx <= 0.0) {
                                *eintrag(k, kBx) = a.rx;
                                *eintrag(k, kBy) = a.ry;
                                setzeKopplung(k, 0.0);
                            } else {
                                const double s = std::sin(phi), c = std::cos(phi);
                                auto null = [](double v) { return std::abs(v) < kFederNull ? 0.0 : v; };
                                *eintrag(k, kBx) = null(a.rx * s * s);
                                *eintrag(k, kBy) = null(a.rx * c * c);
                                setzeKopplung(k, null(-a.rx * s * c));
                            }
                        }
                    }
                }
            }
        }
    }

    if (verweigert) {
        FemMeldung(FemText(
            "Einzelauflager an Balken dürfen nicht über Federsteifigkeit gelagert werden. Lager bitte "
            "auf starr setzen. Berechnung wird abgebrochen."));
        return -1;
    }
    return anzahl;
}

}  // namespace fem
