#pragma once
// The named variables against which formula values are evaluated, and the one
// entry through which an expression text reaches the parser.
//
// Variables carry a full name with a backslash path ("Vortext\l"); expressions
// name them by the short name after the last backslash, and a second variable
// of the same short name replaces the first. The variables of the parent table
// are visible through this one; an own variable wins over a parent's only when
// its full name sorts after the parent's (see Evaluate). The error list holds
// the messages of the last evaluation and of overwritten variables, in order.
// Values carry whatever unit the variable's unit text names.
//
// The table does not own its parent.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/expr/formula_error.h"
#include "foundation/expr/formula_variable.h"

class CVariableTable {
public:
    CVariableTable() = default;
    virtual ~CVariableTable();
    CVariableTable(const CVariableTable&) = default;
    CVariableTable& operator=(const CVariableTable& other);

    CVariableTable* GetParent() const { return parent_; }
    void SetParent(CVariableTable* parent);

    // The angle unit of the trigonometric functions in this table's evaluations (angle_unit.h):
    // its own once set, else its parent's, radians at the root.
    void SetAngleUnit(int unit);
    int GetAngleUnit() const;

    // A number that changes whenever any table's variables or parent change (process-wide, from
    // 1): a formula value keeps its result while the number stays the same.
    static std::uint64_t Generation();

    // Deletes every variable; the error list and the parent stay.
    void RemoveAll();

    // Adds the variable, or replaces the one with the same short name. A value
    // that differs from the replaced one by more than 1e-8 appends the error
    // "<short> wird überschrieben mit <value, two decimals>" with code 1.
    void SetVariable(std::string_view fullName, std::string_view description, std::string_view unit,
                     double value);

    // Appends the parent's variables (sorted) and then this table's own (in the
    // order of their short names) to the four parallel arrays; returns the number
    // appended.
    int CollectVariables(std::vector<std::string>& fullNames, std::vector<std::string>& shortNames,
                         std::vector<std::string>& units, std::vector<double>& values) const;

    // All visible variables, sorted by full name, then short name, unit and the
    // text of the value (byte order of the key "full|short|unit|value").
    // The arrays are passed empty; returns the count.
    int GetSortedVariables(std::vector<std::string>& fullNames, std::vector<std::string>& shortNames,
                           std::vector<std::string>& units, std::vector<double>& values) const;

    // The pick list of formula cells: for every sorted variable whose short name
    // is not yet in `names`, appends the short name to `names` and the line
    // "<full>\t(<short>=<value %lg> <unit>)" to `lines`.
    void GetVariableList(std::vector<std::string>& lines, std::vector<std::string>& names) const;

    // Evaluates an expression text (decimal comma, dotted operators and the
    // constants pi and e allowed). On success writes the result and returns
    // true; otherwise leaves `result` unchanged and returns false. Either way
    // the error list is replaced by the messages of this evaluation. Throws
    // nothing.
    bool Evaluate(std::string_view expression, double& result);

    const std::vector<CFormulaError>& GetErrors() const { return errors_; }
    void ClearErrors() { errors_.clear(); }
    void AddError(int code, std::string text) { errors_.push_back({code, std::move(text)}); }

    const std::map<std::string, CFormulaVariable, std::less<>>& GetVariables() const { return variables_; }

private:
    // The variable an expression means by `shortName`: of all visible variables
    // of that short name, the one whose sort key (see GetSortedVariables) is
    // greatest. Null when none is visible.
    const CFormulaVariable* FindVisible(std::string_view shortName) const;

    // `visited` holds the tables on the way down the parent chain; a table met
    // twice (a parent chain that loops) adds nothing more.
    int CollectVariables(std::vector<std::string>& fullNames, std::vector<std::string>& shortNames,
                         std::vector<std::string>& units, std::vector<double>& values,
                         std::vector<const CVariableTable*>& visited) const;
    int GetSortedVariables(std::vector<std::string>& fullNames, std::vector<std::string>& shortNames,
                           std::vector<std::string>& units, std::vector<double>& values,
                           std::vector<const CVariableTable*>& visited) const;

    CVariableTable* parent_ = nullptr;
    std::optional<int> angleUnit_;
    std::map<std::string, CFormulaVariable, std::less<>> variables_;
    std::vector<CFormulaError> errors_;
};
