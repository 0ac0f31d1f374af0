// What follows a change of the design code in the main dialog (declared in host/kelf_dlg.h): the
// plates' material values, the combinations and the one box that tells of them.
//
// The control-values chapter stores the code into the model at the click; what it brings with it waits
// until the change is committed (the chapter left, or the position written), so that an engineer who
// clicks through the codes gets one box for the code he keeps, and none when he comes back to the one
// he started with. Both commit points call FolgeDerNorm, so no way out of the dialog writes a position
// whose combinations are another code's: `kelf calc` refuses such a position. A host that shows the
// dialog asks at OK, before the dialog closes, so the box stands over the input it speaks of and the
// engineer may still go back to it.

#include <sstream>
#include <string>
#include <vector>

#include "common/materials/mate_handler.h"
#include "host/kelf_dlg.h"
#include "model/document/platten_material.h"
#include "model/kombinationen_bilden.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace {

std::string Uebersetze(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg", text);
}

}  // namespace

bool CKelfDlg::OkBestaetigt() {
    UebernimmAktivesKapitel();
    return FolgeDerNorm(true) && EingabeUebernehmbar();
}

bool CKelfDlg::FolgeDerNorm(bool abbrechbar) {
    const bool gewechselt = m_model.Norm != m_kombinationsNorm;
    if (!gewechselt && m_normVerglichen) return true;
    // On the first call after reading with the code as read: only compared.
    const bool geoeffnet = !gewechselt;
    const bool ergebnisseDavor = gewechselt && m_model.HatErgebnisse();
    m_normVerglichen = true;
    m_kombinationsNorm = m_model.Norm;

    // The plates' copies of their grades' values are those of the new code's lists, as reading the
    // position gives them and the calculation writes them: results calculated now belong to the input
    // the dialog hands back, and the punching chapter and `kelf punch` see the same.
    std::vector<std::string> unbekannt;
    if (!geoeffnet) {
        unbekannt = kelf::AktualisierePlattenMaterial(m_model, theMateHandler());
        for (std::string& b : kelf::UnbekannteBalkenGueten(m_model, theMateHandler()))
            unbekannt.push_back(std::move(b));
    }
    if (!unbekannt.empty())
        ui::MessageBox(kelf::UnbekannteGuetenText(unbekannt), "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);

    NormwechselText t = KombinationenNachNormwechsel(geoeffnet);
    // Results of the old code are shown and printed nowhere as the new code's: the chapters calculate
    // again when they are entered, and a position written now carries results the next reader discards.
    if (ergebnisseDavor) {
        if (t.text.empty()) t.text = Uebersetze("Die Norm der Platte wurde geändert.");
        t.text += ' ';
        t.text += Uebersetze(
            "Die vorhandenen Ergebnisse sind nach der bisherigen Norm berechnet und gelten nicht mehr; "
            "sie werden bei der nächsten Berechnung ersetzt.");
    }
    if (t.text.empty()) return true;
    const ui::MsgIcon art = t.warnung ? ui::MsgIcon::Warning : ui::MsgIcon::Information;
    if (!abbrechbar) {
        ui::MessageBox(t.text, "", ui::MsgButtons::Ok, art);
        return true;
    }
    t.text += "\n\n";
    t.text += Uebersetze("\"Abbrechen\" führt zurück zur Eingabe.");
    return ui::MessageBox(t.text, "", ui::MsgButtons::OkCancel, art) != ui::MsgAnswer::Cancel;
}

CKelfDlg::NormwechselText CKelfDlg::KombinationenNachNormwechsel(bool geoeffnet) {
    using Stand = kelf::KombinationsAbgleich::Stand;
    const kelf::KombinationsAbgleich a = kelf::GleicheKombinationenAb(m_model);
    const std::string regel = kelf::KombinationsRegelText(a.regelJetzt);
    std::ostringstream text;
    if (a.stand == Stand::VonHand && !geoeffnet) {
        text << Uebersetze(
                    "Die Norm der Platte wurde geändert. Die Lastkombinationen sind von Hand geschrieben "
                    "und folgen ihr nicht von selbst: bitte ihre Beiwerte prüfen")
             << " (" << Uebersetze("Kombinationen nach") << ' ' << regel << ").";
        return {text.str(), true};
    }
    if (a.stand != Stand::Veraltet && a.stand != Stand::BettungFehlt) return {};
    std::vector<CKelfKollektiv> eigene;
    for (const int k : a.eigene) eigene.push_back(m_model.Kollektive[static_cast<std::size_t>(k)]);
    const int vorher = m_model.AnzahlKollektive() - 1 - static_cast<int>(eigene.size());
    const kelf::KombinationenBildung b = kelf::BildeKombinationen(m_model, eigene);
    if (!b.gebildet) {
        text << kelf::VeralteteKombinationenText(a, Uebersetze("Kapitel Belastung"));
        if (!b.grund.empty()) text << "\n\n" << b.grund;
        return {text.str(), true};
    }
    SchrittAn(kTabBelastung, KapitelSchritt::LastkollektiveNeu);
    const int gebildet = m_model.AnzahlKollektive() - 1 - static_cast<int>(eigene.size());
    text << Uebersetze(geoeffnet ? "Die Lastkombinationen folgten nicht der Norm der Platte: sie wurden nach"
                                 : "Die Norm der Platte wurde geändert: die Lastkombinationen wurden nach")
         << ' ' << regel << ' ' << Uebersetze("neu gebildet") << " (" << gebildet << ' '
         << Uebersetze("statt") << ' ' << vorher << ").";
    if (!eigene.empty()) {
        text << '\n' << Uebersetze("Von Hand geschriebene Lastkombinationen bleiben und sind zu prüfen:");
        for (std::size_t i = 0; i < eigene.size(); ++i)
            text << "\nLK " << gebildet + 1 + static_cast<int>(i) << " (" << Uebersetze("bisher") << " LK "
                 << a.eigene[i] << "): " << eigene[i].Formel;
    }
    return {text.str(), false};
}
