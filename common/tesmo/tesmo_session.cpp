/*
 * Turns the load cases and actions of a session into the combination formulas of the chosen code,
 * and converts formulas to and from text. SetCode has to succeed before Calc can run; the setters
 * for actions, alternative groups and load cases only store numbers, so their order among
 * themselves is free. Calc joins these tables into a working copy of the actions and passes it to
 * FormRule for each rule of each enabled check. FormRule takes its factors from Gamma and
 * VariableFactor, enumerates the choices and appends formulas to one list, which replaces the old
 * result only after every rule has succeeded.
 */
#include "common/tesmo/tesmo_session.h"

#include <charconv>
#include <cmath>
#include <set>

namespace tesmo {
namespace {

// Replaces a single occurrence, so nested calls fill several marks from left to right. Without the
// mark the text comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view mark, std::string_view value) {
    const auto pos = text.find(mark);
    if (pos != std::string::npos) text.replace(pos, mark.size(), value);
    return text;
}
std::string WithNumber(std::string text, int n) {
    return ReplaceFirst(std::move(text), "%d", std::to_string(n));
}

// Steps through every index tuple below `sizes` (each size >= 1), last index fastest.
bool NextTuple(std::vector<std::size_t>& index, const std::vector<std::size_t>& sizes) {
    // Counts like an odometer: with sizes {2,3}, {0,2} wraps its last digit and becomes {1,0}.
    // After the last tuple all digits are back at 0 and the result is false; an empty index gives
    // false at once.
    for (std::size_t i = index.size(); i-- > 0;) {
        if (++index[i] < sizes[i]) return true;
        index[i] = 0;
    }
    return false;
}

}  // namespace

std::string FormatFactor(double factor) {
    char buf[64];
    // to_chars ignores the locale and always writes a point, so the search for '.' below finds
    // one. The only failure is a number too long for the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, factor, std::chars_format::fixed, 4);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Trailing zeros go, but two decimals stay: "1.5000" becomes "1,50", while "1.3750" becomes
    // "1,375".
    const auto dot = s.find('.');
    while (s.size() > dot + 3 && s.back() == '0') s.pop_back();
    s[dot] = ',';
    return s;
}

// The map yields load cases in ascending order, so equal factors always give equal text. FormRule
// relies on this and uses the text as its key for duplicates; factors that agree to four decimals
// therefore count as the same.
std::string FormatFormula(const Factors& factors) {
    std::string text;
    for (const auto& [lc, f] : factors) {
        if (!text.empty()) text += '+';
        text += FormatFactor(f) + "*(" + std::to_string(lc) + ")";
    }
    return text;
}

// Scans a copy without blanks, in which commas have become points because from_chars knows only
// the point. "1,35*(1+2)-0,5*(3)" gives 1.35 for load cases 1 and 2 and -0.5 for 3. A load case
// named twice keeps its last factor.
std::optional<Factors> ParseFormula(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t') s += (c == ',' ? '.' : c);
    Factors out;
    std::size_t i = 0;
    if (s.empty()) return std::nullopt;
    while (i < s.size()) {
        double f = 0.0;
        auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), f, std::chars_format::fixed);
        // from_chars also accepts "inf" and "nan", hence the test for a finite number. It takes no
        // leading plus sign, so a formula cannot start with "+".
        if (ec != std::errc() || !std::isfinite(f) || f == 0.0) return std::nullopt;
        i = static_cast<std::size_t>(p - s.data());
        if (i + 1 >= s.size() || s[i] != '*' || s[i + 1] != '(') return std::nullopt;
        i += 2;
        for (;;) {
            int lc = 0;
            auto [q, ec2] = std::from_chars(s.data() + i, s.data() + s.size(), lc);
            if (ec2 != std::errc() || lc < 1) return std::nullopt;
            i = static_cast<std::size_t>(q - s.data());
            // Every load case inside the brackets gets the factor in front of them.
            out[lc] = f;
            if (i < s.size() && s[i] == '+') {
                ++i;
                continue;
            }
            if (i < s.size() && s[i] == ')') {
                ++i;
                break;
            }
            return std::nullopt;
        }
        if (i == s.size()) break;
        // "+" joins the terms; a "-" joins them too and is the sign of the next factor.
        if (s[i] == '+')
            ++i;
        else if (s[i] != '-')
            return std::nullopt;
        // A formula may not end in a joining "+".
        if (i == s.size()) return std::nullopt;
    }
    return out;
}

