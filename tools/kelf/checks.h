#pragma once
// "kelf checks FILE.qxx": runs every check the position holds again on its current results, in
// one step, as the button "Alle Nachweise neu führen" of the checks chapter does (the input dialog
// worked by that one press): the crack check of the laying areas with the bars chosen for them, the
// deflection check with its requirement, the robustness reinforcement. A calculation marks them as
// not run on its new results; this is the one action that runs them again.
//
// Exit codes, as `kelf report`'s: 0 every check run and fulfilled (or none stored), 1 failed
// (nothing saved), 3 the position has no results that belong to its input (not calculated, or
// changed after the calculation): nothing runs, the file stays as it was, 5 saved, but a check is
// not fulfilled or could not be run (each named on standard error).

#include <ostream>
#include <string>

namespace kelf {

int Checks(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace kelf
