#include "punching/purn_berechnen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/material/bem_norm.h"
#include "design/material/material_gesetze.h"
#include "design/plate/flaebem.h"
#include "punching/purn_eingabe.h"
#include "punching/purn_ergebnistext.h"
#include "punching/purn_nachweise.h"
#include "punching/purn_norm.h"
#include "punching/purn_rundschnitt.h"
#include "punching/purn_stuetzenkopf.h"
#include "punching/purn_urteil.h"

namespace {

// Redesign areas below this count as none (cm²/m).
constexpr double kKleinsteFlaeche = 0.05;

// DIN 1045 (1988) Table 13, shear stress limits in MN/m² for B 15 … B 55.
constexpr double kTau011Gestaffelt[5] = {0.25, 0.35, 0.40, 0.50, 0.55};
constexpr double kTau011Ungestaffelt[5] = {0.35, 0.50, 0.60, 0.70, 0.80};
constexpr double kTau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};

// Minimum-moment coefficients η (x top, x bottom, y top, y bottom).
struct Eta {
    double xo, xu, yo, yu;
};

Eta MindestBeiwerte(int fall, int lage) {
    switch (fall) {
        case 0:
        case 4:
            return {0.125, 0.0, 0.125, 0.0};
        case 1:
            return {0.25, 0.0, 0.125, 0.125};
        case 2:
            return {0.125, 0.125, 0.25, 0.0};
        case 5:
            return lage <= 1 ? Eta{0.25, 0.0, 0.125, 0.125} : Eta{0.125, 0.125, 0.25, 0.0};
        default:
            return {0.5, 0.5, 0.5, 0.5};
    }
}

// How bad an outcome is: the governing load is the worst one.
int Schwere(PurnAusgang a) {
    switch (a) {
        case PurnAusgang::OhneBewehrung:
            return 0;
        case PurnAusgang::Schubbewehrung:
            return 1;
        case PurnAusgang::Duebelleisten:
            return 2;
        case PurnAusgang::AnordnungPasstNicht:
            return 3;
        case PurnAusgang::AussenschnittFehlt:
            return 4;
        case PurnAusgang::ErhoehungReichtNicht:
            return 5;
        case PurnAusgang::VerlegtReichtNicht:
            return 6;
        case PurnAusgang::GrenzeUeberschritten:
            return 7;
        case PurnAusgang::UngueltigeEingabe:
            return 8;
    }
    return 8;
}

std::string UngueltigText(std::string_view feld) {
    return "Ungültige Eingabe: " + std::string(feld);
}

}  // namespace

void MindestMomente(CPurnDaten& fall, double v) {
    const Eta e = MindestBeiwerte(fall.Fall, fall.Lage);
    const double a = std::abs(v);
    PurnWerte& w = fall.werte;
    w.msdxOben = e.xo * a;
    w.msdxUnten = e.xu * a;
    w.msdyOben = e.yo * a;
    w.msdyUnten = e.yu * a;
}