// An unknown name also drops the code chosen before, so Calc then refuses to run. The group
// selection is an index into the old code's groups and must not outlive it.
bool Session::SetCode(std::string_view name) {
    code_ = FindCode(name);
    selectedGroup_ = -1;
    if (!code_) lastError_ = "Unbekannte Norm für die Lastkombinationen: \"" + std::string(name) + "\"";
    return code_ != nullptr;
}

double Session::Variable(std::string_view name, double def) const {
    const auto it = variables_.find(name);
    return it == variables_.end() ? def : it->second;
}

// A failed search leaves no group selected, not the previous one. If a name occurs twice, the last
// group with it wins.
bool Session::SelectGroup(std::string_view name) {
    selectedGroup_ = -1;
    if (!code_) return false;
    for (std::size_t i = 0; i < code_->groups.size(); ++i)
        if (name == code_->groups[i].name) selectedGroup_ = static_cast<int>(i);
    return selectedGroup_ >= 0;
}

const Group* Session::SelectedGroup() const {
    if (!code_ || selectedGroup_ < 0 || selectedGroup_ >= static_cast<int>(code_->groups.size()))
        return nullptr;
    return &code_->groups[static_cast<std::size_t>(selectedGroup_)];
}

// Fills the output with zeros before any check, because VariableFactor ignores the return value
// and relies on an invalid group or category yielding 0.
bool Session::Psi(int group, int category, double out[3]) const {
    out[0] = out[1] = out[2] = 0.0;
    if (!code_ || group < 0 || group >= static_cast<int>(code_->groups.size())) return false;
    const Group& g = code_->groups[static_cast<std::size_t>(group)];
    // A group without categories has nothing to reduce by: all three values are 1 and the category
    // number is not looked at.
    if (!g.categories || g.categories->empty()) {
        out[0] = out[1] = out[2] = 1.0;
        return true;
    }
    if (category < 0 || category >= static_cast<int>(g.categories->size())) return false;
    const Category& c = (*g.categories)[static_cast<std::size_t>(category)];
    out[0] = c.psi0;
    out[1] = c.psi1;
    out[2] = c.psi2;
    if (c.rule == PsiRule::Crane) {
        // The catalogue's psi2 is replaced for this rule, by the session variable or else by 0.77.
        // psi0 and psi1 stay as listed.
        out[2] = Variable("psi2_kran", 0.77);
    } else if (c.rule == PsiRule::SnowByHeight && Variable("h", 1.0) > 1000.0) {
        // Applies only above 1000: h = 1000 keeps the catalogue values, as does an unset h, which
        // counts as 1. psi0 is unchanged in either case.
        out[1] = 0.5;
        out[2] = 0.2;
    }
    return true;
}

// out[0] is the factor FormRule uses for a permanent action taken favourably, out[1] the one for
// the unfavourable case. kVariableAlternative is refused; VariableFactor asks for kVariable for
// both variable kinds. On failure both values are 0.
bool Session::Gamma(int kind, int situation, double out[2]) const {
    out[0] = out[1] = 0.0;
    if (!code_ || kind < 0 || kind > kPrestress || kind == kVariableAlternative || situation < 0 ||
        situation >= kSitCount)
        return false;
    out[0] = code_->gamma[kind][situation][0];
    out[1] = code_->gamma[kind][situation][1];
    if (kind == kPermanent && situation == kSitPersistent) out[1] *= Variable("GInfFactor", 1.0);
    return true;
}

// Empties the input and result of one generation. The code, variables, enabled checks, selected
// group and the switch for factors without gamma and psi survive.
void Session::Clear() {
    loadCaseAction_.clear();
    actions_.clear();
    alternativeGroups_.clear();
    combinations_.clear();
}

void Session::SetLoadCase(int loadCase, int action) {
    // A load case belongs to one action at most: assigning it again moves it. Numbers below 1 are
    // dropped, which leaves 0 free to mean "no accidental case" in FormRule.
    if (loadCase >= 1) loadCaseAction_[loadCase] = action;
}

