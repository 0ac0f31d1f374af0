#pragma once
// "kelf punch": the punching check of every punching point of a position
// document, with the material database beside the program.

#include <ostream>
#include <string>

namespace kelf {

// Exit codes of the punching command.
inline constexpr int kPunchFertig = 0;         // every point checked and fulfilled
inline constexpr int kPunchFehler = 1;         // the document cannot be read
inline constexpr int kPunchUngueltig = 3;      // some points have invalid input (named)
inline constexpr int kPunchNichtErfuellt = 5;  // some points fail their check

// Prints for every point its number, its outcome, its messages and its result
// text (line breaks as "\n") to `out`. The document is not changed.
int Punch(const std::string& path, std::ostream& out);

}  // namespace kelf
