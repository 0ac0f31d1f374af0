/*
 * Validates variable names and collects those already taken in a definition list. A caller gathers
 * the names with VariablenNamen, leaving out the row being edited, and passes them to
 * PruefeVariablenName, which tests the form first and then looks for a duplicate.
 */
#include "chapters/vortext/variablen_name.h"

#include <algorithm>

#include "common/vardef/var_def_list.h"

namespace {
bool Buchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
}  // namespace

bool IstGueltigerVariablenName(const std::string& name) {
    if (name.empty() || !Buchstabe(name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return Buchstabe(c) || (c >= '0' && c <= '9'); });
}

// With the default `ausser` of -1 no index matches, so no row is skipped. Rows of another type add
// nothing.
std::vector<std::string> VariablenNamen(const CVarDefList& list, int ausser) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (i == ausser) continue;
        const CVarDefEntry* e = list.GetAt(i);
        if (const auto* v = dynamic_cast<const CVarDefVariable*>(e))
            out.push_back(v->varName);
        else if (const auto* s = dynamic_cast<const CVarDefSummeTabelle*>(e))
            out.push_back(s->varName);
        else if (const auto* w = dynamic_cast<const CVarDefWertUebernahme*>(e))
            out.push_back(w->data.varName);
    }
    return out;
}

std::string PruefeVariablenName(const std::string& name, const std::vector<std::string>& andere) {
    if (!IstGueltigerVariablenName(name))
        return "'" + name +
               "' ist kein gültiger Variablenname (Buchstabe oder _ am Anfang, dann Buchstaben, Ziffern oder "
               "_).";
    // The comparison is exact, so "b1" and "B1" count as different names.
    if (std::find(andere.begin(), andere.end(), name) != andere.end())
        return "Die Variable '" + name + "' ist bereits definiert.";
    return {};
}
