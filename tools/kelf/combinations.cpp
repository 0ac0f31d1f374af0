#include "tools/kelf/combinations.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "dialogs/diagnosen_zeigen.h"
#include "model/kelf_data.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "model/kelf_wertebereiche.h"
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
    // One load-case record per load case: numbered loads may leave gaps, so the
    // highest number counts, as in the calculation.
    // The numbers are checked before anything is sized from them: a load case 2147483647 once
    // asked for gigabytes of load-case records.
    int anzahl = 0;
    for (const CKelfLast& l : m.Lasten) {
        if (l.LastFallnummer < 1 || l.LastFallnummer > kelf::kHoechsterLastfall) {
            Melde("Last " + std::to_string(l.LastNummer) +
                  " LastFallnummer (Lastfall): " + std::to_string(l.LastFallnummer) +
                  " liegt nicht zwischen 1 und " + std::to_string(kelf::kHoechsterLastfall));
            return false;
        }
        anzahl = std::max(anzahl, static_cast<int>(l.LastFallnummer));
    }
    CLKData& lk = m.m_lkData;
    // A refusal leaves the settings and the flag as they were.
    const CLKData vorher = lk;
    const std::int32_t bettungsKombination = m.BettungsKombination;
    auto zurueck = [&] {
        lk = vorher;
        m.BettungsKombination = bettungsKombination;
        return false;
    };
    m.BettungsKombination = 0;
    // Actions that have no counterpart in the slab's code: the settings said which.
    if (const int code = CKelfData::LKCodeAusNorm(m.Norm); code >= 0 && !m.UpdateLKData(code))
        return zurueck();
    std::vector<LKLastfall> faelle;
    for (int lf = 1; lf <= anzahl; ++lf) {
        int einw = 0;
        for (const LKLastfall& l : lk.lastfaelle)
            if (l.lf == lf) einw = l.einw;
        faelle.push_back({lf, einw});
    }
    if (std::none_of(faelle.begin(), faelle.end(), [](const LKLastfall& l) { return l.einw > 0; })) {
        Melde(Text("Bitte alle Lastfälle zu Einwirkungen zuordnen"));
        return zurueck();
    }
    if (m.Darstellung.LKManuell != 0) {
        // Generating would replace combinations the engineer wrote by hand.
        Melde(
            Text("Die Lastkollektive werden von Hand geändert (\"Lastkollektive manuell ändern\"); es "
                 "werden keine Lastkombinationen erzeugt."));
        return zurueck();
    }
    lk.lastfaelle = std::move(faelle);
    lk.userRules = false;
    lk.SetVereinfachteEinwirkungen();
    if (!lk.CalcKombinationen(0)) {
        Melde(Text("Die Lastkombinationen konnten nicht erzeugt werden."));
        return zurueck();
    }

    UebernimmKombinationen(m);
    return true;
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
    out << path << "\n"
        << "  Lastkombinationen: " << m.AnzahlKollektive() - 1 << "\n";
    if (!m.Kollektive.empty()) out << "  " << m.Kollektive[0].Formel << "\n";
    for (int i = 1; i < m.AnzahlKollektive(); ++i)
        out << "  " << Zeile(i, m.Kollektive[static_cast<std::size_t>(i)]) << "\n";
    return kKombinationenFertig;
}

}  // namespace kelf
