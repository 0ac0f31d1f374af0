#include "chapters/balken/balken_bemessung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "chapters/balken/balken_eingabe.h"
#include "common/materials/mate_handler.h"
#include "design/beam/balken_mindestbewehrung.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"
#include "evaluation/ausgabe_text.h"
#include "model/document/platten_material.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace kelf::balken {

StandardBalkenRechner::StandardBalkenRechner(const design::MaterialQuelle& material) : material_(&material) {
    objekt_.SetzeMaterialQuelle(material_);
}

int StandardBalkenRechner::Rechne(std::string_view eingabe, std::span<const double, 6> kraefte, int art,
                                  design::BalkenpunktErgebnis& out, design::Trace* trace) {
    return design::BemesseBalkenpunkt(objekt_, eingabe, kraefte, art, out, trace);
}

double StandardBalkenRechner::Fyd(int bemNorm, int stahl) {
    double fyd = 0.0;
    if (design::HoleStahlwert(*material_, bemNorm, stahl, design::STAHLWERT_FYD, 0, fyd) !=
        design::MaterialStatus::Ok)
        return 0.0;
    return fyd;
}

int StandardBalkenRechner::Mindestbewehrung(int bemNorm, int beton, int stahl, double b, double h, double d,
                                            double& as) {
    return design::BalkenMindestbewehrung(*material_, bemNorm, beton, stahl, b, h, d, as);
}

std::array<std::string, 2> StandardBalkenRechner::Baustoffe(int bemNorm, int beton, int stahl) {
    const design::Materialnamen namen = design::HoleMaterialnamen(*material_, bemNorm);
    std::array<std::string, 2> r;
    if (beton >= 0 && static_cast<std::size_t>(beton) < namen.betone.size())
        r[0] = namen.betone[static_cast<std::size_t>(beton)];
    if (stahl >= 0 && static_cast<std::size_t>(stahl) < namen.staehle.size())
        r[1] = namen.staehle[static_cast<std::size_t>(stahl)];
    return r;
}

double BiegeBewehrung(double f, double a, double anderes, double u) {
    const bool abweichend = std::fabs(a - f * u) > 0.01;
    const bool verschieden = std::fabs(f - anderes) >= 0.01;
    if (f > 1.0) return abweichend && verschieden ? f * u : a;
    if (f <= 0.00001) return 0.0;
    if (abweichend) return verschieden ? f * u : f * a;
    return a;
}

