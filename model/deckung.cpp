/*
 * Compares the stored axis distances of the plates with the least ones that cover and bar
 * diameters demand, and words the shortfalls. PruefeDeckung takes the laid bars from
 * VerlegteStaebe, asks NennDeckungVon for the cover that goes with each bar and collects one
 * finding per short layer. BefundText and AchsabstandsFehler turn findings into text, the latter
 * for outer layers alone. AchsabstandsFehlerDerStaebe repeats the comparison with a single laying
 * area and drops the findings for layers that area chose no bar for. The four-element arrays share
 * the order bottom u, bottom v, top u, top v, which ties diameters to axis distances.
 */
#include "model/deckung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "design/material/material_gesetze.h"
#include "model/achsabstand_vorgabe.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_list.h"
#include "model/kelf_verlegebereich.h"

namespace kelf::nachweise {
namespace {

constexpr double kStabOhneVerlegung = kStabOhneVerlegungMm;  // where no laying area gives the bar

// The largest bar laid in each layer (bottom u, bottom v, top u, top v) by the laying areas whose
// middle lies on the plate; 0 where none lays one.
std::array<double, 4> VerlegteStaebe(const CKelfEingabe& m, const CKelfList<CKelfVerlegebereich>* bereiche,
                                     const CKelfRegion& platte, const design::MaterialQuelle* material) {
    // A layer left at 0, also by the early returns, makes PruefeDeckung take its default bar. An
    // area reaching over two plates counts where its middle lies: StartX 2 with DeltaX 6 is tested
    // at x = 5.
    std::array<double, 4> phi{};
    if (material == nullptr || bereiche == nullptr) return phi;
    const Umriss umriss = UmrissVon(m, platte);
    if (!umriss.Gueltig()) return phi;
    for (const CKelfVerlegebereich& b : *bereiche) {
        if (!umriss.Innen({b.StartX + 0.5 * b.DeltaX, b.StartY + 0.5 * b.DeltaY})) continue;
        // A welded mesh keeps a mesh index where bars keep a diameter.
        if (b.Typ == 1) continue;
        const std::array<int, 4> index = {b.asu_idDurch_u, b.asu_idDurch_v, b.aso_idDurch_u, b.aso_idDurch_v};
        for (std::size_t l = 0; l < 4; ++l)
            phi[l] = std::max(phi[l], design::HoleStabdurchmesser(*material, index[l], false));
    }
    return phi;
}

// std::to_chars ignores the locale, so the decimal sign is a point everywhere: 2.5 with two places
// becomes "2.50".
std::string Fest(double v, int stellen) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, stellen);
    return std::string(buf, r.ptr);
}

}  // namespace

DeckungsPruefung PruefeDeckung(const CKelfEingabe& m, const CKelfList<CKelfVerlegebereich>* bereiche,
                               const design::MaterialQuelle* material) {
    DeckungsPruefung p;
    p.mitKlassen = KlassenAngegeben(m.ExpositionsKlassen);
    // Without classes the list of findings is empty too, so callers must read mitKlassen to tell
    // "not compared" from "nothing short".
    if (!p.mitKlassen) return p;
    // A bar of 0 mm yields the cover reported for the classes alone; the comparison below asks
    // again with the real diameters.
    const NennDeckung klassen = NennDeckungVon(m.ExpositionsKlassen, m.Norm, 0.0, 0.0);
    p.cnomMm = klassen.cnomMm;
    p.bs8500 = klassen.bs8500;
    p.en1992 = klassen.en1992;
    p.cminDurMm = klassen.cminDurMm;
    p.deltaCMm = klassen.deltaCMm;
    const auto cnom = [&](double phi) {
        return NennDeckungVon(m.ExpositionsKlassen, m.Norm, phi, 0.0).cnomMm;
    };
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch()) continue;
        const std::array<double, 4> verlegt = VerlegteStaebe(m, bereiche, r, material);
        const std::array<double, 4> achse = {r.RegionCux, r.RegionCuy, r.RegionCox, r.RegionCoy};
        for (const bool oben : {false, true}) {
            const std::size_t u = oben ? 2 : 0, v = u + 1;
            const double phiU = verlegt[u] > 0.0 ? verlegt[u] : kStabOhneVerlegung;
            const double phiV = verlegt[v] > 0.0 ? verlegt[v] : kStabOhneVerlegung;
            // The layer nearer the face is the outer one; equal distances put v inside.
            const bool vInnen = achse[v] >= achse[u];
            const std::size_t aussen = vInnen ? u : v, innen = vInnen ? v : u;
            const double phiAussen = vInnen ? phiU : phiV, phiInnen = vInnen ? phiV : phiU;
            const double cnomAussen = cnom(phiAussen), cnomInnen = cnom(phiInnen);
            // Dividing by 10 turns millimetres into the centimetres of the stored distances. With
            // cnom 35 and 10 mm bars in both layers, the outer axis needs (35 + 5) / 10 = 4.0 cm
            // and the inner one (35 + 10 + 5) / 10 = 5.0 cm.
            const double minAussen = (cnomAussen + 0.5 * phiAussen) / 10.0;
            const double minInnen = (cnomInnen + phiAussen + 0.5 * phiInnen) / 10.0;
            // Axis distances are entered to the millimetre: a rounding of the float they are kept
            // in is no shortfall.
            constexpr double kToleranz = 1e-4;
            if (achse[aussen] < minAussen - kToleranz)
                p.befunde.push_back({r.RegionsNummer, oben, aussen == u ? 'u' : 'v', false, achse[aussen],
                                     minAussen, phiAussen, 0.0, cnomAussen});
            if (achse[innen] < minInnen - kToleranz)
                p.befunde.push_back({r.RegionsNummer, oben, innen == u ? 'u' : 'v', true, achse[innen],
                                     minInnen, phiInnen, phiAussen, cnomInnen});
        }
    }
    return p;
}