// Defining a number again changes the action in place, so it keeps its position in the order in
// which combinations are formed.
void Session::DefineAction(int action, int kind, int category, bool favourableToo) {
    for (ActionDef& a : actions_)
        if (a.number == action) {
            a.kind = kind;
            a.category = category;
            a.favourableToo = favourableToo;
            return;
        }
    // Alternative group and load cases stay empty here; Calc fills them in on its own copies.
    actions_.push_back({action, kind, category, favourableToo, 0, {}});
}

void Session::SetAlternativeGroup(int action, int group) {
    // Kept by action number apart from the definitions, so it may be set before the action is
    // defined. 0 means the action stands in no group.
    alternativeGroups_[action] = group > 0 ? group : 0;
}

void Session::EnableCheck(int check, bool on) {
    checks_[check] = on;
}

bool Session::CheckEnabled(int check) const {
    const auto it = checks_.find(check);
    // A check that was never switched on or off counts as off.
    return it != checks_.end() && it->second;
}

// Gives the factor of a variable action in a leading or accompanying role. With gamma 1.5 and psi0
// 0.7, GammaQPsi0 yields 1.05. A result of 0 makes FormRule leave the action out of that role.
double Session::VariableFactor(const ActionDef& a, QFactor f, int situation) const {
    if (noGammaPsi_) return f == QFactor::None ? 0.0 : 1.0;
    double psi[3];
    // The kind of an action doubles as the index of its group in the code.
    Psi(a.kind, a.category, psi);
    double gamma[2];
    Gamma(kVariable, situation, gamma);
    switch (f) {
        case QFactor::None:
            return 0.0;
        case QFactor::GammaQ:
            return gamma[1];
        case QFactor::GammaQPsi0:
            return gamma[1] * psi[0];
        case QFactor::Psi0:
            return psi[0];
        case QFactor::Psi1:
            return psi[1];
        case QFactor::Psi2:
            return psi[2];
        case QFactor::One:
            return 1.0;
    }
    return 0.0;
}

