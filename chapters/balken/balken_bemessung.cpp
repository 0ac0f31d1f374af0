#include "chapters/balken/balken_bemessung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "chapters/ausgabe/ausgabe_text.h"
#include "chapters/balken/balken_eingabe.h"
#include "design/beam/balken_mindestbewehrung.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"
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

void Huelle(CKelfBalkenClass& b, int lf, int n) {
    const std::size_t pn = b.KnotenArray.size();
    const int ext = lf + n;
    for (std::size_t j = 0; j < pn; ++j) {
        const std::size_t e = j + static_cast<std::size_t>(ext) * pn;
        for (int c = lf + 1; c <= lf + n - 1; ++c) {
            const std::size_t i = j + static_cast<std::size_t>(c) * pn;
            auto mitKraeften = [&] {
                b.MyArray[e] = b.MyArray[i];
                b.vArray[e] = b.vArray[i];
                b.Eps1bArray[e] = b.Eps1bArray[i];
                b.Eps2bArray[e] = b.Eps2bArray[i];
            };
            if (b.AsuArray[i] >= b.AsoArray[i]) {
                if (b.AsuArray[i] >= b.AsuArray[e]) {
                    b.AsuArray[e] = b.AsuArray[i];
                    mitKraeften();
                }
                if (b.AsoArray[i] >= b.AsoArray[e]) b.AsoArray[e] = b.AsoArray[i];
            } else {
                if (b.AsoArray[i] >= b.AsoArray[e]) {
                    b.AsoArray[e] = b.AsoArray[i];
                    mitKraeften();
                }
                if (b.AsuArray[i] >= b.AsuArray[e]) b.AsuArray[e] = b.AsuArray[i];
            }
            if (b.AssArray[i] >= b.AssArray[e]) {
                b.AssArray[e] = b.AssArray[i];
                b.QArray[e] = b.QArray[i];
                b.VrdctArray[e] = b.VrdctArray[i];
                b.VrdmaxArray[e] = b.VrdmaxArray[i];
            }
            if (b.AstArray[i] >= b.AstArray[e]) {
                b.AstArray[e] = b.AstArray[i];
                b.MxArray[e] = b.MxArray[i];
            }
        }
    }
}

}  // namespace

BalkenLauf BemesseBalken(CKelfData& model, int index, const std::vector<int>& auswahl, bool torsion,
                         IBalkenRechner& rechner) {
    BalkenLauf lauf;
    if (index < 0 || static_cast<std::size_t>(index) >= model.BalkenClass.size()) return lauf;
    CKelfBalkenClass& b = model.BalkenClass[static_cast<std::size_t>(index)];
    if (const auto fehler = PruefeBalkenEingabe(b)) {
        lauf.meldung = *fehler;
        ui::MessageBox(lauf.meldung);
        return lauf;
    }
    const int bemNorm = kelf::BemNormVonModell(model.Norm);
    {
        const double bCm = b.Breite.GetValue() * 100.0, hCm = b.Hoehe.GetValue() * 100.0;
        const int u = rechner.Mindestbewehrung(bemNorm, b.BetonID, b.StahlID, bCm, hCm,
                                               hCm - b.Cu.GetValue() - kStababstandZuschlag, lauf.asMinUnten);
        const int o = rechner.Mindestbewehrung(bemNorm, b.BetonID, b.StahlID, bCm, hCm,
                                               hCm - b.Co.GetValue() - kStababstandZuschlag, lauf.asMinOben);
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
    const std::size_t pn = b.KnotenArray.size();
    const std::size_t groesse = static_cast<std::size_t>(lf + n + 2) * pn;
    for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray, &b.AsoArray, &b.AssArray, &b.AstArray,
                    &b.AsuArray, &b.VrdctArray, &b.VrdmaxArray, &b.Eps1bArray, &b.Eps2bArray})
        if (a->size() < groesse) a->resize(groesse, 0.0);
    for (auto* a : {&b.AsoArray, &b.AssArray, &b.AstArray, &b.AsuArray, &b.VrdctArray, &b.VrdmaxArray})
        std::fill(a->begin(), a->end(), 0.0);

    const bool mitExtrem = std::find(auswahl.begin(), auswahl.end(), 0) != auswahl.end();
    if (mitExtrem) {
        for (int c = lf + 1; c <= lf + n; ++c) lauf.faelle.push_back(c);
    } else {
        for (const int i : auswahl)
            if (i >= 1 && i <= n - 1 &&
                std::find(lauf.faelle.begin(), lauf.faelle.end(), lf + i) == lauf.faelle.end())
                lauf.faelle.push_back(lf + i);
    }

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
    for (std::size_t j = 0; j < pn; ++j) {
        for (const int c : lauf.faelle) {
            const std::size_t i = j + static_cast<std::size_t>(c) * pn;
            const std::array<double, 6> kraefte{0.0,          0.0, b.QArray[i], torsion ? b.MxArray[i] : 0.0,
                                                b.MyArray[i], 0.0};
            design::BalkenpunktErgebnis schub, biegung;
            if (rechner.Rechne(eingabe, kraefte, design::NACHWEIS_SCHUB, schub, trace.get()) != 0)
                ++lauf.fehler;
            const bool biegungOk =
                rechner.Rechne(eingabe, kraefte, design::NACHWEIS_BEMESSUNG, biegung, trace.get()) == 0;
            if (!biegungOk) ++lauf.fehler;
            lauf.entwuerfe += 2;
            const double aufhaengung =
                b.Ueberzug == 1 && fyd > 0.0 ? std::fabs(b.QArray[i]) / (2.0 * 0.1 * fyd) : 0.0;
            const Schubwerte s = SchubAusErgebnis(model.Norm, schub.schub);
            if (s.gueltig) {
                b.AssArray[i] = aufhaengung + s.ass;
                b.VrdctArray[i] = s.vrdct;
                b.VrdmaxArray[i] = s.vrdmax;
                b.AstArray[i] = s.ast;
            }
            const auto& r = biegung.werte;
            b.Eps1bArray[i] = r[18];
            b.Eps2bArray[i] = r[19];
            b.AsuArray[i] = BiegeBewehrung(r[6], r[7], r[10]);
            b.AsoArray[i] = BiegeBewehrung(r[10], r[11], r[6]);
            // Only a design that ran gets its minimum: a failed one stays 0 and is reported.
            if (biegungOk) {
                if (b.MyArray[i] > 0.0) b.AsuArray[i] = std::max(b.AsuArray[i], lauf.asMinUnten);
                if (b.MyArray[i] < 0.0) b.AsoArray[i] = std::max(b.AsoArray[i], lauf.asMinOben);
            }
        }
    }
    if (mitExtrem) Huelle(b, lf, n);
    // A design that failed leaves its values at 0, which must not read as "nothing needed".
    if (lauf.fehler > 0)
        ui::MessageBox(ausgabe::Formatiere(
            ausgabe::Tr("Balken Linie %d: %d Einzelbemessungen sind fehlgeschlagen; ihre Werte sind 0.",
                        "CKelfDlgBalkenBemessung"),
            {std::to_string(b.LinienNummer), std::to_string(lauf.fehler)}));
    lauf.ok = true;
    return lauf;
}

}  // namespace kelf::balken
