/*
 * Rebuilds the model's load-case and combination tables from its load-combination settings.
 * UebernimmKombinationen refills the combination table, giving each entry its kind through
 * KollektivTyp, and then calls UebernimmLastfaelle, which also works alone. Both clear their table
 * first, so a repeated call adds no duplicates.
 */
#include "model/kelf_kollektive_uebernahme.h"

#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"

namespace kelf {

int KollektivTyp(const std::string& typ, bool ecBettungGZ2) {
    // The later rows win.
    int art = 0;
    if (typ == "Ed") art = 1;
    if (typ == "Ed,A") art = 2;
    if (typ == "Ed,perm") art = 3;
    if (typ == "Ed,frequ") art = 4;
    if (typ == "Ed,rel r") art = 5;
    if (typ == "Ed,rare") art = 6;
    // With the flag set, "Ed,rare" gets 6 above and 7 here, while "GZ 2" stays 0.
    if (typ == (ecBettungGZ2 ? "Ed,rare" : "GZ 2")) art = 7;
    if (typ == "STR,GEO 1" || typ == "GZ 1B1") art = 8;
    return art;
}

void UebernimmLastfaelle(CKelfData& m) {
    CLKData& lk = m.m_lkData;
    m.Lastfaelle.clear();
    for (const LKLastfall& l : lk.lastfaelle) {
        // Load cases without an action get no entry, so later ones move up.
        if (l.einw <= 0) continue;
        m.Lastfaelle.push_back({lk.GetEinwirkung(l.einw).indexGruppeHHHH, "", ""});
    }
    std::vector<std::string> titel;
    lk.GetEinwirkungTitel(titel);
    for (std::size_t i = 0; i < lk.einwirkungen.size() && i < titel.size(); ++i)
        lk.einwirkungen[i].title = titel[i];
    // Entry k carries action k, as stored documents and the load-transfer exports read it.
    for (std::size_t i = 0; i < lk.einwirkungen.size() && i < m.Lastfaelle.size(); ++i) {
        // With 3 actions and 5 load cases, entries 3 and 4 keep their empty text and title.
        m.Lastfaelle[i].Text = lk.einwirkungen[i].lastfaelle;
        m.Lastfaelle[i].Titel = lk.einwirkungen[i].title;
    }
}

void UebernimmKombinationen(CKelfData& m) {
    CLKData& lk = m.m_lkData;
    const bool ecBettungGZ2 =
        CKelfData::LKCodeAusNorm(m.Norm) == 3 && m.BettungsKombination != 0 && m.Bettung.m_id_GZ2 == 0;
    m.Kollektive.clear();
    // This entry takes index 0, so combination i of the settings stands at i + 1.
    m.Kollektive.push_back(
        {TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", "MAX/MIN Überlagerung"), "", 0});
    for (const LKKombination& k : lk.results)
        m.Kollektive.push_back({k.regel, k.art, KollektivTyp(k.art, ecBettungGZ2)});

    UebernimmLastfaelle(m);
}

}  // namespace kelf
