#include "model/kombinationen_bilden.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "model/lastfall_grenze.h"
#include "platform/tramo/tramo.h"

namespace kelf {
namespace {

std::string Text(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", deutsch);
}

}  // namespace

KombinationenBildung BildeKombinationen(CKelfData& m) {
    // One load-case record per load case: numbered loads may leave gaps, so the
    // highest number counts, as in the calculation.
    // The numbers are checked before anything is sized from them: a load case 2147483647 once
    // asked for gigabytes of load-case records.
    int anzahl = 0;
    for (const CKelfLast& l : m.Lasten) {
        if (l.LastFallnummer < 1 || l.LastFallnummer > kHoechsterLastfall)
            return {false, "Last " + std::to_string(l.LastNummer) +
                               " LastFallnummer (Lastfall): " + std::to_string(l.LastFallnummer) +
                               " liegt nicht zwischen 1 und " + std::to_string(kHoechsterLastfall)};
        anzahl = std::max(anzahl, static_cast<int>(l.LastFallnummer));
    }
    CLKData& lk = m.m_lkData;
    // A refusal leaves the settings and the flag as they were.
    const CLKData vorher = lk;
    const std::int32_t bettungsKombination = m.BettungsKombination;
    auto zurueck = [&](std::string grund) {
        lk = vorher;
        m.BettungsKombination = bettungsKombination;
        return KombinationenBildung{false, std::move(grund)};
    };
    m.BettungsKombination = 0;
    // Actions that have no counterpart in the slab's code: the settings said which.
    if (const int code = CKelfData::LKCodeAusNorm(m.Norm); code >= 0 && !m.UpdateLKData(code))
        return zurueck("");
    std::vector<LKLastfall> faelle;
    for (int lf = 1; lf <= anzahl; ++lf) {
        int einw = 0;
        for (const LKLastfall& l : lk.lastfaelle)
            if (l.lf == lf) einw = l.einw;
        faelle.push_back({lf, einw});
    }
    if (std::none_of(faelle.begin(), faelle.end(), [](const LKLastfall& l) { return l.einw > 0; }))
        return zurueck(Text("Bitte alle Lastfälle zu Einwirkungen zuordnen"));
    // Generating would replace combinations the engineer wrote by hand.
    if (m.Darstellung.LKManuell != 0)
        return zurueck(
            Text("Die Lastkollektive werden von Hand geändert (\"Lastkollektive manuell ändern\"); es "
                 "werden keine Lastkombinationen erzeugt."));
    lk.lastfaelle = std::move(faelle);
    lk.userRules = false;
    lk.SetVereinfachteEinwirkungen();
    if (!lk.CalcKombinationen(0)) return zurueck(Text("Die Lastkombinationen konnten nicht erzeugt werden."));

    UebernimmKombinationen(m);
    return {true, ""};
}

}  // namespace kelf
