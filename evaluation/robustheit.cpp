#include "evaluation/robustheit.h"

#include <algorithm>

#include "design/material/material_gesetze.h"
#include "evaluation/ausgabe_text.h"
#include "evaluation/nachweis_flags.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"

namespace kelf::nachweise {

double RobustheitsBewehrung(int modellNorm, double fctm, double fyk, double hCm, double dCm) {
    switch (modellNorm) {
        case 0:
        case 10:  // the German annex takes it from the cracking moment, as DIN 1045-1 does
            return fctm * hCm * hCm * (1.0 / 60000.0) * 10000.0 / (fyk * dCm * 0.009);
        case 2:
            return hCm * hCm * fctm / (1.0 + hCm / 600.0) / 600.0;
        default:
            return std::max(0.26 * fctm / fyk, 0.0013) * dCm * 100.0;
    }
}

std::optional<RobustheitsWerte> RobustheitsWerteDerPlatte(int modellNorm, const CKelfRegion& r,
                                                          const design::MaterialQuelle& material) {
    const int bemNorm = kelf::BemNormVonModell(modellNorm);
    RobustheitsWerte w;
    w.h = r.RegionDicke;
    w.d = w.h - std::max(r.RegionCux, r.RegionCuy);
    // The steel's own yield strength from its grade; the plate's stored value only where the
    // databases do not give one.
    if (design::HoleStahlwert(material, bemNorm, r.RegionStahlID, design::STAHLWERT_FYK, 0, w.fyk) !=
            design::MaterialStatus::Ok ||
        !(w.fyk > 0.0))
        w.fyk = r.Material.fyk;
    const bool mitFctm = design::HoleBetonwert(material, bemNorm, r.RegionBetonID, design::BETONWERT_FCTM,
                                               1.0, 0, w.fctm) == design::MaterialStatus::Ok &&
                         w.fctm > 0.0;
    if (!mitFctm || !(w.d > 0.0) || !(w.fyk > 0.0)) return std::nullopt;
    return w;
}

RobustheitsLauf BerechneRobustheit(CKelfData& model, const design::MaterialQuelle& material) {
    RobustheitsLauf lauf;
    if (!model.HatErgebnisse()) {
        lauf.meldung = "Keine Ergebnisse vorhanden.";
        return lauf;
    }
    for (const CKelfRegion& r : model.Regionen) {
        if (r.IstLoch()) continue;
        const std::optional<RobustheitsWerte> w = RobustheitsWerteDerPlatte(model.Norm, r, material);
        if (!w) {
            lauf.meldung = ausgabe::Formatiere(
                ausgabe::Tr("Robustheitsbewehrung der Platte %d kann nicht berechnet werden.",
                            "CKelfDlgNachweise"),
                {std::to_string(r.RegionsNummer)});
            lauf.eintraege.clear();
            return lauf;
        }
        lauf.eintraege.push_back(
            {r.RegionsNummer, RobustheitsBewehrung(model.Norm, w->fctm, w->fyk, w->h, w->d)});
    }
    lauf.ok = true;
    model.Robustheit = lauf.eintraege;
    SetzeNachweisFlag(model, NachweisArt::Robustheit);
    return lauf;
}

}  // namespace kelf::nachweise