PurnStatus PurnWerkstoffe(CPurnDaten& fall, const design::MaterialQuelle& quelle, PurnMaterial& m,
                          PurnTrace* trace) {
    using namespace design;
    PurnWerte& w = fall.werte;
    auto fehler = [](std::string text) { return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, text); };
    w.AsxGegeben = (fall.Asx.GetValue() != 0.0 || fall.Asy.GetValue() != 0.0) ? 1 : 0;
    RechneDma(fall, trace);
    if (!(w.hm > 0.0) || !std::isfinite(w.hm)) return fehler(UngueltigText("hm"));
    // No reinforcement given: 0.5 % of the mean effective depth, in cm²/m.
    if (fall.Asx.GetValue() == 0.0) fall.Asx = 0.5 * w.hm;
    if (fall.Asy.GetValue() == 0.0) fall.Asy = 0.5 * w.hm;
    w.ls = 0.0;

    // The grades must lie inside the code's lists (the design library would
    // otherwise take the last entry).
    const auto betone = quelle.BetonNamen(NormListenName(fall.BemV));
    const auto staehle = quelle.StahlNamen(NormListenName(fall.BemV));
    if (fall.Btg < 0 || fall.Btg >= static_cast<int>(betone.size()) ||
        betone[static_cast<std::size_t>(fall.Btg)].empty())
        return fehler(UngueltigText("Btg"));
    if (fall.Stg < 0 || fall.Stg >= static_cast<int>(staehle.size()) ||
        staehle[static_cast<std::size_t>(fall.Stg)].empty())
        return fehler(UngueltigText("Stg"));

    m = PurnMaterial{};
    const bool din1045 = fall.BemV == purn::kDin1045;
    auto ok = [](MaterialStatus s) { return s == MaterialStatus::Ok; };
    if (!ok(HoleBetonwert(quelle, fall.BemV, fall.Btg, BETONWERT_FCK, 1.0, 0, m.fck)) ||
        !ok(HoleBetonwert(quelle, fall.BemV, fall.Btg, BETONWERT_FCD, 1.0, 0, m.fcd)) ||
        !ok(HoleBetonwert(quelle, fall.BemV, fall.Btg, BETONWERT_GAMMA, 1.0, 0, m.gammaC)))
        return fehler(UngueltigText("Btg"));
    if (fall.BemV == purn::kSia262 &&
        !ok(HoleBetonwert(quelle, fall.BemV, fall.Btg, BETONWERT_TAU_CD, 1.0, 0, m.tauCd)))
        return fehler(UngueltigText("Btg"));
    if (!ok(HoleStahlwert(quelle, fall.BemV, fall.Stg, STAHLWERT_FYD, 0, m.fyd)) ||
        !ok(HoleStahlwert(quelle, fall.BemV, fall.Stg, STAHLWERT_FYK, 0, m.fyk)))
        return fehler(UngueltigText("Stg"));
    for (double x : {m.fck, m.fcd, m.fyd, m.fyk})
        if (!std::isfinite(x) || x <= 0.0) return fehler("Materialwerte ungültig.");
    if (!din1045 && !(m.gammaC > 0.0)) return fehler("Materialwerte ungültig.");
    w.fck = m.fck;
    w.fcd = m.fcd;
    w.fyd = m.fyd;
    if (din1045) {
        if (fall.Btg > 4) return fehler(UngueltigText("Btg"));
        const auto b = static_cast<std::size_t>(fall.Btg);
        w.tau011 = (fall.Ischub != 0 ? kTau011Gestaffelt[b] : kTau011Ungestaffelt[b]) / 10.0;
        w.tau02 = kTau02[b] / 10.0;
    }
    if (fall.BemV == purn::kSia262) w.tau011 = m.tauCd;
    return {};
}

