#pragma once
// Records of the load-combination settings: load-case assignments, actions
// (Einwirkungen), generated combinations and combination-factor rows.
// Numbers are 1-based; 0 means "none". Factors are dimensionless.

#include <string>

// One load case assigned to an action (einw 0: not assigned).
struct LKLastfall {
    int lf = 0;
    int einw = 0;
};

// One action. `indexGruppe` is the entry of the visible group list,
// `indexGruppeHHHH` the generator's group index (0 permanent, 1 and 2 variable,
// 3 accidental, 4 prestress), `indexKategorie` the category within that group in
// the numbering of the combination code.
struct LKEinwirkung {
    int einw = 0;
    std::string title;
    std::string lastfaelle;
    int indexGruppe = 0;
    int indexGruppeHHHH = 0;
    int indexKategorie = 0;
    int indexKLED = 0;  // 0 ständig, 1 lang, 2 mittel, 3 kurz, 4 sehr kurz
    bool einwNichtAufteilen = false;
    int lastfallMax = 0;
    int lastfallMin = 0;
    int alternativgruppe = 0;
    std::string desc;
    bool readonly = false;
    int maxmin = 0;
    int indexLuda = 0;
};

// One generated combination: type text (design situation), rule text with load
// cases as "(n)", the rule with load-case names put in, an optional description.
struct LKKombination {
    std::string art;
    std::string regel;
    std::string regelUser;
    std::string desc;
};

// Combination factors of one category of variable actions.
struct LKBeiwert {
    std::string name;
    double psi0 = 0.0;
    double psi1 = 0.0;
    double psi2 = 0.0;
};