std::string BefundText(const DeckungsBefund& b) {
    std::string t = "Platte " + std::to_string(b.platte) + ", " + (b.oben ? "oben " : "unten ") + b.richtung +
                    ": " + Fest(b.achsabstand, 2) + " cm < " + Fest(b.mindestens, 2) + " cm = cnom " +
                    Fest(b.cnomMm, 0) + " mm";
    // Shown for an inner layer alone, so that the printed sum adds up to the least distance: 5.00
    // cm = cnom 35 mm + ø 10 mm (äußere Lage) + ø 10 mm / 2.
    if (b.innen) t += " + ø " + Fest(b.aussenStabMm, 0) + " mm (äußere Lage)";
    t += " + ø " + Fest(b.stabMm, 0) + " mm / 2";
    return t;
}

std::vector<std::string> AchsabstandsFehler(const DeckungsPruefung& p) {
    std::vector<std::string> fehler;
    for (const DeckungsBefund& b : p.befunde) {
        if (!IstAchsabstandsFehler(b)) continue;
        // The field as the plate dialog and the document name it.
        const std::string lage = std::string(b.oben ? "oben " : "unten ") + b.richtung;
        const std::string kurz = std::string(b.oben ? "d2" : "d1") + b.richtung;
        const std::string attribut =
            std::string(b.oben ? "RegionCo" : "RegionCu") + (b.richtung == 'u' ? 'x' : 'y');
        fehler.push_back("Platte " + std::to_string(b.platte) + " Achsabstand " + lage + " " + kurz + " (" +
                         attribut + "): " + Fest(b.achsabstand, 2) + " cm ist kleiner als " +
                         Fest(b.mindestens, 2) + " cm = cnom " + Fest(b.cnomMm, 0) + " mm + ø " +
                         Fest(b.stabMm, 0) + " mm / 2 der Expositionsklassen");
    }
    return fehler;
}

std::vector<std::string> AchsabstandsFehlerDerStaebe(const CKelfEingabe& m,
                                                     const CKelfVerlegebereich& bereich,
                                                     const design::MaterialQuelle& material) {
    CKelfList<CKelfVerlegebereich> allein;
    allein.AddTail(bereich);
    DeckungsPruefung p = PruefeDeckung(m, &allein, &material);
    // A layer without a bar of this area takes the bar of no laying area: that finding is the plate's.
    const auto gewaehlt = [&](const DeckungsBefund& b) {
        const int index = b.oben ? (b.richtung == 'u' ? bereich.aso_idDurch_u : bereich.aso_idDurch_v)
                                 : (b.richtung == 'u' ? bereich.asu_idDurch_u : bereich.asu_idDurch_v);
        return design::HoleStabdurchmesser(material, index, false) > 0.0;
    };
    // Mesh areas lose all findings, because VerlegteStaebe skips them and the comparison ran with
    // the default bar instead of theirs. Filtering has to precede the wording, as the texts no
    // longer carry layer or direction as values.
    std::erase_if(p.befunde, [&](const DeckungsBefund& b) { return bereich.Typ == 1 || !gewaehlt(b); });
    return AchsabstandsFehler(p);
}

}  // namespace kelf::nachweise