PurnStatus PurnLastVorbereiten(CPurnDaten& fall, int last, const design::MaterialQuelle& quelle,
                               design::CFLAECHENBEMESSUNG& platte, std::vector<double>& pool) {
    PurnWerte& w = fall.werte;
    PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    w.asxErf = w.asyErf = w.asxGegen = w.asyGegen = 0.0;
    w.msdxOben = w.msdxUnten = w.msdyOben = w.msdyUnten = 0.0;
    double mx = l.Mx.GetValue(), my = l.My.GetValue();
    const double mxy = l.Mxy.GetValue();
    const double v = l.Aufla.GetValue();

    bool neu = false;
    switch (fall.BemV) {
        case purn::kDin1045_1:
        case purn::kSia262:
        case purn::kEc2De:
        case purn::kEc2Fr:
        case purn::kEc2Uk:
            MindestMomente(fall, v);
            break;
        case purn::kEc2:
            neu = true;  // every load is designed for its own moments
            break;
        default:
            break;
    }
    // A moment below the minimum is raised to it on its own side (negative:
    // tension on top).
    auto mindestens = [&neu](double& m, double mTorsion, double oben, double unten) {
        const double betrag = std::abs(m) + std::abs(mTorsion);
        if (m <= 0.0 && betrag < std::abs(oben)) {
            m = -std::abs(oben);
            neu = true;
        } else if (m > 0.0 && betrag < std::abs(unten)) {
            m = std::abs(unten);
            neu = true;
        }
    };
    mindestens(mx, mxy, w.msdxOben, w.msdxUnten);
    mindestens(my, mxy, w.msdyOben, w.msdyUnten);
    const bool xOben = mx <= 0.0, yOben = my <= 0.0;
    w.Zugseite = xOben ? 'o' : 'u';
    if (!neu) return {};

    l.LfNeuBem = 1;
    const double dboeta = fall.Dboeta.GetValue(), dboksi = fall.Dboksi.GetValue();
    design::Plattenquerschnitt q;
    q.norm = fall.BemV;
    q.beton = fall.Btg;
    q.stahl = fall.Stg;
    q.dickeCm = fall.D.GetValue();
    q.achsabstandCm = {dboeta, dboeta, dboksi, dboksi};
    q.richtungGrad = {0.0, 90.0};
    const double schnitt[8] = {0.0, 0.0, 0.0, mx, my, mxy, 0.0, 0.0};
    std::array<double, 40> erg{};
    int masslf[4] = {0, 0, 0, 0};
    if (pool.size() < static_cast<std::size_t>(design::kFlaeBemArbeitsfeld) + 1)
        pool.assign(static_cast<std::size_t>(design::kFlaeBemArbeitsfeld) + 1, 0.0);
    const int st = design::FlaeBemBiegung(platte, quelle, q, schnitt, pool, erg, masslf);
    if (st != design::FLAEBEM_OK)
        return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe,
                                  std::string("Neubemessung: ") + design::FlaeBemStatusText(st));
    auto flaeche = [](double a) { return std::isfinite(a) && a >= kKleinsteFlaeche ? a : 0.0; };
    // erg: 0 bottom x, 1 top x, 2 bottom y, 3 top y.
    w.asxErf = flaeche(xOben ? erg[1] : erg[0]);
    w.asxGegen = flaeche(xOben ? erg[0] : erg[1]);
    w.asyErf = flaeche(yOben ? erg[3] : erg[2]);
    w.asyGegen = flaeche(yOben ? erg[2] : erg[3]);
    return {};
}