// Appends the combinations of one rule to out, which already holds those of earlier rules. It
// loops over accidental case, leading action, accompanying choices and permanent variants, from
// outside to inside. False means the limit was reached and lastError_ is set.
bool Session::FormRule(const Rule& rule, const std::vector<ActionDef>& actions,
                       std::vector<Combination>& out) {
    std::vector<const ActionDef*> permanent, prestress, variable;
    std::vector<int> accidentalCases;  // each load case of an accidental action is one event
    for (const ActionDef& a : actions) {
        if (a.kind == kPermanent)
            permanent.push_back(&a);
        else if (a.kind == kPrestress)
            prestress.push_back(&a);
        else if (a.kind == kVariable || a.kind == kVariableAlternative)
            variable.push_back(&a);
        else if (a.kind == kAccidental)
            accidentalCases.insert(accidentalCases.end(), a.loadCases.begin(), a.loadCases.end());
    }
    // Options of a variable action: kind 1 all load cases together, kind 2 one at a time.
    auto options = [](const ActionDef& a) {
        // An action with load cases 2 and 3 has the single option {2,3} as kind kVariable, but the
        // two options {2} and {3} as kVariableAlternative.
        std::vector<std::vector<int>> o;
        if (a.kind == kVariable)
            o.push_back(a.loadCases);
        else
            for (int lc : a.loadCases) o.push_back({lc});
        return o;
    };
    // Where Gamma fails it leaves zeros, and put then omits those load cases.
    double gG[2], gA[2], gP[2];
    Gamma(kPermanent, rule.situation, gG);
    Gamma(kAccidental, rule.situation, gA);
    Gamma(kPrestress, rule.situation, gP);
    // Has to come before varying is filled: with both permanent factors equal to 1 there is no
    // favourable variant left to form.
    if (noGammaPsi_) gG[0] = gG[1] = gA[1] = gP[1] = 1.0;
    std::vector<const ActionDef*> varying;  // permanent actions also taken favourable
    // Equal factors would only produce each formula twice, so such actions are not varied.
    for (const ActionDef* p : permanent)
        if (p->favourableToo && std::abs(gG[0] - gG[1]) > 1e-12) varying.push_back(p);
    auto tooMany = [&]() {
        lastError_ = WithNumber(
            "Es entstehen mehr als %d Lastkombinationen; bitte Einwirkungen "
            "zusammenfassen oder Alternativgruppen bilden.",
            static_cast<int>(kMaxCombinations));
        return false;
    };
    // Each permanent action taken both ways doubles the count: 2^14 > kMaxCombinations.
    if (varying.size() >= 14) return tooMany();

    // Duplicates are sought only within the same type; the same formula under another type is
    // kept.
    std::set<std::string> seen;
    for (const Combination& c : out)
        if (c.type == rule.type) seen.insert(c.formula);

    // Bounds the work as well as the result: choices among actions that add nothing
    // repeat a combination without forming a new one.
    std::size_t attempts = 0;
    auto emit = [&](const Factors& f) {
        // The limit is 50 * 10000 = 500000 tries for each call of FormRule, duplicates included.
        if (++attempts > 50 * kMaxCombinations) return tooMany();
        if (f.empty()) return true;
        std::string text = FormatFormula(f);
        if (!seen.insert(text).second) return true;
        // out is shared by all rules of a Calc, so the bound applies to the enabled checks
        // together.
        if (out.size() >= kMaxCombinations) return tooMany();
        out.push_back({rule.type, std::move(text)});
        return true;
    };
    auto put = [&](Factors& f, const std::vector<int>& cases, double factor) {
        // A load case with no positive factor is absent from the formula instead of appearing with
        // 0.
        if (factor <= 0.0) return;
        for (int lc : cases) f[lc] = factor;
    };

    // One choice of a unit of accompanying actions: an action with one of its
    // load-case options, or nothing (the action or group is absent).
    struct Choice {
        const ActionDef* action = nullptr;
        const std::vector<int>* cases = nullptr;
    };
    // Units: each free action, and each alternative group (at most one member acts).
    // Every unit may be absent: an action that relieves the slab must be left out
    // somewhere, or the envelope misses the case without it.
    auto unitsOf = [&](const std::vector<const ActionDef*>& candidates,
                       std::vector<std::vector<std::vector<int>>>& optionStore) {
        std::vector<std::vector<Choice>> units;
        std::map<int, std::size_t> groupUnit;
        // The choices point into optionStore, so the caller must keep it alive and unchanged while
        // it uses the units.
        optionStore.clear();
        optionStore.reserve(candidates.size());
        for (const ActionDef* a : candidates) {
            if (VariableFactor(*a, rule.accompanying, rule.situation) <= 0.0) continue;  // adds nothing
            optionStore.push_back(options(*a));
            std::size_t u = units.size();
            if (a->alternativeGroup > 0) {
                // The first member of a group opens its unit and later members add their options
                // to it. Two kVariable actions in one group give three choices: the first, the
                // second or neither.
                auto [it, added] = groupUnit.try_emplace(a->alternativeGroup, units.size());
                u = it->second;
                if (added) units.emplace_back();
            } else {
                units.emplace_back();
            }
            for (const std::vector<int>& o : optionStore.back()) units[u].push_back({a, &o});
        }
        for (auto& unit : units) unit.push_back({});  // absent last: all present first
        return units;
    };

    // Every choice of accompanying actions with the given leading action (may be
    // null); permanent variants innermost.
    auto formWith = [&](int accidentalCase, const ActionDef* lead, const std::vector<int>* leadCases,
                        const std::vector<const ActionDef*>& candidates) -> bool {
        std::vector<std::vector<std::vector<int>>> optionStore;
        const std::vector<std::vector<Choice>> units = unitsOf(candidates, optionStore);
        std::vector<std::size_t> sizes, index(units.size(), 0);
        for (const auto& u : units) sizes.push_back(u.size());
        // Two free kVariable actions have two choices each, giving 4 tuples; with one varying
        // permanent action that makes 8 formulas.
        do {
            // Each bit of v stands for one varying action, the first in the highest bit. v = 0
            // takes all of them unfavourable; with two, v = 1 makes only the second favourable.
            for (std::size_t v = 0; v < (std::size_t{1} << varying.size()); ++v) {
                Factors f;
                for (const ActionDef* p : permanent) {
                    bool inf = false;
                    for (std::size_t k = 0; k < varying.size(); ++k)
                        if (varying[k] == p) inf = (v >> (varying.size() - 1 - k)) & 1u;
                    put(f, p->loadCases, inf ? gG[0] : gG[1]);
                }
                for (const ActionDef* p : prestress) put(f, p->loadCases, gP[1]);
                if (accidentalCase > 0) put(f, {accidentalCase}, gA[1]);
                if (lead) put(f, *leadCases, VariableFactor(*lead, rule.lead, rule.situation));
                for (std::size_t i = 0; i < units.size(); ++i) {
                    const Choice& c = units[i][index[i]];
                    if (c.action)
                        put(f, *c.cases, VariableFactor(*c.action, rule.accompanying, rule.situation));
                }
                if (!emit(f)) return false;
            }
        } while (!units.empty() && NextTuple(index, sizes));
        return true;
    };

    // The single entry 0 makes the loop below run once without an accidental case, also when the
    // rule wants one but no such action exists.
    std::vector<int> accidentalChoices;
    if (rule.accidental && !accidentalCases.empty())
        accidentalChoices = accidentalCases;
    else
        accidentalChoices.push_back(0);
    static const std::vector<const ActionDef*> kNone;
    for (int accCase : accidentalChoices) {
        if (!rule.leading) {
            // All variable actions accompany (or are absent); none of them present
            // is the combination of the permanent actions alone.
            if (!formWith(accCase, nullptr, nullptr, variable)) return false;
            continue;
        }
        // No variable action at all: the permanent actions alone.
        if (!formWith(accCase, nullptr, nullptr, kNone)) return false;
        for (const ActionDef* lead : variable) {
            if (VariableFactor(*lead, rule.lead, rule.situation) <= 0.0) continue;  // cannot lead
            // Members of the leading action's own alternative group may not accompany it, since at
            // most one of them acts.
            std::vector<const ActionDef*> others;
            for (const ActionDef* a : variable)
                if (a != lead &&
                    (lead->alternativeGroup <= 0 || a->alternativeGroup != lead->alternativeGroup))
                    others.push_back(a);
            for (const std::vector<int>& leadCases : options(*lead))
                if (!formWith(accCase, lead, &leadCases, others)) return false;
        }
    }
    return true;
}

