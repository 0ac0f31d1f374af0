#pragma once
// Catalogue of the combination codes the generator knows: per code its action
// groups with their categories and combination factors psi0/psi1/psi2, its
// partial factors per design situation, and its combination rules per check.
//
// Numbering (relied on by the load-combination settings and stored documents):
//  - group index 0 permanent, 1 variable, 2 variable with mutually exclusive load
//    cases ("alternativ"), 3 accidental, 4 prestress (a further permanent kind);
//  - group kind as returned to callers: 0 permanent, 1 variable, 2 variable
//    alternative, 3 accidental, 4 prestress;
//  - category numbers per code: see the tables in tesmo_catalogue.cpp. Codes
//    "DIN 1055-100", "EC_NAD", "EC_NAF" share one numbering (0..11; the two
//    annexes add 12 crane loads), "EC" has its own (0..16); the settings convert
//    between the two by fixed tables, so the order must not change.
//
// Factors are dimensionless. Partial factors come as a pair {favourable (inf),
// unfavourable (sup)}.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// Partial-factor situations of TESMO_GetGamma.
enum Situation : int {
    kSitPersistent = 0,      // persistent and transient, STR
    kSitAccidental = 1,      // accidental
    kSitQuasiPermanent = 2,  // serviceability (all factors 1.0)
    kSitFrequent = 3,
    kSitInfrequent = 4,
    kSitCharacteristic = 5,
    kSitEquP = 6,   // loss of equilibrium (EQU / GZ 1A), persistent (LF 1)
    kSitEquT = 7,   // ... transient (LF 2)
    kSitEquA = 8,   // ... accidental (LF 3)
    kSitGeoP = 9,   // soil STR/GEO (GZ 1B), persistent (LF 1)
    kSitGeoT = 10,  // ... transient (LF 2)
    kSitGeoA = 11,  // ... accidental (LF 3)
    kSitCount = 12,
};

// Action kinds (also the group indices of every code).
enum Kind : int { kPermanent = 0, kVariable = 1, kVariableAlternative = 2, kAccidental = 3, kPrestress = 4 };

// How a category's psi values are obtained.
enum class PsiRule { Fixed, SnowByHeight, Crane };

struct Category {
    const char* name;
    double psi0, psi1, psi2;
    PsiRule rule = PsiRule::Fixed;
};

struct Group {
    const char* name;
    int kind;
    const std::vector<Category>* categories;  // may be null: no categories
};

// Factor applied to a variable action in one rule.
enum class QFactor {
    None,        // the action does not take part
    GammaQ,      // gammaQ (leading action, ULS)
    GammaQPsi0,  // gammaQ * psi0 (accompanying, EN 1990 Eq. (6.10))
    Psi0,        // psi0 (characteristic accompanying; SIA 260 Eq. (16) accompanying)
    Psi1,
    Psi2,
    One,  // 1.0
};

// One combination rule (one equation of a code).
struct Rule {
    const char* type;      // type text of the combinations it forms
    int situation;         // partial factors of permanent and variable actions
    bool leading;          // one variable action leads in turn
    QFactor lead;          // factor of the leading action
    QFactor accompanying;  // factor of the other variable actions
    bool accidental;       // one accidental load case takes part
    const char* clause;    // where the rule comes from
    const char* formula;   // the rule as text for the protocol
};

struct Check {
    const char* name;
    std::vector<Rule> rules;  // empty: reserved check number, forms nothing
};

struct Code {
    const char* name;
    const char* title;  // shown in the protocols
    std::vector<Group> groups;
    std::vector<Check> checks;  // index = check number
    // gamma[kind][situation] = {inf, sup}; kinds 0 (G), 1 (Q), 3 (A), 4 (P).
    std::array<std::array<std::array<double, 2>, kSitCount>, 5> gamma{};
};

// The code of that name, or null.
const Code* FindCode(std::string_view name);
// Every code, in a fixed order.
const std::vector<const Code*>& AllCodes();

}  // namespace tesmo
