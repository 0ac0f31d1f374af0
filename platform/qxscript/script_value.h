#pragma once
// A value of the document script language: empty, number, text or truth
// value. Numbers are doubles; text is 8-bit (the documents' code page) and
// is turned into numbers and back in the C locale, never the user's.

#include <string>

namespace qxscript {

struct ScriptValue {
    enum class Kind { Empty, Number, Text, Bool };
    Kind kind = Kind::Empty;
    double num = 0.0;
    std::string text;
    bool truth = false;

    static ScriptValue Number(double v) {
        ScriptValue r;
        r.kind = Kind::Number;
        r.num = v;
        return r;
    }
    static ScriptValue Text(std::string v) {
        ScriptValue r;
        r.kind = Kind::Text;
        r.text = std::move(v);
        return r;
    }
    static ScriptValue Bool(bool v) {
        ScriptValue r;
        r.kind = Kind::Bool;
        r.truth = v;
        return r;
    }
};

// Shortest text of at most 15 significant digits ("4.52389", "6", "1e+20").
std::string FormatNumber(double v);
// Reads a whole text (blanks around allowed) as a number; false when it is
// not one. "inf" and "nan" are not numbers here.
bool ParseNumber(const std::string& text, double& out);
// Text form of a value: numbers as FormatNumber, truth values "True"/"False".
std::string ToText(const ScriptValue& v);

}  // namespace qxscript
