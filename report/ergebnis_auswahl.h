#pragma once
// Which tables a result chapter of the report writes, read from the sorted
// chapter codes of its range (the internal forces 200000, the support forces
// 310000, the support reactions 350000, the averaged reactions 390000).
//
// Every group of the chapter stands for one result component; its items say
// which cases get a table and what kind: all node values (item 1, or item 7
// for the output points alone), or the maxima and minima per plate (item 2),
// or both. The node-value tables of
// the chapter show the output points alone when some group of the chapter asks
// for them (item 7) and no group asks for every node value (item 1): the
// reinforcement chapter follows the same rule. A case listed in several
// groups gets one table with every component. The section lines and the cases
// selected in one group give that group's section tables.
//
// Codes are decoded by their offset within the group with the shared output
// code functions; codes of load cases, combinations or section lines beyond
// the counts given (a selection older than the model) are ignored.

#include <cstdint>
#include <vector>

namespace kelf::bericht {

// The range of a result chapter and its groups.
struct ErgebnisKapitelArt {
    std::int32_t kapitel = 0;
    std::int32_t ende = 0;              // first code beyond the chapter
    std::vector<std::int32_t> gruppen;  // group codes, one per kind
    std::vector<int> arten;             // the result kind (component) of each group
};

ErgebnisKapitelArt KapitelArtVon(std::int32_t kapitel);

enum class TabellenArt : int { Keine = 0, Knotenwerte = 1, Extremum = -1 };

struct ErgebnisAuswahl {
    // Index 0 the extremum, i >= 1 load case i / combination entry i.
    std::vector<TabellenArt> lastfaelle;
    std::vector<TabellenArt> kollektive;
    // Cases whose node-value table is followed by the max/min table too: a group asks for both.
    std::vector<bool> lastfaelleAuchExtremum;
    std::vector<bool> kollektiveAuchExtremum;
    bool ausgabepunkte = false;  // the node-value tables show the output points only
    // The selection names combinations (or their extremum) while the position has none.
    bool kollektiveFehlen = false;
    // Tables or pictures are ticked while no load case, combination or their extremum is: the
    // chapter has nothing to show them for.
    bool ohneFaelle = false;
    // Per group (index of ErgebnisKapitelArt::gruppen): the selected cases and section lines
    // (1-based list positions), ascending.
    struct Gruppe {
        std::vector<int> lastfaelle;  // 0 the extremum
        std::vector<int> kollektive;  // 0 the extremum
        std::vector<int> schnitte;
        bool bild2D = false;
        bool bild3D = false;
    };
    std::vector<Gruppe> gruppen;
};

// nLF load cases, nLK combination entries (entry 0 the extremum, so the
// combinations are 1 .. nLK - 1), nS section lines.
ErgebnisAuswahl LiesAuswahl(const ErgebnisKapitelArt& art, const std::vector<std::int32_t>& codes,
                            std::size_t start, int nLF, int nLK, int nS);

}  // namespace kelf::bericht
