/*
 * Turns the selected output codes of one result chapter into a table kind per case, and into
 * picture flags and lists of cases and section lines per group. KapitelArtVon gives the chapter's
 * code range and groups; LiesAuswahl then walks the codes once and applies a group's table items
 * to the cases that come after them. The codes must therefore be ascending, with a group's heading
 * before its items and the items before its cases. Table kinds are merged over the groups, while
 * pictures and lists stay with their own group.
 */
#include "report/ergebnis_auswahl.h"

#include <algorithm>

#include "evaluation/ausgabe_kapitel.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

// gruppen and arten run in parallel, so an entry added to one needs its partner at the same
// position in the other. An unknown chapter gets no groups and ende 0, from which LiesAuswahl
// selects nothing.
ErgebnisKapitelArt KapitelArtVon(std::int32_t kapitel) {
    switch (kapitel) {
        case KapSchnittgroessen:
            return {
                kapitel,
                KapAuflagerErgebnisse,
                {KapVerschiebung, KapMomentMxx, KapMomentMyy, KapMomentMxy, KapQuerkraftVx, KapQuerkraftVy},
                {0, 1, 2, 3, 4, 5}};
        case KapAuflagerkraefte:
            return {kapitel,
                    KapAuflagerreaktionen,
                    {KapAuflagerkraftAz, KapAuflagerkraftRx, KapAuflagerkraftRy},
                    {8, 9, 10}};
        case KapAuflagerreaktionen:
            return {kapitel,
                    KapGemittelteReaktionen,
                    {KapAuflagerreaktionAzr, KapAuflagerreaktionRxr, KapAuflagerreaktionRyr},
                    {11, 12, 13}};
        case KapGemittelteReaktionen:
            return {kapitel,
                    KapBewehrung,
                    {KapGemReaktionAzm, KapGemReaktionRxm, KapGemReaktionRym},
                    {14, 15, 16}};
        default:
            return {};
    }
}

namespace {

// Node values win over the extremum whatever the order of the groups: if one group asks for all
// values of load case 2 and another for its extremum, the kind stays Knotenwerte and
// auchExtremum[2] is set. The flag is also set where the extremum is the only table, so it has to
// be read together with the kind.
void Markiere(std::vector<TabellenArt>& flags, std::vector<bool>& auchExtremum, std::size_t i, bool alle,
              bool extremum) {
    if (i >= flags.size()) return;
    if (extremum) auchExtremum[i] = true;
    if (alle)
        flags[i] = TabellenArt::Knotenwerte;
    else if (extremum && flags[i] == TabellenArt::Keine)
        flags[i] = TabellenArt::Extremum;
}

void Dazu(std::vector<int>& liste, int wert) {
    if (std::find(liste.begin(), liste.end(), wert) == liste.end()) liste.push_back(wert);
}

}  // namespace

ErgebnisAuswahl LiesAuswahl(const ErgebnisKapitelArt& art, const std::vector<std::int32_t>& codes,
                            std::size_t start, int nLF, int nLK, int nS) {
    ErgebnisAuswahl a;
    a.lastfaelle.assign(static_cast<std::size_t>(std::max(nLF, 0)) + 1, TabellenArt::Keine);
    a.kollektive.assign(static_cast<std::size_t>(std::max(nLK, 1)), TabellenArt::Keine);
    a.lastfaelleAuchExtremum.assign(a.lastfaelle.size(), false);
    a.kollektiveAuchExtremum.assign(a.kollektive.size(), false);
    a.gruppen.resize(art.gruppen.size());
    bool alle = false, extremum = false, punkte = false;
    bool alleKnoten = false;  // some group asks for every node value (item 1)
    bool teil = false, fall = false;
    for (std::size_t i = start; i < codes.size(); ++i) {
        const std::int32_t code = codes[i];
        // Leaving the loop here relies on the sorting: no later code can belong to the chapter.
        if (code >= art.ende) break;
        if (code <= art.kapitel) continue;
        const auto g = std::find(art.gruppen.begin(), art.gruppen.end(), KapitelCode(code));
        if (g == art.gruppen.end()) continue;
        ErgebnisAuswahl::Gruppe& gruppe = a.gruppen[static_cast<std::size_t>(g - art.gruppen.begin())];
        const CodeBedeutung b = Dekodiere(code);
        switch (b.art) {
            case CodeArt::Kapitel:
                // The table items hold for one group only; without this reset they would carry
                // over to the next group's cases.
                alle = extremum = false;
                break;
            case CodeArt::Teil:
                teil = teil || b.teil == TeilTabelleAlles || b.teil == TeilTabelleExtremum ||
                       b.teil == TeilTabelleAusgabePunkte || b.teil == TeilGrafik2D || b.teil == TeilGrafik3D;
                if (b.teil == TeilTabelleAlles) alle = alleKnoten = true;
                if (b.teil == TeilTabelleExtremum) extremum = true;
                // Item 7 marks cases as Knotenwerte just as item 1 does, but leaves alleKnoten
                // alone, which decides after the loop.
                if (b.teil == TeilTabelleAusgabePunkte) {
                    punkte = true;
                    alle = true;
                }
                if (b.teil == TeilGrafik2D) gruppe.bild2D = true;
                if (b.teil == TeilGrafik3D) gruppe.bild3D = true;
                break;
            case CodeArt::LastfallExtremum:
            case CodeArt::Lastfall:
                // Index nLF is still valid because entry 0 is the extremum; nLK already counts
                // that entry, hence the >= for combinations below.
                if (b.index > nLF) break;
                fall = true;
                Dazu(gruppe.lastfaelle, b.index);
                Markiere(a.lastfaelle, a.lastfaelleAuchExtremum, static_cast<std::size_t>(b.index), alle,
                         extremum);
                break;
            case CodeArt::KollektivExtremum:
            case CodeArt::Kollektiv:
                // Noted before the range check, which would otherwise drop the code without a
                // trace.
                if (nLK <= 1) a.kollektiveFehlen = true;
                if (b.index >= nLK) break;
                fall = true;
                Dazu(gruppe.kollektive, b.index);
                Markiere(a.kollektive, a.kollektiveAuchExtremum, static_cast<std::size_t>(b.index), alle,
                         extremum);
                break;
            case CodeArt::Schnitt:
                if (b.index < 1 || b.index > nS) break;
                Dazu(gruppe.schnitte, b.index);
                break;
            default:
                break;
        }
    }
    // Every node value includes the output points: a group that asks for all of them is not cut down
    // to the output points by another group's item.
    a.ausgabepunkte = punkte && !alleKnoten;
    // Section lines and cases beyond the counts do not set fall.
    a.ohneFaelle = teil && !fall;
    // Without combinations (the table's entry 0 alone stands for the load-case extremum) there is no
    // combination extremum either: nothing of the combinations is written.
    if (nLK <= 1) {
        // The list is left empty, without even entry 0, so its size must be checked before
        // indexing.
        a.kollektive.clear();
        a.kollektiveAuchExtremum.clear();
        for (ErgebnisAuswahl::Gruppe& g : a.gruppen) g.kollektive.clear();
    }
    return a;
}

}  // namespace kelf::bericht