PurnErgebnis PurnBerechnen(CPurnDaten& fall, const design::MaterialQuelle& quelle, PurnNachweisFn nachweis,
                           PurnTrace* trace) {
    PurnErgebnis e;
    PurnWerte& w = fall.werte;
    w.ausgang = PurnAusgang::UngueltigeEingabe;
    w.grund.clear();
    w.diagnosen.clear();
    w.vEdAnU0 = false;
    w.duebelAlsSchub = false;

    auto ende = [&](PurnAusgang a) {
        w.ausgang = a;
        e.ausgang = a;
        e.iMass = w.iMass;
        e.diagnosen = w.diagnosen;
        PurnErgebnisText(fall);
        return e;
    };
    auto ungueltig = [&](std::string grund) {
        w.grund = grund;
        PurnMeldung(fall, PurnSchwere::Fehler, std::move(grund));
        return ende(PurnAusgang::UngueltigeEingabe);
    };

    if (fall.Lf <= 0) return ungueltig("Keine Lasten vorhanden.");
    if (const PurnStatus st = PruefeEingaben(fall); !st.Ok()) return ungueltig(st.meldung);
    if (fall.IbTyp < 0 || fall.IbTyp > 3) return ungueltig(UngueltigText("IbTyp"));
    if (fall.Bdur < 0 || fall.Bdur > 5) return ungueltig(UngueltigText("Bdur"));
    if (fall.Bolbild < 0) return ungueltig(UngueltigText("Bolbild"));
    if (nachweis == nullptr) nachweis = PurnNachweisFuer(fall.BemV);
    if (nachweis == nullptr) return ungueltig("Kein Durchstanznachweis für diese Bemessungsvorschrift.");

    PurnMaterial material;
    if (const PurnStatus st = PurnWerkstoffe(fall, quelle, material, trace); !st.Ok())
        return ungueltig(st.meldung);

    // The geometry once, for the pictures and the column head's verdict.
    if (const PurnUmfang u = KritRundschnitt(fall, 0.0, 0.0, true); !u.status.Ok())
        return ungueltig(u.status.meldung);
    if (!w.kopfStatus.Ok()) PurnMeldung(fall, PurnSchwere::Warnung, w.kopfStatus.meldung);

    // The area design's object and work pool live for this run only.
    const auto platte = std::make_unique<design::CFLAECHENBEMESSUNG>();
    std::vector<double> pool(static_cast<std::size_t>(design::kFlaeBemArbeitsfeld) + 1, 0.0);

    w.VEd = 0.0;
    w.vEdMax = 0.0;
    w.iMass = 0;
    auto pruefe = [&](int i) -> PurnNachweis {
        if (const PurnStatus st = PurnLastVorbereiten(fall, i, quelle, *platte, pool); !st.Ok()) {
            PurnNachweis r;
            r.meldung = st.meldung;
            return r;
        }
        const PurnLast& l = fall.Lasten[static_cast<std::size_t>(i)];
        fall.Neubem = l.LfNeuBem;
        if (fall.Neubem != 0) {
            w.asx0 = std::max(fall.Asx.GetValue(), w.asxErf);
            w.asy0 = std::max(fall.Asy.GetValue(), w.asyErf);
        } else {
            w.asx0 = fall.Asx.GetValue();
            w.asy0 = fall.Asy.GetValue();
        }
        // Nothing of the previous load may pass for this one's result.
        w.vEdAnU0 = false;
        w.u0 = w.vEd0 = w.vEd1 = 0.0;
        w.duebelAlsSchub = false;
        w.LaengsErhoeht = 0;
        w.VRdct = w.VRdmax = 0.0;
        w.vRdcFormel = w.vRdcMin = w.rhoVRdmax = w.faktorVRdct = 0.0;
        w.msx = w.msy = w.mRdx = w.mRdy = w.ry = w.bodenAbzug = 0.0;
        w.Asw = w.rhow_v = w.rhow_e = w.lw = w.sw = 0.0;
        w.nw = 0;
        w.schnitte.clear();
        w.aussen = {};
        w.nic = {};
        w.ankerD = {};
        w.einbauLaenge = 0.0;
        w.leisten = w.ankerC = w.ankerProLeisteD = 0;
        ++e.pruefungen;
        PurnNachweis r = nachweis(fall, i, material);
        // Bars a laying area lays over the point are what the slab has: a check that holds only on more
        // steel (raised, or redesigned for the load's moments) is not fulfilled on them.
        if (fall.bewehrung.quelle == PurnBewehrungsHerkunft::Quelle::Verlegebereich &&
            PurnErfuellt(r.ausgang) && PurnMehrAlsGegeben(fall))
            r.ausgang = PurnAusgang::VerlegtReichtNicht;
        return r;
    };

    int massgebend = 0;
    int schwersteStufe = -1;
    double groessteVEd = 0.0;
    PurnNachweis r;
    for (int i = 0; i < fall.Lf; ++i) {
        r = pruefe(i);
        if (r.ausgang == PurnAusgang::UngueltigeEingabe) {
            w.iMass = i;
            return ungueltig(r.meldung.empty() ? UngueltigText("Last") : r.meldung);
        }
        const int stufe = Schwere(r.ausgang);
        if (stufe > schwersteStufe || (stufe == schwersteStufe && w.VEd > groessteVEd)) {
            schwersteStufe = stufe;
            groessteVEd = w.VEd;
            massgebend = i;
        }
    }
    if (fall.Lf >= 2) {
        r = pruefe(massgebend);
        if (r.ausgang == PurnAusgang::UngueltigeEingabe)
            return ungueltig(r.meldung.empty() ? UngueltigText("Last") : r.meldung);
    }
    w.iMass = massgebend;
    return ende(r.ausgang);
}
