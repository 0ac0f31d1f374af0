#pragma once
// An input value that is either a plain number or an expression text together
// with the number it last evaluated to.
//
// Coordinates, thicknesses, loads and factors are formula values; the number
// carries the unit of the input it stands for. An expression (l/2+0,3,
// max(a;b)) is evaluated against the variable table, not owned, that the owner
// points the value at; without one it sees no variables (constants and
// functions only, angles in radians) and its messages go nowhere. A plain
// number never needs evaluation; an
// expression's cached number is valid as of its last evaluation or document
// read, and an evaluation that fails keeps the previous number (the reasons
// are in the table's error list).
//
// Document form, below the element that owns the value, under a name N:
//   attribute N (double)  the number (an expression's result when written)
//   child element N       only for an expression, exactly one, with
//     attribute "exp"     the expression text, every "," written as "."
// A reader that ignores expressions still finds the number.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/qxdom/qxdom.h"

class CVariableTable;

class CFormulaValue {
public:
    CFormulaValue();
    CFormulaValue(const CFormulaValue& other) = default;
    CFormulaValue(const double& number);  // NOLINT: a number is a formula value
    virtual ~CFormulaValue();

    CFormulaValue& operator=(const CFormulaValue& other) = default;
    // The value becomes a plain number; the table stays.
    CFormulaValue& operator=(double number);
    CFormulaValue& operator=(int number);

    // Plain number 0 with an empty text; the table stays.
    void Init();

    // Sets the value from user input. A decimal comma is read as a point. Input
    // that reads as a number and evaluates to exactly that number is a plain
    // number ("2,5", "3.0", "-3", "1e-5", "2,5E3"); input that starts with a
    // number and evaluates to another result is an expression kept as typed
    // ("2,5*2" with the number 5); input that starts with a number but does not
    // evaluate is that number ("2*(3" gives 2). Input that does not start with a
    // number ("a*2", "(1)", "") is an expression that is not evaluated yet.
    void SetText(std::string_view input);

    // For a plain number the number in "%lg" form (six significant digits),
    // which is also kept as the text; for an expression its text.
    const std::string& GetText();

    // The number; an expression is evaluated first and its result cached (a
    // failed evaluation keeps the cached number). The cached result is taken as
    // long as no variable table changed since it was evaluated.
    double GetValue() const;

    // A copy of the text as it stands: an expression's text, or for a plain
    // number the text that the last GetText formatted (empty when none).
    std::string GetExpression() const { return text_; }

    bool IsNumber() const { return isNumber_; }
    CVariableTable* GetVariableTable() const { return variables_; }
    void SetVariableTable(CVariableTable& table) { variables_ = &table; }
    void SetVariableTable(CVariableTable* table) { variables_ = table; }

    // Arithmetic on the current values; the result is a plain double. The left
    // operand is evaluated first, so with one table the right one's messages
    // are the ones left in its error list.
    double operator+(const CFormulaValue& right) const {
        const double left = GetValue();
        return left + right.GetValue();
    }
    double operator+(double right) const { return GetValue() + right; }
    double operator-(const CFormulaValue& right) const {
        const double left = GetValue();
        return left - right.GetValue();
    }
    double operator-(double right) const { return GetValue() - right; }
    double operator*(const CFormulaValue& right) const {
        const double left = GetValue();
        return left * right.GetValue();
    }
    double operator*(double right) const { return GetValue() * right; }
    // A divisor of exactly 0 appends "Division durch Null." (code 64) to the
    // table's error list and throws CFormulaAbort("Divide by zero"), as the
    // parser does for a division in an expression: no number comes out of it.
    double operator/(double right) const;

    // The value becomes a plain number equal to the result.
    CFormulaValue& operator+=(double right);
    CFormulaValue& operator*=(double right);

    // Exact comparisons of the current values (an expression on either side is
    // evaluated first).
    bool operator==(double right) const { return GetValue() == right; }
    bool operator!=(double right) const { return GetValue() != right; }
    bool operator<(double right) const { return GetValue() < right; }
    bool operator>(double right) const { return GetValue() > right; }
    bool operator<=(double right) const { return GetValue() <= right; }
    bool operator>=(double right) const { return GetValue() >= right; }
    bool operator<(const CFormulaValue& right) const {
        const double left = GetValue();
        return left < right.GetValue();
    }
    bool operator>(const CFormulaValue& right) const {
        const double left = GetValue();
        return left > right.GetValue();
    }
    bool operator<=(const CFormulaValue& right) const {
        const double left = GetValue();
        return left <= right.GetValue();
    }
    bool operator>=(const CFormulaValue& right) const {
        const double left = GetValue();
        return left >= right.GetValue();
    }

    // Document form (see above). ReadDom evaluates nothing: an expression keeps
    // the stored number until GetValue; a "," in a stored expression is read as
    // the argument separator ";". WriteDom evaluates first and writes every ","
    // of an expression as "." (the text in memory changes too).
    void ReadDom(QXDOM_HANDLE element, std::string_view name);
    void WriteDom(QXDOM_HANDLE element, std::string_view name);

private:
    bool isNumber_ = true;
    std::string text_;
    mutable double value_ = 0.0;  // the cached result of an expression
    // The table generation and table the cached result was evaluated with (0: not evaluated
    // since the text or the number last changed); an expression is evaluated again only when
    // a variable may have changed.
    mutable std::uint64_t evaluatedAt_ = 0;
    mutable const CVariableTable* evaluatedWith_ = nullptr;
    CVariableTable* variables_ = nullptr;
};

// A formula value without a table, read from the document form.
CFormulaValue ReadFormulaValue(QXDOM_HANDLE element, std::string_view name);

// Writes the value in the document form.
void WriteFormulaValue(QXDOM_HANDLE element, std::string_view name, const CFormulaValue& value);
