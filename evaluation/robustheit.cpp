/*
 * Works out the reinforcement that carries a plate's cracking moment and stores it in the model.
 * Thickness, effective depths and strengths are gathered per plate, then one formula, picked by
 * the model's code, is applied to each of the four layers. The full run and the lookup for a
 * stored entry take the same path, so an unchanged plate reproduces its stored numbers. A run
 * needs existing results and stops at the first plate it cannot compute.
 */
#include "evaluation/robustheit.h"

#include <algorithm>
#include <cmath>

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
            // 1/60000 joins the 1/6 of h²/6 with cm² to m², 10000 turns m² into cm², and 0.009 is
            // the lever arm factor 0.9 with d taken from cm to m. For fctm 2.9, fyk 500, h 20 and
            // d 17 this is 193.33 / 76.5 = 2.53 cm²/m.
            return fctm * hCm * hCm * (1.0 / 60000.0) * 10000.0 / (fyk * dCm * 0.009);
        case 2:
            // Neither d nor fyk enters here, so the four layers get equal values: h 20 and fctm
            // 2.9 give 1.87 cm²/m.
            return hCm * hCm * fctm / (1.0 + hCm / 600.0) / 600.0;
        default:
            // The floor 0.0013 governs once fctm/fyk drops below 0.005: 2.2 / 500 would give only
            // 0.00114.
            return std::max(0.26 * fctm / fyk, 0.0013) * dCm * 100.0;
    }
}

std::array<double, 4> RobustheitsBewehrungDerLagen(int modellNorm, const RobustheitsWerte& w) {
    std::array<double, 4> as{};
    for (std::size_t j = 0; j < as.size(); ++j)
        as[j] = RobustheitsBewehrung(modellNorm, w.fctm, w.fyk, w.h, w.d[j]);
    return as;
}

std::optional<RobustheitsWerte> RobustheitsWerteDerPlatte(int modellNorm, const CKelfRegion& r,
                                                          const design::MaterialQuelle& material) {
    // The material lookups take the design code's number, while the formula switch takes the
    // model's own.
    const int bemNorm = kelf::BemNormVonModell(modellNorm);
    RobustheitsWerte w;
    w.h = r.RegionDicke;
    w.d = {w.h - r.RegionCux, w.h - r.RegionCuy, w.h - r.RegionCox, w.h - r.RegionCoy};
    // The steel's own yield strength from its grade; the plate's stored value only where the
    // databases do not give one.
    if (design::HoleStahlwert(material, bemNorm, r.RegionStahlID, design::STAHLWERT_FYK, 0, w.fyk) !=
            design::MaterialStatus::Ok ||
        !(w.fyk > 0.0))
        w.fyk = r.Material.fyk;
    const bool mitFctm = design::HoleBetonwert(material, bemNorm, r.RegionBetonID, design::BETONWERT_FCTM,
                                               1.0, 0, w.fctm) == design::MaterialStatus::Ok &&
                         w.fctm > 0.0;
    const bool mitD = std::all_of(w.d.begin(), w.d.end(), [](double d) { return d > 0.0; });
    // The formulas divide by fyk and, for some codes, by d; the negated comparison also turns away
    // a NaN yield strength.
    if (!mitFctm || !mitD || !(w.fyk > 0.0)) return std::nullopt;
    return w;
}

std::optional<RobustheitsWerte> RobustheitsWerteDesEintrags(const CKelfData& model, const CKelfRobustheit& e,
                                                            const design::MaterialQuelle& material) {
    const CKelfRegion* platte = model.GetRegion(e.nummer);
    if (platte == nullptr) return std::nullopt;
    std::optional<RobustheitsWerte> w = RobustheitsWerteDerPlatte(model.Norm, *platte, material);
    if (!w) return w;
    const std::array<double, 4> lagen = RobustheitsBewehrungDerLagen(model.Norm, *w);
    // The tolerance is relative for stored values above 1 cm²/m and an absolute 1e-9 below, so a
    // stored 0 can still match.
    for (int j = 0; j < 4; ++j)
        if (std::fabs(lagen[static_cast<std::size_t>(j)] - e.AsDerLage(j)) >
            1e-9 * std::max(1.0, std::fabs(e.AsDerLage(j))))
            return std::nullopt;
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
            // Plates already computed are dropped as well; the model is written only after the
            // loop, so its old entries survive a failure.
            lauf.eintraege.clear();
            return lauf;
        }
        const std::array<double, 4> lagen = RobustheitsBewehrungDerLagen(model.Norm, *w);
        lauf.eintraege.emplace_back(r.RegionsNummer, *std::max_element(lagen.begin(), lagen.end()), lagen);
    }
    lauf.ok = true;
    model.Robustheit = lauf.eintraege;
    SetzeNachweisFlag(model, NachweisArt::Robustheit);
    return lauf;
}

}  // namespace kelf::nachweise
