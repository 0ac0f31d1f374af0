#pragma once
// Running another program and waiting for it, or starting one that lives on its own.
//
// The program gets an argument vector as it is (no shell sees it), so no
// character of an argument can change what runs. A program name without a "/"
// is searched along $PATH. The caller waits until the program ends or the
// optional time-out passes (the program is then killed).
//
// The program runs in a process group of its own under a small guard process
// that leads the group: the guard dies with the thread that started it
// (parent-death signal) and then kills the whole group, so that nothing the
// program started outlives a killed caller. While it runs, SIGINT, SIGTERM or
// SIGHUP to this process kill its group first (os::ExitCleanup). A memory
// bound limits the address space of the program and of everything it starts. Standard output and
// error named by the same file share it. The program inherits the caller's environment, with the
// options' variables set in addition.
//
// A program can also be started ahead of its work (StartedProgram): it loads while the caller
// prepares the work, and learns on its standard input when to begin.

#include <chrono>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/exit_cleanup.h"
#include "platform/os/unique_fd.h"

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
    // Bound of the program's address space in bytes; none: unbounded. A program that reaches it
    // fails to get memory (and usually ends with a message or a signal).
    std::optional<std::size_t> memoryLimit;
    // The program's standard input is a channel the caller writes to (StartedProgram::Send); false:
    // inherited.
    bool inputChannel = false;
};

struct RunResult {
    // The program's exit code (0..255); minus the signal number when a signal
    // ended it; kNotStarted or kTimedOut.
    int exitCode = kNotStarted;
    // The system's message when the program could not be started ("" otherwise).
    std::string message;

    bool started() const { return exitCode != kNotStarted; }
};

// A memory bound for helper programs: `wanted`, but never more than three quarters of the
// machine's memory, so that a runaway helper fails instead of the machine, nor more than the
// address-space limit this process runs under (its soft limit, which the user's `ulimit -v` sets).
// None in builds with the address sanitizer: their programs reserve a shadow of terabytes.
std::optional<std::size_t> HelperMemoryLimit(std::size_t wanted);

// What ended a program, for a message to the user: "" for exit code 0, else a German sentence
// naming the exit code, the signal (with a hint at the memory bound for SIGKILL/SIGABRT/SIGSEGV
// when one was set), the time-out or the start failure.
std::string DescribeEnd(const RunResult& result, const RunOptions& options);

// argv[0] names the program. An empty argv is not started.
RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options = {});

// A program started now and waited for later (RunProcess is Start and Wait at once). The owner
// that lets it go without waiting kills its group and collects it.
class StartedProgram {
public:
    StartedProgram() = default;
    ~StartedProgram();
    StartedProgram(StartedProgram&& other) noexcept;
    StartedProgram& operator=(StartedProgram&& other) noexcept;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Returns once the program runs (or could not be started: Wait then tells why).
    static StartedProgram Start(const std::vector<std::string>& argv, const RunOptions& options = {});

    bool running() const { return pid_ > 0; }
    // Writes to the program's standard input (options.inputChannel); false when it takes nothing
    // more (it has ended or closed its input, or has no channel).
    bool Send(std::string_view bytes);
    // Waits until the program ends, at most `timeout` from this call (the program is then killed).
    RunResult Wait(std::optional<std::chrono::milliseconds> timeout);

    // The program's process (the leader of its group) and its input channel, for an owner elsewhere
    // in this process that takes the program on (Adopt) before this one lets it go (Release).
    struct Handles {
        pid_t pid = -1;
        int input = -1;
    };
    Handles handles() const { return {pid_, input_.get()}; }
    // Lets the program go without ending it: this object no longer ends it, nor on a signal.
    void Release() noexcept;
    // Takes on a running program another owner in this process holds (and then releases).
    static StartedProgram Adopt(Handles handles);

private:
    void Kill() noexcept;

    pid_t pid_ = -1;
    UniqueFd input_;
    RunResult notStarted_;
    ExitCleanup cleanup_;
};

// Starts a program that lives on its own (a viewer the user works with): it runs in a session of its own,
// nobody waits for it, and it outlives this process. Returns as soon as the program was started: exit code
// 0 then, else kNotStarted with the system's message (no such program, not executable).
RunResult StartDetached(const std::vector<std::string>& argv);

}  // namespace os
