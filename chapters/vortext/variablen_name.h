#pragma once
// Names of variables as the preamble table accepts them at entry: a letter or
// "_" first, then letters, digits and "_" (ASCII), and not the name of another
// variable of the position.

#include <string>
#include <vector>

class CVarDefList;

bool IstGueltigerVariablenName(const std::string& name);
// The names of the variable, sum and take-over rows of the list, skipping row `ausser`.
std::vector<std::string> VariablenNamen(const CVarDefList& list, int ausser = -1);
// Empty when the name may be used; otherwise the German reason for the user.
std::string PruefeVariablenName(const std::string& name, const std::vector<std::string>& andere);
