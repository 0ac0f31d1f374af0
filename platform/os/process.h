#pragma once
// Running another program and waiting for it.
//
// The program gets an argument vector as it is (no shell sees it), so no
// character of an argument can change what runs. A program name without a "/"
// is searched along $PATH. The caller waits until the program ends or the
// optional time-out passes (the program is then killed).
//
// The program runs in a process group of its own and dies with the thread that
// started it (parent-death signal); while it runs, SIGINT, SIGTERM or SIGHUP
// to this process kill its group first (os::ExitCleanup). Standard output and
// error named by the same file share it. The program inherits the caller's environment, with the
// options' variables set in addition.

#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace os {

// Exit code when the program could not be started; distinct from every exit
// code (0..255) and from every signal result (-1..-64).
inline constexpr int kNotStarted = INT_MIN;
// Exit code when the time-out passed and the program was killed.
inline constexpr int kTimedOut = INT_MIN + 1;

// Set the fields one by one (g++ 12 with -Wextra warns on designated
// initialisers that leave fields out).
struct RunOptions {
    std::optional<std::chrono::milliseconds> timeout;  // none: wait as long as it runs
    std::string workingFolder;                         // empty: the caller's current folder
    std::string stdoutFile;                            // empty: inherited; else created or replaced
    std::string stderrFile;                            // empty: inherited; else created or replaced
    // "NAME=value" entries set in the program's environment (a caller's variable of the same name is
    // replaced); empty: the caller's environment as it is.
    std::vector<std::string> environment;
};

struct RunResult {
    // The program's exit code (0..255); minus the signal number when a signal
    // ended it; kNotStarted or kTimedOut.
    int exitCode = kNotStarted;
    // The system's message when the program could not be started ("" otherwise).
    std::string message;

    bool started() const { return exitCode != kNotStarted; }
};

// argv[0] names the program. An empty argv is not started.
RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options = {});

}  // namespace os
