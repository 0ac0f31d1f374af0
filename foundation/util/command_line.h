#pragma once
// Splitting a command line into an argument vector.
//
// Command lines are still written as one text in a few places (configuration
// values, program-info documents). They are never handed to a shell: the text
// is split here and the program gets the argument vector as it is.
//
// Rules: blanks and tabs separate arguments outside double quotes; a double
// quote starts or ends a quoted run, which may hold blanks; `\"` is a literal
// double quote, inside or outside a run; every other backslash is an ordinary
// character (Windows paths stay whole). Adjacent runs join one argument, so
// `a"b c"d` is the single argument `ab cd`, and `""` is an empty argument.

#include <string>
#include <string_view>
#include <vector>

namespace util {

// Longest command line accepted as one text, in bytes: the callers' contract
// was a buffer of 260 characters with its terminating zero.
inline constexpr std::size_t kMaxCommandLineLength = 259;

struct CommandLineSplit {
    bool ok = false;
    std::vector<std::string> argv;
    std::string error;  // why the text was refused (German, for the user)
};

// Refuses an empty or blank line, a line longer than kMaxCommandLineLength, an
// unbalanced double quote and control characters other than the tab.
CommandLineSplit SplitCommandLine(std::string_view commandLine);

}  // namespace util
