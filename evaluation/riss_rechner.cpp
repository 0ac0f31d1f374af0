#include "evaluation/riss_rechner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/crack/riss.h"
#include "design/crack/rissbreite.h"
#include "design/material/bem_norm.h"
#include "design/material/material_gesetze.h"
#include "design/plate/flaebem.h"
#include "design/plate/normalmomente.h"
#include "evaluation/nachweis_urteile.h"
#include "model/kelf_region.h"
#include "model/kelf_verlegebereich.h"

namespace kelf::nachweise {

namespace {

struct Stab {
    int index = 0;           // into the bar list, 0 when none is chosen
    double phi = 0.0;        // mm, 0 when none is chosen
    double abstand = 0.0;    // mm, 0 when none is chosen
    bool unbekannt = false;  // chosen, but not in the bar list
};

// The index is a place in the material's bar list, the list the reinforcement
// dialog offers; the bar's name is its diameter in mm.
Stab GewaehlterStab(const design::MaterialQuelle& material, int index, int abstand) {
    Stab s;
    if (index < 0 || abstand <= 0) return s;
    s.phi = design::HoleStabdurchmesser(material, index, false);
    if (s.phi <= 0.0) {
        s.phi = 0.0;
        s.unbekannt = true;
        return s;
    }
    s.index = index;
    s.abstand = abstand;
    return s;
}

}  // namespace

BibliotheksRissRechner::BibliotheksRissRechner(const design::MaterialQuelle& material)
    : material_(material),
      platte_(std::make_unique<design::CFLAECHENBEMESSUNG>()),
      pool_(design::kFlaeBemArbeitsfeld + 1, 0.0) {}

bool BibliotheksRissRechner::Rechne(const RissEingabe& e, std::array<RissSeite, 2>& seiten) {
    seiten = {};
    if (e.platte == nullptr || e.bereich == nullptr) return false;
    const CKelfRegion& p = *e.platte;
    const CKelfVerlegebereich& b = *e.bereich;
    // A welded mesh (type 1) keeps a mesh index and an orientation where bars keep a diameter and
    // a spacing; read as bars they would give a wrong area.
    if (b.Typ == 1) return false;
    const int norm = e.bemNorm;
    const bool sia = norm == design::NORM_SIA262;
    const int iwk = e.rissklasse - 1;

    // Groups 2·face + direction: bottom u, bottom v, top u, top v.
    const std::array<Stab, 4> staebe = {GewaehlterStab(material_, b.asu_idDurch_u, b.asu_abst_u),
                                        GewaehlterStab(material_, b.asu_idDurch_v, b.asu_abst_v),
                                        GewaehlterStab(material_, b.aso_idDurch_u, b.aso_abst_u),
                                        GewaehlterStab(material_, b.aso_idDurch_v, b.aso_abst_v)};
    for (const Stab& st : staebe)
        if (st.unbekannt) return false;
    const std::array<double, 4> achse = {p.RegionCux, p.RegionCuy, p.RegionCox, p.RegionCoy};
    const double alpha[2] = {p.Winkel_xu, p.Winkel_xv};

    design::Normalmomente nm;
    if (design::NormalmomentBemessung(e.mxx, e.myy, e.mxy, alpha, nm) != design::NORMALMOMENT_OK)
        return false;

    // The code's tables: the slab design's minimum reinforcement with the chosen bars (layers in
    // the order u bottom, u top, v bottom, v top; spacings in cm).
    const std::array<std::size_t, 4> gruppe = {0, 2, 1, 3};
    design::Plattenquerschnitt q;
    q.norm = norm;
    q.beton = p.RegionBetonID;
    q.stahl = p.RegionStahlID;
    q.dickeCm = p.RegionDicke;
    q.richtungGrad = {alpha[0], alpha[1]};
    q.risswahl = e.rissklasse;
    for (std::size_t i = 0; i < 4; ++i) {
        q.achsabstandCm[i] = achse[gruppe[i]];
        q.stabNr[i] = staebe[gruppe[i]].index;
        q.stababstandCm[i] = staebe[gruppe[i]].abstand * 0.1;
    }
    const double schnitt[8] = {0.0, 0.0, 0.0, e.mxx, e.myy, e.mxy, 0.0, 0.0};
    std::array<double, 40> erg{};
    std::fill(pool_.begin(), pool_.end(), 0.0);
    const int status = design::FlaeBemMindestbewehrung(*platte_, material_, q, schnitt, pool_, erg);
    if (status < 0) return false;
    for (const double v : erg)
        if (!std::isfinite(v)) return false;

    double fctm = 0.0;
    design::BetonGesetz beton;
    design::StahlGesetz stahl;
    if (!sia) {
        if (design::HoleBetonwert(material_, norm, p.RegionBetonID, design::BETONWERT_FCTM, 1.0, 0, fctm) !=
                design::MaterialStatus::Ok ||
            design::HoleBetondaten(material_, norm, 0, p.RegionBetonID, 1.0, 0, beton) !=
                design::MaterialStatus::Ok ||
            design::HoleStahldaten(material_, norm, p.RegionStahlID, 1.0, 0, stahl) !=
                design::MaterialStatus::Ok)
            return false;
    }
    const design::RissbreitenFormel formel =
        (norm == design::NORM_DIN1045_1 || norm == design::NORM_EC2_NA_DE) ? design::RissbreitenFormel::Din
                                                                           : design::RissbreitenFormel::Ec2;

    for (std::size_t s = 0; s < 2; ++s) {
        RissSeite& seite = seiten[s];
        seite.art = 3;
        for (std::size_t r = 0; r < 2; ++r) {
            const std::size_t j = 2 * s + r;
            RissRichtung& rr = seite.richtung[r];
            rr.moment = s == 0 ? nm.unten[r] : -nm.oben[r];
            const bool zug = rr.moment > 1e-6;
            const std::size_t basis = r == 0 ? 0 : 20;
            if (zug) {
                rr.asRiss = erg[basis + s];
                rr.stahl2 = erg[basis + 2 + s];
                rr.stahl1 = erg[basis + 4 + s];
            }
            const Stab& st = staebe[j];
            // mm² per bar over the spacing in mm, in cm²/m.
            const double vorhanden = VerlegteFlaeche(st.phi, st.abstand).value_or(0.0);
            rr.asVorh = vorhanden;
            if (sia) {
                rr.wk = zug ? rr.asRiss : 0.0;
                rr.wkZul = vorhanden;
                if (zug && status == design::FLAEBEM_RISS_NICHT_ERFUELLT) return false;
                continue;
            }
            design::RissbreitenEingabe w;
            w.formel = formel;
            w.h = p.RegionDicke;
            w.d1 = achse[j];
            w.phi = st.phi;
            w.s = st.abstand;
            w.M = rr.moment;
            w.fctEff = fctm;
            w.Ecm = beton.E;
            w.Es = stahl.E;
            const design::Rissbreite breite = design::RechneRissbreite(w);
            if (breite.status == design::RissbreitenStatus::UngueltigeEingabe) return false;
            rr.wk = breite.wk;
            rr.wkZul = design::ZulaessigeRissbreite(iwk);
        }
    }
    return true;
}

}  // namespace kelf::nachweise
