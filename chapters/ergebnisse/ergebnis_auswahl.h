#pragma once
// The two choices of the results chapter: the result type (tree item data ↔
// ErgebnisTyp and result component) and the case (tree item data ↔ case slot
// of the result array), with the tree paths the chapter builds.
//
// Result types (ErgebnisTyp) and their item data: 0 deflection vz (101,
// component 0, m, shown in cm); 1-7 mxx, myy, mxy (kNm/m), vx, vy, v,res, ved
// (kN/m) (201-207, components 1-7); 8-10 Az (kN), Rx, Ry (kNm) (301-303,
// components 8-10); 11-13 the same per metre of support (304-306, 11-13);
// 14-16 averaged along support lines (307-309, read 8-10); 17-24 the required
// reinforcement in cm²/m (401-408, components 17-24); 37 soil pressure in
// kN/m² (501 sub-kind 0, 502 sub-kind 1, the bedding array).
//
// Case item data: 100 the extreme over the load cases (slot LF), 100+k load
// case k (slot k−1), 200 the extreme over the combinations (slot LF+N),
// 200+i combination i (slot LF+i); folders 0.

#include <optional>
#include <string>
#include <vector>

class CKelfData;

namespace kelf::ergebnisse {

struct TypAuswahl {
    int typ = -1;
    int bettungsArt = 0;  // 37 only: 0 or 1
};

// Type of a result item; nothing for folders and unknown data.
std::optional<TypAuswahl> TypAusItemData(int itemData);
// Item data of a type (37: by sub-kind); 0 for a type without item.
int ItemDataAusTyp(int typ, int bettungsArt = 0);
// Result-array component of a type (14-16 read 8-10; 37 the sub-kind of the bedding array).
int KomponenteAusTyp(int typ, int bettungsArt = 0);

// The load-case count LF and the number of combination entries N the case slots count with: those
// of the results when there are results, else those of the input.
int AnzahlLF(const CKelfData& model);
int AnzahlLK(const CKelfData& model);

// Case slot of a case item; nothing for folders and item data 1 … 99.
std::optional<int> FallAusItemData(int itemData, int anzahlLF, int anzahlLK);

// One tree item: its path (segments joined by "\") and its data.
struct BaumEintrag {
    std::string pfad;
    int itemData = 0;
};

// The case tree in insertion order: load cases, then (N > 0) the combinations
// with entry 0 as "Extremum".
std::vector<BaumEintrag> FallBaum(const CKelfData& model);
// The result-type tree in insertion order (leaves only); the bedding folder only with bedding.
std::vector<BaumEintrag> TypBaum(bool mitBettung);
// The items below "Bettung" for the case: max/min at the two extremes, else one.
std::vector<BaumEintrag> BettungsEintraege(bool extremFall);

// Splits a tree path at every "\" (no trimming); empty segments are skipped.
std::vector<std::string> PfadTeile(const std::string& pfad);

}  // namespace kelf::ergebnisse
