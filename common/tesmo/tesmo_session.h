#pragma once
// One generator session: the chosen code, variables, the load cases and actions
// of the current generation, the enabled checks and the combinations formed.
// See tesmo.h for the rules; this class is the worker behind the TESMO_* calls.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tesmo/tesmo_catalogue.h"

namespace tesmo {

struct Combination {
    std::string type;
    std::string formula;
};

// Factor of each load case (1-based) of one combination.
using Factors = std::map<int, double>;

// "1,35*(1)+1,50*(3)": load cases ascending, factors with 2..4 decimals.
std::string FormatFormula(const Factors& factors);
std::string FormatFactor(double factor);
// Reads a formula of terms "f*(n)" or "f*(n+m+...)" joined by "+" (decimal comma
// or point, blanks allowed; "-" before a factor is its sign and may stand in
// place of the "+"); nullopt for anything else, a factor of 0 or a load case
// below 1. A negative factor is read and kept.
std::optional<Factors> ParseFormula(std::string_view text);

class Session {
public:
    // Upper bound of combinations of one generation; more is refused.
    static constexpr std::size_t kMaxCombinations = 10000;

    bool SetCode(std::string_view name);
    const Code* code() const { return code_; }
    void SetVariable(std::string_view name, double value) { variables_[std::string(name)] = value; }
    double Variable(std::string_view name, double def) const;
    const std::map<std::string, double, std::less<>>& variables() const { return variables_; }

    bool SelectGroup(std::string_view name);
    const Group* SelectedGroup() const;
    // psi0..2 of a category with the variables applied.
    bool Psi(int group, int category, double out[3]) const;
    bool Gamma(int kind, int situation, double out[2]) const;

    void Clear();
    void SetNoGammaPsi(bool on) { noGammaPsi_ = on; }
    void SetLoadCase(int loadCase, int action);
    void DefineAction(int action, int kind, int category, bool favourableToo);
    void SetAlternativeGroup(int action, int group);
    void EnableCheck(int check, bool on);
    bool CheckEnabled(int check) const;
    bool Calc();

    std::vector<Combination>& combinations() { return combinations_; }
    const std::vector<Combination>& combinations() const { return combinations_; }

    bool WriteGammaPsiProtocol(const std::string& path);
    bool WriteRulesProtocol(const std::string& path);

    const std::string& lastError() const { return lastError_; }
    void SetError(std::string text) { lastError_ = std::move(text); }

private:
    struct ActionDef {
        int number = 0;
        int kind = 0;
        int category = 0;
        bool favourableToo = false;
        int alternativeGroup = 0;
        std::vector<int> loadCases;
    };
    struct Generation;  // working data of one Calc

    // False with the message in lastError_ when no valid code is chosen.
    bool HasCode();

    double VariableFactor(const ActionDef& a, QFactor f, int situation) const;
    bool FormRule(const Rule& rule, const std::vector<ActionDef>& actions, std::vector<Combination>& out);

    const Code* code_ = nullptr;
    std::map<std::string, double, std::less<>> variables_;
    int selectedGroup_ = -1;
    bool noGammaPsi_ = false;
    std::map<int, int> loadCaseAction_;  // load case -> action
    std::vector<ActionDef> actions_;     // in definition order
    std::map<int, int> alternativeGroups_;
    std::map<int, bool> checks_;
    std::vector<Combination> combinations_;
    std::string lastError_;
};

}  // namespace tesmo
