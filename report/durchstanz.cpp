// The punching points of the report: each selected point is calculated on a
// working copy of its record and written as a piece of its own into the run's
// private folder before the report's document is begun (the RTF writer holds
// one document at a time); the chapter inserts the pieces in code order.

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"
#include "punching/modell/durchstanz_lage.h"
#include "punching/modell/durchstanz_norm.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/modell/durchstanz_urteile.h"
#include "punching/modell/laengsbewehrung_band.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_bericht.h"
#include "punching/purn_urteil.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;

void Crtf_Ausgabe::DurchstanzStuecke() {
    CKelfData& m = *m_pKelfData;
    std::vector<int> punkte;
    for (const std::int32_t code : SortiereCodes(m.AusgabeCodes)) {
        const CodeBedeutung b = Dekodiere(code);
        if (b.art == CodeArt::Durchstanzpunkt && b.index >= 0 &&
            static_cast<std::size_t>(b.index) < m.PurnDaten.size())
            punkte.push_back(b.index);
    }
    // A point left out of the selection is not printed, but its verdict is the slab's as `kelf punch`
    // and `kelf checks` give it: the first page names a failing column whatever the selection holds.
    if (m.HatErgebnisse() && punkte.size() < m.PurnDaten.size()) {
        CMateHandler datenbank(true);
        datenbank.melde = m.m_melde;
        const CMateQuelle material(datenbank);
        const std::vector<durchstanz::DurchstanzUrteil> urteile = durchstanz::DurchstanzUrteile(m, material);
        for (std::size_t i = 0; i < urteile.size(); ++i) {
            if (std::find(punkte.begin(), punkte.end(), static_cast<int>(i)) != punkte.end()) continue;
            if (!urteile[i].nichtErfuellt.empty())
                m_purnNichtErfuellt[static_cast<int>(i)] =
                    urteile[i].nichtErfuellt + Tr(" (nicht zur Ausgabe gewählt)");
            else if (!urteile[i].bedingung.empty())
                m_purnBedingt[static_cast<int>(i)] =
                    urteile[i].bedingung + Tr(" (nicht zur Ausgabe gewählt)");
            else if (!urteile[i].geprueft)
                m_purnNichtGeprueft.push_back(urteile[i].nichtGeprueft + Tr(" (nicht zur Ausgabe gewählt)"));
        }
    }
    if (punkte.empty()) return;
    Fortschritt(punkte.size() == 1 ? Tr("1 Durchstanzpunkt wird nachgewiesen")
                                   : MitZahl(Tr("%d Durchstanzpunkte werden nachgewiesen"),
                                             static_cast<int>(punkte.size())));
    const auto ordner = SeitenDatei("durchstanz");
    if (!ordner) return;

    CMateHandler datenbank(true);
    datenbank.melde = m.m_melde;
    const CMateQuelle material(datenbank);
    const PurnDruckKopf kopf = PurnDruckKopfAus(m_doc);
    for (const int i : punkte) {
        const auto* fall = dynamic_cast<const CPurnDaten*>(m.PurnDaten[static_cast<std::size_t>(i)].get());
        if (fall == nullptr) continue;
        if (std::string grund = durchstanz::LageAusserhalbDerPlatte(m, *fall); !grund.empty()) {
            m_purnAbgelehnt[i] = std::move(grund);
            continue;
        }
        if (std::string grund = durchstanz::TypPasstNichtZurLage(m, *fall); !grund.empty()) {
            m_purnAbgelehnt[i] = std::move(grund);
            continue;
        }
        if (!m.HatErgebnisse() && durchstanz::LastenAusErgebnissen(*fall)) {
            m_purnAbgelehnt[i] = durchstanz::OhneErgebnisseText(*fall);
            continue;
        }
        // The calculation and the piece work on a copy; the model's record stays as read.
        CPurnDaten arbeit;
        arbeit.Reset();
        arbeit.Copy(*fall);
        // The piece heads the point with the code it is checked under, the slab's.
        if (std::string andereNorm = durchstanz::NormDerPlatteSetzen(m, arbeit); !andereNorm.empty())
            m_purnNormHinweis[i] = std::move(andereNorm);
        if (m.HatErgebnisse()) {
            // The piece says whether its reinforcement is the results' requirement over the band, a laying
            // area's bars or the one given, and which combination the extremum load came from.
            durchstanz::LaengsbewehrungFuerNachweis(m, arbeit);
            const int k = durchstanz::ExtremalKollektiv(m, arbeit);
            for (int j = 0; j < arbeit.Lf && j < CPurnDaten::kMaxLasten && k >= 1; ++j) {
                std::string& text = arbeit.Lasten[static_cast<std::size_t>(j)].LastText;
                if (text != "Extremal") continue;
                text = MitZahl("Extremal: LK %d", k);
                if (static_cast<std::size_t>(k) < m.Kollektive.size() &&
                    !m.Kollektive[static_cast<std::size_t>(k)].Name.empty())
                    text += " " + m.Kollektive[static_cast<std::size_t>(k)].Name;
            }
        }
        const PurnErgebnis ergebnis = PurnBerechnen(arbeit, material);
        // A point the check refuses (no loads, an input out of range) gets one line, not a piece whose
        // tables stand empty: `kelf punch` refuses it too.
        if (ergebnis.ausgang == PurnAusgang::UngueltigeEingabe) {
            m_purnAbgelehnt[i] = MitZahl(Tr("Durchstanzpunkt %d"), fall->ipktnr) + ": " +
                                 (arbeit.Lf <= 0 ? Tr("keine Lasten") : arbeit.werte.grund) + " - " +
                                 Tr("kein Nachweis geführt.");
            continue;
        }
        const PurnUrteil urteil = PurnUrteilLesen(arbeit);
        const std::string punkt = MitZahl(Tr("Durchstanznachweis Plattenpunkt %d: "), fall->ipktnr);
        if (!urteil.nichtErfuellt.empty()) m_purnNichtErfuellt[i] = punkt + urteil.nichtErfuellt;
        if (!urteil.bedingung.empty()) m_purnBedingt[i] = punkt + urteil.bedingung;
        const fs::path hier = fs::path(*ordner) / std::to_string(i);
        std::error_code ec;
        fs::create_directories(hier, ec);
        const PurnDruck d = PurnDrucken(kopf, arbeit, PurnDruckMaterialAus(material, arbeit), hier.string());
        if (d.status != RtfxStatus::Ok) {
            m_rtf.Melde(Tr("Der Durchstanznachweis konnte nicht geschrieben werden: ") + d.fehler);
            continue;
        }
        m_purnStuecke[i] = d.pfad;
    }
}

