#pragma once
// "kelf calc": calculates a position document through the module library.

#include <ostream>
#include <string>

namespace kelf {

// Exit codes of the calculation command.
inline constexpr int kCalcFertig = 0;
inline constexpr int kCalcFehler = 1;               // not calculated; the file stays byte for byte
inline constexpr int kCalcUngueltigeFaelle = 3;     // calculated and saved; some cases invalid
inline constexpr int kCalcKnotenNichtBemessen = 4;  // calculated and saved; some nodes not designed
// Calculated and saved, but the load cases are assigned to actions and no combination was formed:
// designed on the characteristic load cases. Before 4, after 3.
inline constexpr int kCalcOhneKombinationen = 5;

// Loads libkelf (from $KELF_MODULE, beside the program, or from the build tree), opens the
// document, calls kelfCalc with a progress bar on the terminal, saves the document when the run
// ended with results (a run that failed on the way leaves the file as it was) and prints
// a summary (nodes, elements, load cases, status, then the node design: the nodes that could not
// be designed and the largest required reinforcement per face and direction) to `out`.
int Calc(const std::string& path, std::ostream& out);

}  // namespace kelf
