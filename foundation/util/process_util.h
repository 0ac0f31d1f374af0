#pragma once
// Starting external programs (mesh generator, CAD program, material editor,
// sketch program, document viewer).
//
// A program is started from an argument vector: argv[0] names the program
// (searched along $PATH when it holds no "/"), the others are passed unchanged,
// and no shell ever sees them. The one-text forms split the command line with
// SplitCommandLine (command_line.h) and refuse an over-long or malformed line
// with a message box instead of cutting it.
//
// A start that fails shows the system's text in a message box titled "Error"
// (information icon) and gives kProcessNotStarted, which no program's exit code
// can equal. The show-window mode is kept for the callers' sake; programs run
// without a window of ours, so it has no effect.

#include <string>
#include <vector>

#include "platform/os/process.h"

namespace util {

// Show-window modes the callers pass.
inline constexpr int kShowHide = 0;
inline constexpr int kShowNormal = 1;

// Result of RunProcessAndWait when the program did not run (not found, not
// executable, refused command line).
inline constexpr int kProcessNotStarted = os::kNotStarted;

// Runs the program, waits for it without a time-out and returns its exit code
// (0..255; minus the signal number when a signal ended it).
int RunProcessAndWait(const std::vector<std::string>& argv, int showMode = kShowNormal);
int RunProcessAndWait(const char* commandLine, int showMode = kShowNormal);

// Starts the program without waiting for it; true when it was started. The
// finished program is reaped in the background.
bool StartProcess(const std::vector<std::string>& argv, int showMode = kShowNormal);
bool StartProcess(const char* commandLine, int showMode = kShowNormal);

}  // namespace util