bool Session::HasCode() {
    if (code_) return true;
    lastError_ = "Es ist keine gültige Norm für die Lastkombinationen gewählt.";
    return false;
}

// Clears the old result first, so after any failure the list is empty and lastError_ tells why.
bool Session::Calc() {
    combinations_.clear();
    lastError_.clear();
    if (!HasCode()) return false;
    std::vector<ActionDef> actions;
    // Works on a copy: the load cases appended below would otherwise pile up with each call.
    for (ActionDef a : actions_) {
        if (a.kind < 0 || a.kind >= static_cast<int>(code_->groups.size()))
            continue;  // not a kind of this code
        const Group& g = code_->groups[static_cast<std::size_t>(a.kind)];
        const int nCat = g.categories ? static_cast<int>(g.categories->size()) : 0;
        if (nCat > 0 && (a.category < 0 || a.category >= nCat)) {
            // The inner call fills the first %d with the action, the outer one the remaining %d
            // with the category.
            lastError_ = WithNumber(
                WithNumber("Einwirkung %d: die Kategorie %d gibt es in dieser Norm nicht.", a.number),
                a.category);
            return false;
        }
        const auto alt = alternativeGroups_.find(a.number);
        a.alternativeGroup = alt == alternativeGroups_.end() ? 0 : alt->second;
        // The map is sorted, so each action gets its load cases in ascending order.
        for (const auto& [lc, act] : loadCaseAction_)
            if (act == a.number) a.loadCases.push_back(lc);
        if (a.loadCases.empty()) {
            lastError_ = WithNumber("Der Einwirkung %d ist kein Lastfall zugeordnet.", a.number);
            return false;
        }
        actions.push_back(std::move(a));
    }
    std::vector<Combination> out;
    for (std::size_t check = 0; check < code_->checks.size(); ++check) {
        if (!CheckEnabled(static_cast<int>(check))) continue;
        for (const Rule& rule : code_->checks[check].rules)
            if (!FormRule(rule, actions, out)) return false;
    }
    combinations_ = std::move(out);
    return true;
}

}  // namespace tesmo
