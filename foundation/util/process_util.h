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

#include <atomic>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/util/user_message.h"
#include "platform/os/process.h"

namespace util {

// Show-window modes the callers pass.
inline constexpr int kShowHide = 0;
inline constexpr int kShowNormal = 1;

// Result of RunProcessAndWait when the program did not run (not found, not
// executable, refused command line).
inline constexpr int kProcessNotStarted = os::kNotStarted;

// Caption of the box that tells why a program was not started.
inline constexpr const char* kStartFailureCaption = "Error";

// The end of a started program as the thread that reaps it learns it, to be asked from any thread (a
// window's timer) without waiting: its exit code (minus the signal number when a signal ended it) once
// it has ended.
class ProgramEnd {
public:
    std::optional<int> ExitCode() const {
        const int c = code_.load(std::memory_order_acquire);
        return c == kRunning ? std::nullopt : std::optional<int>(c);
    }
    void Set(int exitCode) { code_.store(exitCode, std::memory_order_release); }

private:
    static constexpr int kRunning = INT_MIN;
    std::atomic<int> code_{kRunning};
};

// Whether a program (or the program that opens a document) was started; when not,
// `failure` holds what the caller is to show. A started program's end is in `end` (null otherwise):
// a viewer that cannot show the file ends with another code than 0 long after the start.
struct [[nodiscard]] StartResult {
    UserMessage failure;
    std::shared_ptr<const ProgramEnd> end = nullptr;

    bool started() const { return failure.empty(); }
    explicit operator bool() const { return started(); }
};

// A program run to its end: its exit code (0..255; minus the signal number when a
// signal ended it), or kProcessNotStarted and why it did not run.
struct [[nodiscard]] RunResult {
    int exitCode = kProcessNotStarted;
    UserMessage failure;
};

// Runs the program and waits for it without a time-out.
RunResult RunProcessAndWait(const std::vector<std::string>& argv, int showMode = kShowNormal);
RunResult RunProcessAndWait(const char* commandLine, int showMode = kShowNormal);

// Starts the program without waiting for it. The finished program is reaped in
// the background.
StartResult StartProcess(const std::vector<std::string>& argv, int showMode = kShowNormal);
StartResult StartProcess(const char* commandLine, int showMode = kShowNormal);

}  // namespace util
