#include "foundation/expr/variable_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "foundation/expr/angle_unit.h"
#include "foundation/expr/formula_abort.h"
#include "foundation/expr/formula_operators.h"
#include "foundation/expr/formula_parser.h"
#include "foundation/expr/number_text.h"

namespace {

constexpr double kOverwriteTolerance = 1e-8;
constexpr double kPi = 3.141592653589793;
constexpr double kEuler = 2.718281828459045;

std::string ShortName(std::string_view fullName) {
    const size_t slash = fullName.rfind('\\');
    return std::string(slash == std::string_view::npos ? fullName : fullName.substr(slash + 1));
}

std::string SortKey(const std::string& fullName, const std::string& shortName, const std::string& unit,
                    double value) {
    return fullName + '|' + shortName + '|' + unit + '|' + FormatNumberSortKey(value);
}

}  // namespace

namespace {
std::atomic<std::uint64_t> g_generation{1};
void Changed() {
    g_generation.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

CVariableTable::~CVariableTable() {
    // An empty table takes no value with it: the cached results of other tables stay valid.
    if (!variables_.empty()) Changed();
}

CVariableTable& CVariableTable::operator=(const CVariableTable& other) {
    parent_ = other.parent_;
    angleUnit_ = other.angleUnit_;
    variables_ = other.variables_;
    errors_ = other.errors_;
    Changed();
    return *this;
}

void CVariableTable::SetParent(CVariableTable* parent) {
    parent_ = parent;
    Changed();
}

void CVariableTable::SetAngleUnit(int unit) {
    angleUnit_ = unit;
    Changed();
}

int CVariableTable::GetAngleUnit() const {
    std::vector<const CVariableTable*> visited;
    for (const CVariableTable* table = this; table != nullptr; table = table->parent_) {
        if (std::find(visited.begin(), visited.end(), table) != visited.end()) break;
        visited.push_back(table);
        if (table->angleUnit_) return *table->angleUnit_;
    }
    return kAngleRadians;
}

std::uint64_t CVariableTable::Generation() {
    return g_generation.load(std::memory_order_relaxed);
}

void CVariableTable::RemoveAll() {
    variables_.clear();
    Changed();
}

void CVariableTable::SetVariable(std::string_view fullName, std::string_view description,
                                 std::string_view unit, double value) {
    std::string shortName = ShortName(fullName);
    auto existing = variables_.find(shortName);
    if (existing != variables_.end() && std::fabs(existing->second.value - value) > kOverwriteTolerance) {
        AddError(formula_code::kOverwritten,
                 shortName + " wird überschrieben mit " + FormatNumberFixed2(value));
    }
    CFormulaVariable& variable = variables_[shortName];
    variable.shortName = shortName;
    variable.fullName = std::string(fullName);
    variable.description = std::string(description);
    variable.unit = std::string(unit);
    variable.value = value;
    Changed();
}

int CVariableTable::CollectVariables(std::vector<std::string>& fullNames,
                                     std::vector<std::string>& shortNames, std::vector<std::string>& units,
                                     std::vector<double>& values) const {
    std::vector<const CVariableTable*> visited;
    return CollectVariables(fullNames, shortNames, units, values, visited);
}

int CVariableTable::CollectVariables(std::vector<std::string>& fullNames,
                                     std::vector<std::string>& shortNames, std::vector<std::string>& units,
                                     std::vector<double>& values,
                                     std::vector<const CVariableTable*>& visited) const {
    if (std::find(visited.begin(), visited.end(), this) != visited.end()) return 0;
    visited.push_back(this);
    int count = 0;
    if (parent_ != nullptr) {
        std::vector<std::string> parentFull, parentShort, parentUnits;
        std::vector<double> parentValues;
        count = parent_->GetSortedVariables(parentFull, parentShort, parentUnits, parentValues, visited);
        fullNames.insert(fullNames.end(), parentFull.begin(), parentFull.end());
        shortNames.insert(shortNames.end(), parentShort.begin(), parentShort.end());
        units.insert(units.end(), parentUnits.begin(), parentUnits.end());
        values.insert(values.end(), parentValues.begin(), parentValues.end());
    }
    for (const auto& [key, variable] : variables_) {
        fullNames.push_back(variable.fullName);
        shortNames.push_back(variable.shortName);
        units.push_back(variable.unit);
        values.push_back(variable.value);
        ++count;
    }
    return count;
}

int CVariableTable::GetSortedVariables(std::vector<std::string>& fullNames,
                                       std::vector<std::string>& shortNames, std::vector<std::string>& units,
                                       std::vector<double>& values) const {
    std::vector<const CVariableTable*> visited;
    return GetSortedVariables(fullNames, shortNames, units, values, visited);
}

int CVariableTable::GetSortedVariables(std::vector<std::string>& fullNames,
                                       std::vector<std::string>& shortNames, std::vector<std::string>& units,
                                       std::vector<double>& values,
                                       std::vector<const CVariableTable*>& visited) const {
    std::vector<std::string> full, brief, unit;
    std::vector<double> value;
    const int count = CollectVariables(full, brief, unit, value, visited);

    // The order is that of the keys "full|short|unit|%16.16le"; the entries are
    // moved by index rather than split back from the key, so a "|" in a name
    // cannot garble them.
    std::vector<std::string> keys(full.size());
    for (size_t i = 0; i < full.size(); ++i) {
        keys[i] = SortKey(full[i], brief[i], unit[i], value[i]);
    }
    std::vector<size_t> order(full.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });

    for (size_t index : order) {
        fullNames.push_back(std::move(full[index]));
        shortNames.push_back(std::move(brief[index]));
        units.push_back(std::move(unit[index]));
        values.push_back(value[index]);
    }
    return count;
}

void CVariableTable::GetVariableList(std::vector<std::string>& lines, std::vector<std::string>& names) const {
    std::vector<std::string> full, brief, unit;
    std::vector<double> value;
    GetSortedVariables(full, brief, unit, value);
    for (size_t i = 0; i < full.size(); ++i) {
        if (std::find(names.begin(), names.end(), brief[i]) != names.end()) continue;
        names.push_back(brief[i]);
        lines.push_back(full[i] + "\t(" + brief[i] + "=" + FormatNumberG(value[i]) + " " + unit[i] + ")");
    }
}

const CFormulaVariable* CVariableTable::FindVisible(std::string_view shortName) const {
    // Equal sort keys mean equal values, so the winner among them does not matter.
    const CFormulaVariable* best = nullptr;
    std::string bestKey;
    std::vector<const CVariableTable*> visited;
    for (const CVariableTable* table = this; table != nullptr; table = table->parent_) {
        if (std::find(visited.begin(), visited.end(), table) != visited.end()) break;
        visited.push_back(table);
        const auto found = table->variables_.find(shortName);
        if (found == table->variables_.end()) continue;
        const CFormulaVariable& variable = found->second;
        std::string key = SortKey(variable.fullName, variable.shortName, variable.unit, variable.value);
        if (best == nullptr || key >= bestKey) {
            best = &variable;
            bestKey = std::move(key);
        }
    }
    return best;
}

bool CVariableTable::Evaluate(std::string_view expression, double& result) {
    try {
        std::string program(expression);
        ConvertFormulaOperators(program);

        // Names are looked up as the parser meets them, so the cost of an
        // evaluation does not grow with the number of variables in view.
        // A variable named like a constant hides the constant.
        CFormulaParser parser(std::move(program));
        parser.SetAngleUnit(GetAngleUnit());
        parser.SetResolver([this](std::string_view name) -> std::optional<double> {
            if (const CFormulaVariable* variable = FindVisible(name)) return variable->value;
            if (name == "pi") return kPi;
            if (name == "e") return kEuler;
            return std::nullopt;
        });

        errors_.clear();
        auto takeMessages = [this, &parser]() {
            for (size_t i = 0; i < parser.Messages().size(); ++i) {
                AddError(parser.Codes()[i], parser.Messages()[i]);
            }
        };
        try {
            const double value = parser.Evaluate();
            takeMessages();
            // An overflow (2^2000) or 0/0 by way of a function is no number to calculate with.
            if (!std::isfinite(value)) {
                AddError(formula_code::kBadNumber, "Das Ergebnis ist keine endliche Zahl.");
                return false;
            }
            result = value;
            return true;
        } catch (const CFormulaAbort& abort) {
            takeMessages();
            // An abort without a message of the parser (nesting limit, a built-in function)
            // still names its cause when other messages came before it.
            if (!parser.AbortRecorded()) AddError(formula_code::kBadNumber, abort.what());
            return false;
        }
    } catch (const std::exception& failure) {
        // Only running out of memory gets here.
        errors_.clear();
        AddError(formula_code::kBadNumber, failure.what());
        return false;
    }
}
