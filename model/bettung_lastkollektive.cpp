/*
 * Runs the steps from the slab's input to its finished load combinations, stopping at the first
 * condition that fails. The checks on load cases and design code come before the first write. The
 * assignment check comes after UpdateLKData, so it judges the settings as converted.
 */
#include "model/bettung_lastkollektive.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/kelf_lk_daten.h"
#include "platform/tramo/tramo.h"

namespace kelf {

namespace {

// The bedding's texts, translated under its class name.
void BettungMeldung(fem::Diagnosen& meldungen, std::string_view text) {
    fem::Melde(meldungen, TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CBettung", text));
}

}  // namespace

LastkollektiveStatus UpdateLastkollektive(CKelfEingabe& eingabe, CLKData& lk, int& anzahl,
                                          fem::Diagnosen& meldungen) {
    if (eingabe.AnzahlLastfaelle < 1) {
        BettungMeldung(meldungen, "Bitte zuerst im Kapitel Belastung Lastfälle definieren.");
        return LastkollektiveStatus::KeineLastfaelle;
    }
    const int code = CKelfEingabe::LKCodeAusNorm(eingabe.Norm);
    // A negative code skips both the obstacle check and the conversion; the settings then go on as
    // they are.
    if (code >= 0) {
        const std::vector<std::string> hindernisse = lk.NormwechselHindernisse(code);
        for (const std::string& h : hindernisse) fem::Melde(meldungen, h);
        if (!hindernisse.empty()) return LastkollektiveStatus::NormNichtUmstellbar;
    }
    eingabe.BettungsKombination = 1;
    if (code >= 0) UpdateLKData(eingabe, lk, code);
    const bool zugeordnet = std::any_of(lk.lastfaelle.begin(), lk.lastfaelle.end(),
                                        [](const LKLastfall& l) { return l.einw > 0; });
    if (!zugeordnet) {
        BettungMeldung(meldungen, "Bitte alle Lastfälle zu Einwirkungen zuordnen");
        return LastkollektiveStatus::KeineZuordnung;
    }
    // Cleared after the last refusal, and anzahl is likewise written on success alone.
    lk.results.clear();
    {
        // The generation's warnings belong to this run's diagnostics, not to wherever the
        // settings send theirs otherwise.
        const MeldungsSenke andere = std::exchange(lk.melde, [&meldungen](const PositionsMeldung& m) {
            fem::Melde(meldungen, m.text, fem::Schwere::Warnung);
        });
        // The temporary sink refers to this call's meldungen, so the former one must be back
        // before the function returns.
        lk.SetVereinfachteEinwirkungen();
        lk.CalcKombinationen(1);
        lk.melde = andere;
    }
    anzahl = static_cast<int>(lk.results.size());
    return LastkollektiveStatus::Ok;
}

}  // namespace kelf
