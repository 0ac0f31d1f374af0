#pragma once
// Field-by-field loading (feldweise Aufteilung) of variable actions.
//
// A variable action whose load cases lie on different fields (imposed load on field 1 as one load
// case, on field 2 as another) acts on every field at once in the generator's combinations; the
// span maxima come from loading some fields and leaving the others empty. Each generated
// combination that holds such an action is therefore replaced by variants in which each of the
// action's load cases acts at the factor the combination gives it or is absent: every non-empty
// subset, all together first, then counting down with the action's first load case as the highest
// digit. Nothing less reaches every loading: alternating and adjacent pairs miss the support next
// to a cantilever, where the cantilever and the fields beyond the next one add to the moment.
// Every subset doubles with each load case, so an action of more than six load cases (63 variants)
// is refused, never split short; its fields are grouped into at most six load cases.
// The empty subset is not formed: the generator forms the combination without the action itself.
// Several split actions in one combination multiply their variants. Identical formulas of one type
// are kept once (the first), as the generator keeps them.
//
// Formulas are the generator's: "f*(n)" terms joined by "+" (a term may carry "-" instead), with
// n the 1-based load case; a formula of another form is kept as it is.

#include <cstddef>
#include <string>
#include <vector>

#include "common/loadcomb/lk_records.h"

class CLKData;

// A split action: its number and its load cases in ascending order.
struct LKFeldweiseEinwirkung {
    int einw = 0;
    std::vector<int> lastfaelle;
    // Set by FeldweiseBilanz: every combination the action was split from comes in all its
    // variants (stored combinations of an older rule may hold fewer).
    bool jedeAuswahl = true;
};

// The generator's group of variable actions whose load cases act together (`indexGruppeHHHH`).
inline constexpr int kGruppeVeraenderlich = 1;

// The actions of the settings that generation splits (mode 3): variable (group 1), more than one
// load case, `einwNichtAufteilen` not set.
std::vector<LKFeldweiseEinwirkung> FeldweiseEinwirkungen(const CLKData& lk);

// Up to this many load cases an action is split (into every subset); more are refused.
inline constexpr std::size_t kFeldweiseHoechstensLastfaelle = 6;

// The most combinations one generation may give after the split. Every combination is designed at
// every node and kept in the results; the output chapter numbers at most 7999 of them.
inline constexpr std::size_t kHoechsteLastkombinationen = 2000;

// The patterns of an action whose combination holds `n` of its load cases: per variant, which of
// them act (every non-empty subset, 2^n - 1). One pattern (all) for n below 2.
std::vector<std::vector<bool>> FeldweiseMuster(std::size_t n);

struct LKFeldweiseErgebnis {
    std::vector<LKKombination> kombinationen;  // empty when zuViele
    // The combinations the split gives before identical ones are dropped; saturates a little above
    // the bound when zuViele.
    std::size_t anzahl = 0;
    bool zuViele = false;
    // The actions a combination holds with more than kFeldweiseHoechstensLastfaelle load cases:
    // nothing is split then (kombinationen empty).
    std::vector<LKFeldweiseEinwirkung> zuVieleLastfaelle;
};

// Splits the combinations `in` for the actions `einwirkungen`; refuses an action of too many load
// cases (zuVieleLastfaelle) and more than `hoechstens` combinations (zuViele). `regelUser` of a variant is
// its `regel`.
LKFeldweiseErgebnis TeileFeldweiseAuf(const std::vector<LKKombination>& in,
                                      const std::vector<LKFeldweiseEinwirkung>& einwirkungen,
                                      std::size_t hoechstens = kHoechsteLastkombinationen);

// What the split did to combinations (generated now or stored long ago): of the actions
// `kandidaten`, those some combination holds with some but not all of their load cases (combinations
// made before the split, or with the flag set, hold all or none), each with whether every subset of
// its load cases is there, and how many combinations that added (the variants of one generated
// combination differ only in which of those load cases are left out).
struct LKFeldweiseBilanz {
    std::vector<LKFeldweiseEinwirkung> aufgeteilt;
    int hinzugefuegt = 0;
};
LKFeldweiseBilanz FeldweiseBilanz(const std::vector<LKKombination>& kombinationen,
                                  const std::vector<LKFeldweiseEinwirkung>& kandidaten);

// How an action is split, for the engineer (German, untranslated): "Einwirkung 2 (Lastfälle 2, 3):
// jede Auswahl der Lastfälle (3 Varianten je Kombination)", or that some choices are missing.
std::string FeldweiseBeschreibung(const LKFeldweiseEinwirkung& einwirkung);
