#include "graphics/eingabe/geometrie_pruefung.h"

#include <cmath>
#include <vector>

#include "graphics/eingabe/eingabe_text.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"

namespace kelf::grafik {

namespace {

std::string Text(std::string_view deutsch, int nummer) {
    return EingabeText(deutsch, nummer);
}

Umriss UmrissMit(const CKelfData& m, const CKelfRegion& r, const CKelfPunkt* a, EbenenPunkt pa,
                 const CKelfPunkt* b, EbenenPunkt pb) {
    std::vector<EbenenPunkt> ecken;
    for (const CKelfPunkt* p : RegionEckpunkte(m, r)) {
        if (p == a)
            ecken.push_back(pa);
        else if (b != nullptr && p == b)
            ecken.push_back(pb);
        else
            ecken.push_back({p->X.GetValue(), p->Y.GetValue()});
    }
    return Umriss(std::move(ecken));
}

}  // namespace

std::optional<std::string> PruefeNeuenPunkt(const CKelfData& m, double x, double y, bool lochEingabe) {
    if (lochEingabe) return std::nullopt;
    for (const CKelfRegion& r : m.Regionen)
        if (UmrissVon(m, r).StrengInnen({x, y}))
            return Text(r.IstLoch() ? "Der neue Punkte liegt im Loch%d.Eingabe nicht erlaubt!. Bitte Punkt "
                                      "erneut eingeben."
                                    : "Der neue Punkte liegt in der Platte%d.Eingabe nicht erlaubt!. Bitte "
                                      "Punkt erneut eingeben.",
                        r.RegionsNummer);
    return std::nullopt;
}

bool VerschiebungErlaubt(const CKelfData& m, const CKelfPunkt& bewegt, const CKelfPunkt* anderer, double x,
                         double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const EbenenPunkt neu = anderer != nullptr ? EbenenPunkt{bewegt.X.GetValue() + x, bewegt.Y.GetValue() + y}
                                               : EbenenPunkt{x, y};
    const EbenenPunkt neuAnderer = anderer != nullptr
                                       ? EbenenPunkt{anderer->X.GetValue() + x, anderer->Y.GetValue() + y}
                                       : EbenenPunkt{};
    for (const CKelfRegion& r : m.Regionen) {
        const Umriss jetzt = UmrissVon(m, r);
        const Umriss danach = UmrissMit(m, r, &bewegt, neu, anderer, neuAnderer);
        if (!danach.Gueltig()) return false;
        if (const CKelfRegion* platte = r.LochinRegion.Get()) {
            // A point of a hole stays strictly inside the hole's plate (as the plate then is).
            if (jetzt.Innen({bewegt.X.GetValue(), bewegt.Y.GetValue()})) {
                const Umriss p = UmrissMit(m, *platte, &bewegt, neu, anderer, neuAnderer);
                if (!p.StrengInnen(neu) || (anderer != nullptr && !p.StrengInnen(neuAnderer))) return false;
            }
            continue;
        }
        // Every corner of this plate's holes stays strictly inside the moved plate.
        for (const CKelfRegion& loch : m.Regionen) {
            if (loch.LochinRegion.Get() != &r) continue;
            for (const CKelfPunkt* p : RegionEckpunkte(m, loch)) {
                const EbenenPunkt e = p == &bewegt ? neu
                                      : (anderer != nullptr && p == anderer)
                                          ? neuAnderer
                                          : EbenenPunkt{p->X.GetValue(), p->Y.GetValue()};
                if (!danach.StrengInnen(e)) return false;
            }
        }
    }
    return true;
}

std::array<EbenenPunkt, 4> RechteckEcken(double x, double y, double b, double h, int ecke) {
    switch (ecke) {
        case kObenLinks:
            return {{{x, y}, {x, y - h}, {x + b, y - h}, {x + b, y}}};
        case kObenRechts:
            return {{{x, y}, {x - b, y}, {x - b, y - h}, {x, y - h}}};
        case kUntenRechts:
            return {{{x, y}, {x, y + h}, {x - b, y + h}, {x - b, y}}};
        default:
            return {{{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}}};
    }
}

std::optional<std::string> PruefeRechteck(const CKelfData& m, const std::array<EbenenPunkt, 4>& ecken,
                                          bool lochEingabe) {
    if (lochEingabe) return std::nullopt;
    for (const CKelfRegion& r : m.Regionen) {
        const Umriss u = UmrissVon(m, r);
        for (const EbenenPunkt& e : ecken)
            if (u.StrengInnen(e))
                return Text("Der neue Fläche liegt im Platte%d.Eingabe nicht erlaubt!. Bitte neu eingeben.",
                            r.RegionsNummer);
    }
    return std::nullopt;
}

}  // namespace kelf::grafik
