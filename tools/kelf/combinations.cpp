#include "tools/kelf/combinations.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "common/loadcomb/lk_feldweise.h"
#include "dialogs/diagnosen_zeigen.h"
#include "model/kelf_data.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "model/kelf_wertebereiche.h"
#include "model/kombinationen_bilden.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf {
namespace {

std::string Text(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", deutsch);
}

void Melde(const std::string& text) {
    ui::MessageBox(text, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

std::string Ersetze(std::string text, std::string_view marke, const std::string& wert) {
    if (const auto pos = text.find(marke); pos != std::string::npos) text.replace(pos, marke.size(), wert);
    return text;
}

// "LK[%d],%s = " of the combination list, followed by the formula.
std::string Zeile(int nummer, const CKelfKollektiv& k) {
    return Ersetze(Ersetze(Text("LK[%d],%s = "), "%d", std::to_string(nummer)), "%s", k.Name) + k.Formel;
}

}  // namespace

bool ErzeugeKombinationen(CKelfData& m) {
    const KombinationenBildung b = BildeKombinationen(m);
    if (!b.gebildet && !b.grund.empty()) Melde(b.grund);
    return b.gebildet;
}

int Combinations(const std::string& path, std::ostream& out) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (doc == 0) {
        std::cerr << "kelf: " << path << " kann nicht geöffnet werden\n";
        return kKombinationenFehler;
    }
    struct Schliessen {
        QXDOM_HANDLE doc;
        ~Schliessen() { QXDOM_CloseDoc(doc); }
    } schliessen{doc};

    CKelfData m;
    m.m_hDoc = doc;
    m.m_melde = ZeigePositionsMeldung;
    if (m.ReadData(doc) == 0) {
        std::cerr << "kelf: " << path << " ist kein lesbares Positionsdokument\n";
        return kKombinationenFehler;
    }
    if (!m.UngueltigeWerte.empty()) {
        for (const std::string& u : m.UngueltigeWerte) std::cerr << "kelf: " << u << "\n";
        std::cerr << "kelf: für " << path << " wurden keine Lastkombinationen erzeugt\n";
        return kKombinationenFehler;
    }
    // A hole whose plate or a line whose point is missing would be written back without the reference
    // (a hole turned into a plate of no thickness): the reader named them, and the file stays as it is.
    if (!m.FehlendeVerweise.empty()) {
        for (const std::string& v : m.FehlendeVerweise)
            std::cerr << "kelf: verweist ins Leere: " << v << "\n";
        std::cerr << "kelf: für " << path << " wurden keine Lastkombinationen erzeugt\n";
        return kKombinationenFehler;
    }
    // Reading told which actions cannot follow the slab's code; the file stays as it is.
    if (!m.LKNormHindernisse.empty()) {
        std::cerr << "kelf: für " << path << " wurden keine Lastkombinationen erzeugt\n";
        return kKombinationenFehler;
    }
    if (!ErzeugeKombinationen(m)) {
        std::cerr << "kelf: für " << path << " wurden keine Lastkombinationen erzeugt\n";
        return kKombinationenFehler;
    }
    if (!m.WriteDokument(doc).Ok() || QXDOM_SaveDoc(doc) == 0) {
        std::cerr << "kelf: " << path << " kann nicht gespeichert werden\n";
        return kKombinationenFehler;
    }
    const LKFeldweiseBilanz feldweise =
        FeldweiseBilanz(m.m_lkData.results, FeldweiseEinwirkungen(m.m_lkData));
    out << path << "\n"
        << "  Lastkombinationen: " << m.AnzahlKollektive() - 1;
    if (!feldweise.aufgeteilt.empty())
        out << " (" << feldweise.hinzugefuegt << " durch feldweise Aufteilung hinzugefügt)";
    out << "\n";
    for (const LKFeldweiseEinwirkung& a : feldweise.aufgeteilt)
        out << "  Feldweise aufgeteilt: " << FeldweiseBeschreibung(a) << "\n";
    if (!m.Kollektive.empty()) out << "  " << m.Kollektive[0].Formel << "\n";
    for (int i = 1; i < m.AnzahlKollektive(); ++i)
        out << "  " << Zeile(i, m.Kollektive[static_cast<std::size_t>(i)]) << "\n";
    return kKombinationenFertig;
}

}  // namespace kelf