namespace {

struct Dateien {
    os::PrivateTempFolder ordner{"kelf-balken"};
    std::filesystem::path eingabe() const { return ordner.path() / "RupaInput.dat"; }
    std::filesystem::path trace() const { return ordner.path() / "testbem.dru"; }
};

bool SchreibeDatei(const std::filesystem::path& pfad, const std::string& text) {
    std::ofstream out(pfad, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string LeseDatei(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shear results by code: stirrups, the two resistances and the torsion stirrups.
struct Schubwerte {
    double ass = 0.0, vrdct = 0.0, vrdmax = 0.0, ast = 0.0;
    bool gueltig = false;
};
Schubwerte SchubAusErgebnis(int modellNorm, const std::array<double, 30>& r) {
    Schubwerte s;
    switch (modellNorm) {
        case 0:
        case 1:
        case 10:
        case 11:
        case 12:
            s = {r[4], r[5], r[7], r[19], true};
            break;
        case 2:
            s = {r[3], r[5], r[1], r[11], true};
            break;
        default:
            break;
    }
    return s;
}

// One designed set of forces of one point.
struct Punktentwurf {
    double qz = 0.0, mx = 0.0, my = 0.0, v = 0.0;
    double asu = 0.0, aso = 0.0, ass = 0.0, ast = 0.0, vrdct = 0.0, vrdmax = 0.0, eps1 = 0.0, eps2 = 0.0;
    bool fehlgeschlagen = false;  // the bending or the shear design of these forces failed
};

void Speichere(CKelfBalkenErgebnis& b, std::size_t i, const Punktentwurf& e, bool schubGueltig) {
    if (schubGueltig) {
        b.AssArray[i] = e.ass;
        b.VrdctArray[i] = e.vrdct;
        b.VrdmaxArray[i] = e.vrdmax;
        b.AstArray[i] = e.ast;
    }
    b.Eps1bArray[i] = e.eps1;
    b.Eps2bArray[i] = e.eps2;
    b.AsuArray[i] = e.asu;
    b.AsoArray[i] = e.aso;
}

// Takes one design into the envelope slot i: each face's area, the stirrups and the torsion
// stirrups are the largest of any design; My (with its strains and deflection), Qz (with the
// resistances it was checked against) and Mx are those of largest magnitude. So no column of the
// envelope is below the same column of any design it covers, whichever force governs which column.
void NimmInHuelle(CKelfBalkenErgebnis& b, std::size_t i, const Punktentwurf& e, bool erster) {
    b.AsuArray[i] = erster ? e.asu : std::max(b.AsuArray[i], e.asu);
    b.AsoArray[i] = erster ? e.aso : std::max(b.AsoArray[i], e.aso);
    b.AssArray[i] = erster ? e.ass : std::max(b.AssArray[i], e.ass);
    b.AstArray[i] = erster ? e.ast : std::max(b.AstArray[i], e.ast);
    if (erster || std::fabs(e.my) > std::fabs(b.MyArray[i])) {
        b.MyArray[i] = e.my;
        b.vArray[i] = e.v;
        b.Eps1bArray[i] = e.eps1;
        b.Eps2bArray[i] = e.eps2;
    }
    if (erster || std::fabs(e.qz) > std::fabs(b.QArray[i])) {
        b.QArray[i] = e.qz;
        b.VrdctArray[i] = e.vrdct;
        b.VrdmaxArray[i] = e.vrdmax;
    }
    if (erster || std::fabs(e.mx) > std::fabs(b.MxArray[i])) b.MxArray[i] = e.mx;
}

// Load-case type from the actions: 0 permanent, 1 additive, other alternative; a load case of no
// action counts as additive, so it acts only where it is unfavourable.
int LastfallTyp(const CKelfData& model, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return i < model.Lastfaelle.size() ? model.Lastfaelle[i].Typ : 1;
}

// The characteristic states of one point that the load cases can produce together: for each of
// My, Qz (and Mx with torsion) and each sign, the permanent load cases in full, every additive load
// case that pushes the value that way and the one alternative load case that pushes it furthest.
std::vector<Punktentwurf> Lastfallzustaende(const CKelfData& model, const CKelfBalkenErgebnis& b,
                                            std::size_t pn, std::size_t j, int lf, bool torsion) {
    auto kraefte = [&](int L) {
        const std::size_t i = j + static_cast<std::size_t>(L) * pn;
        return std::array<double, 4>{b.QArray[i], b.MxArray[i], b.MyArray[i], b.vArray[i]};
    };
    std::vector<Punktentwurf> zustaende;
    for (const int groesse : {2, 0, 1}) {  // My, Qz, Mx
        if (groesse == 1 && !torsion) continue;
        for (const double vorzeichen : {1.0, -1.0}) {
            std::array<double, 4> summe{};
            int alternative = -1;
            double weitesteAlternative = 0.0;
            for (int L = 0; L < lf; ++L) {
                const auto f = kraefte(L);
                const double wirkung = vorzeichen * f[static_cast<std::size_t>(groesse)];
                const int typ = LastfallTyp(model, L);
                if (typ == 0 || (typ == 1 && wirkung > 0.0)) {
                    for (std::size_t c = 0; c < 4; ++c) summe[c] += f[c];
                } else if (typ != 1 && wirkung > weitesteAlternative) {
                    alternative = L;
                    weitesteAlternative = wirkung;
                }
            }
            if (alternative >= 0) {
                const auto f = kraefte(alternative);
                for (std::size_t c = 0; c < 4; ++c) summe[c] += f[c];
            }
            Punktentwurf z;
            z.qz = summe[0], z.mx = summe[1], z.my = summe[2], z.v = summe[3];
            zustaende.push_back(z);
        }
    }
    return zustaende;
}

}  // namespace

std::vector<int> Bemessungskollektive(const CKelfData& model) {
    std::vector<int> k;
    // With results, only the combinations they hold a slot for.
    const int n = model.Ergebnis.HasData()
                      ? std::min(model.Ergebnis.GetCombinationCount(), model.AnzahlKollektive())
                      : model.AnzahlKollektive();
    for (int i = 1; i < n; ++i)
        if (model.Kollektive[static_cast<std::size_t>(i)].Typ <= 2) k.push_back(i);
    return k;
}

bool ExtremumAusLastfaellen(const CKelfData& model) {
    return Bemessungskollektive(model).empty();
}

namespace {}  // namespace

BalkenLauf BemesseBalken(CKelfData& model, int index, const std::vector<int>& auswahl, bool torsion,
                         IBalkenRechner& rechner) {
    BalkenLauf lauf;
    if (index < 0 || static_cast<std::size_t>(index) >= model.BalkenErgebnisse.size()) return lauf;
    CKelfBalkenErgebnis& b = model.BalkenErgebnisse[static_cast<std::size_t>(index)];
    if (const auto fehler = PruefeBalkenEingabe(b)) {
        lauf.meldung = *fehler;
        ui::MessageBox(lauf.meldung);
        return lauf;
    }
    // A grade that is no position in the code's lists would be designed in another grade of the list.
    if (const std::vector<std::string> unbekannt = kelf::UnbekannteGueten(
            model, theMateHandler(), b.BetonID, b.StahlID, "Balken Linie " + std::to_string(b.LinienNummer));
        !unbekannt.empty()) {
        lauf.meldung = kelf::UnbekannteGuetenText(unbekannt);
        ui::MessageBox(lauf.meldung);
        return lauf;
    }
    const int bemNorm = kelf::BemNormVonModell(model.Norm);
    {
        const double bCm = b.Breite.GetValue() * 100.0, hCm = b.Hoehe.GetValue() * 100.0;
        const int u = rechner.Mindestbewehrung(bemNorm, b.BetonID, b.StahlID, bCm, hCm,
                                               StatischeHoehe(b, true), lauf.asMinUnten);
        const int o = rechner.Mindestbewehrung(bemNorm, b.BetonID, b.StahlID, bCm, hCm,
                                               StatischeHoehe(b, false), lauf.asMinOben);
        // A design without its code's minimum would read as complete; refuse it instead.
        if (u != design::BALKEN_MIN_OK || o != design::BALKEN_MIN_OK) {
            lauf.meldung = ausgabe::Formatiere(
                ausgabe::Tr("Balken Linie %d: die Mindestbewehrung kann für diese Norm und diese Baustoffe "
                            "nicht ermittelt werden. Die Bemessung wird nicht durchgeführt.",
                            "CKelfDlgBalkenBemessung"),
                {std::to_string(b.LinienNummer)});
            lauf.asMinUnten = lauf.asMinOben = 0.0;
            ui::MessageBox(lauf.meldung);
            return lauf;
        }
        lauf.baustoffe = rechner.Baustoffe(bemNorm, b.BetonID, b.StahlID);
    }
    const int lf = model.Ergebnis.GetLoadCaseCount();
    const int n = model.Ergebnis.GetCombinationCount();
    const std::size_t pn = model.BalkenKnotenAn(b.LinienNummer).KnotenArray.size();
    const std::size_t groesse = static_cast<std::size_t>(lf + n + 2) * pn;
    for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray, &b.AsoArray, &b.AssArray, &b.AstArray,
                    &b.AsuArray, &b.VrdctArray, &b.VrdmaxArray, &b.Eps1bArray, &b.Eps2bArray})
        if (a->size() < groesse) a->resize(groesse, 0.0);
    for (auto* a : {&b.AsoArray, &b.AssArray, &b.AstArray, &b.AsuArray, &b.VrdctArray, &b.VrdmaxArray})
        std::fill(a->begin(), a->end(), 0.0);

    const bool mitExtrem = std::find(auswahl.begin(), auswahl.end(), 0) != auswahl.end();
    const std::vector<int> kollektive = Bemessungskollektive(model);
    const bool ausLastfaellen = mitExtrem && kollektive.empty();
    if (mitExtrem)
        for (const int k : kollektive) lauf.faelle.push_back(lf + k);
    for (const int i : auswahl)
        if (i >= 1 && i <= n - 1 &&
            std::find(lauf.faelle.begin(), lauf.faelle.end(), lf + i) == lauf.faelle.end())
            lauf.faelle.push_back(lf + i);

    Dateien dateien;
    if (!dateien.ordner.valid() || !SchreibeDatei(dateien.eingabe(), BalkenEingabeText(b, model.Norm))) {
        lauf.meldung =
            "Die Austauschdatei der Balkenbemessung kann nicht geschrieben werden: " + dateien.ordner.error();
        ui::MessageBox(lauf.meldung);
        return lauf;
    }
    const std::string eingabe = LeseDatei(dateien.eingabe());
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceDatei(
        std::fopen(dateien.trace().string().c_str(), "w+"), &std::fclose);
    std::unique_ptr<design::DateiTrace> trace;
    if (traceDatei) trace = std::make_unique<design::DateiTrace>(traceDatei.get());

    const double fyd = b.Ueberzug == 1 ? rechner.Fyd(bemNorm, b.StahlID) : 0.0;
    lauf.fydAufhaengung = fyd > 0.0 ? fyd : 0.0;
    // Designs one set of forces; false when its shear results are not of a known code.
    auto entwirf = [&](Punktentwurf& e) {
        const std::array<double, 6> kraefte{0.0, 0.0, e.qz, torsion ? e.mx : 0.0, e.my, 0.0};
        design::BalkenpunktErgebnis schub, biegung;
        const bool schubOk =
            rechner.Rechne(eingabe, kraefte, design::NACHWEIS_SCHUB, schub, trace.get()) == 0;
        if (!schubOk) ++lauf.fehler;
        const bool biegungOk =
            rechner.Rechne(eingabe, kraefte, design::NACHWEIS_BEMESSUNG, biegung, trace.get()) == 0;
        if (!biegungOk) ++lauf.fehler;
        e.fehlgeschlagen = !schubOk || !biegungOk;
        lauf.entwuerfe += 2;
        // The stirrups per metre alone: the upstand's suspension is an area at the point, which the
        // piece prints beside them (a sum of cm²/m and cm² is neither).
        const Schubwerte s = SchubAusErgebnis(model.Norm, schub.schub);
        if (s.gueltig) {
            e.ass = s.ass;
            e.vrdct = s.vrdct;
            e.vrdmax = s.vrdmax;
            e.ast = s.ast;
        }
        const auto& r = biegung.werte;
        e.eps1 = r[18];
        e.eps2 = r[19];
        e.asu = BiegeBewehrung(r[6], r[7], r[10]);
        e.aso = BiegeBewehrung(r[10], r[11], r[6]);
        // Only a design that ran gets its minimum: a failed one stays 0 and is reported.
        if (biegungOk) {
            if (e.my > 0.0) e.asu = std::max(e.asu, lauf.asMinUnten);
            if (e.my < 0.0) e.aso = std::max(e.aso, lauf.asMinOben);
        }
        return s.gueltig;
    };
    const std::size_t ext = static_cast<std::size_t>(lf + n);
    for (std::size_t j = 0; j < pn; ++j) {
        const std::size_t e = j + ext * pn;
        bool ersterInHuelle = true;
        bool huelleFehlgeschlagen = false;
        for (const int c : lauf.faelle) {
            const std::size_t i = j + static_cast<std::size_t>(c) * pn;
            Punktentwurf p;
            p.qz = b.QArray[i], p.mx = b.MxArray[i], p.my = b.MyArray[i], p.v = b.vArray[i];
            const bool schubGueltig = entwirf(p);
            Speichere(b, i, p, schubGueltig);
            if (p.fehlgeschlagen) lauf.fehlgeschlagen.push_back(i);
            // The envelope is that of the design situations the engineer signs: the ultimate-limit-
            // state combinations, never a serviceability one.
            if (mitExtrem && std::find(kollektive.begin(), kollektive.end(), c - lf) != kollektive.end()) {
                NimmInHuelle(b, e, p, ersterInHuelle);
                ersterInHuelle = false;
                huelleFehlgeschlagen = huelleFehlgeschlagen || p.fehlgeschlagen;
            }
        }
        // Without such combinations the extreme is the envelope of what the load cases can do
        // together, unfactored; the report's heading says so.
        if (ausLastfaellen) {
            for (Punktentwurf& z : Lastfallzustaende(model, b, pn, j, lf, torsion)) {
                entwirf(z);
                NimmInHuelle(b, e, z, ersterInHuelle);
                ersterInHuelle = false;
                huelleFehlgeschlagen = huelleFehlgeschlagen || z.fehlgeschlagen;
            }
        }
        // An envelope over a failed design holds no design of that point either.
        if (huelleFehlgeschlagen) lauf.fehlgeschlagen.push_back(e);
        if (mitExtrem && ersterInHuelle)
            for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray, &b.Eps1bArray, &b.Eps2bArray})
                (*a)[e] = 0.0;
    }
    // A design that failed leaves its values at 0, which must not read as "nothing needed".
    if (lauf.fehler > 0)
        ui::MessageBox(ausgabe::Formatiere(
            ausgabe::Tr("Balken Linie %d: %d Einzelbemessungen sind fehlgeschlagen; ihre Werte sind 0.",
                        "CKelfDlgBalkenBemessung"),
            {std::to_string(b.LinienNummer), std::to_string(lauf.fehler)}));
    lauf.ok = true;
    return lauf;
}

double Aufhaengebewehrung(double qz, double fyd) {
    return fyd > 0.0 ? std::fabs(qz) / (2.0 * 0.1 * fyd) : 0.0;
}

}  // namespace kelf::balken