void Crtf_Ausgabe::DurchstanzKapitel() {
    const CKelfData& m = *m_pKelfData;
    m_rtf.Absatz(-2, "Durchstanznachweise");
    // A heading with nothing under it reads as checks made: it says why there are none.
    std::size_t gewaehlt = 0;
    for (const std::int32_t code : m_codes)
        if (const CodeBedeutung b = Dekodiere(code);
            b.art == CodeArt::Durchstanzpunkt && static_cast<std::size_t>(b.index) < m.PurnDaten.size())
            ++gewaehlt;
    if (m.PurnDaten.empty())
        Hinweis(Tr("Die Position hat keine Durchstanzpunkte."));
    else if (gewaehlt == 0)
        Hinweis(Tr("Keiner der Durchstanzpunkte der Position ist zur Ausgabe gewählt."));
    if (const std::string ohne = OhneDurchstanzText(); !ohne.empty()) Hinweis(ohne);
}

std::string Crtf_Ausgabe::OhneDurchstanzText() const {
    const CKelfData& m = *m_pKelfData;
    // Every column needs its check; one that has no punching point is named.
    std::vector<std::string> ohne;
    for (const CKelfAuflager& a : m.Auflager) {
        if (a.AuflagerTyp != CKelfAuflager::kPunktlager || a.vz == 0.0) continue;
        for (const int nr : CKelfData::ParseListe(a.Liste)) {
            const bool geprueft = std::any_of(m.PurnDaten.begin(), m.PurnDaten.end(), [&](const auto& f) {
                const auto* fall = dynamic_cast<const CPurnDaten*>(f.get());
                return fall != nullptr && fall->ipktnr == nr;
            });
            if (geprueft) continue;
            std::string t = MitZahl("RB%d", a.AuflagerNummer) + " " + MitZahl("P%d", nr);
            for (const CKelfPunkt& p : m.Punkte)
                if (p.PunktNummer == nr)
                    t += " (x = " + Fest(p.X.GetValue(), 2) + " m, y = " + Fest(p.Y.GetValue(), 2) + " m)";
            ohne.push_back(std::move(t));
        }
    }
    if (ohne.empty()) return {};
    std::string zeile =
        Tr("Punktlager ohne Durchstanznachweis (die Position hat dort keinen Durchstanzpunkt):");
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        zeile += i == 0 ? " " : ", ";
        zeile += ohne[i];
    }
    return zeile + ".";
}

void Crtf_Ausgabe::DurchstanzPunkt(int index) {
    if (const auto abgelehnt = m_purnAbgelehnt.find(index); abgelehnt != m_purnAbgelehnt.end()) {
        Hinweis(abgelehnt->second);
        m_nachweisAbgelehnt = true;
        // A point left out for want of results is a result left out.
        const auto* fall =
            dynamic_cast<const CPurnDaten*>(m_pKelfData->PurnDaten[static_cast<std::size_t>(index)].get());
        if (!m_pKelfData->HatErgebnisse() && fall != nullptr && durchstanz::LastenAusErgebnissen(*fall))
            ErgebnisseFehlen(m_grundOhneErgebnisse.empty() ? Tr(kNichtBerechnet) : m_grundOhneErgebnisse);
        return;
    }
    if (const auto norm = m_purnNormHinweis.find(index); norm != m_purnNormHinweis.end())
        Hinweis(norm->second);
    const auto it = m_purnStuecke.find(index);
    if (it == m_purnStuecke.end()) return;
    m_rtf.RtfDatei(it->second);
}

}  // namespace kelf::bericht
