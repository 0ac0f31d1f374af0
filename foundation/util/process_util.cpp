/*
 * Starts programs in two ways: through os::RunProcess when the caller waits for the exit code, and
 * through posix_spawn when it does not. The forms that take one text split it first and pass the
 * vector on to the other overload. Failures come back as a message in the result; nothing is
 * displayed here.
 */
#include "foundation/util/process_util.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "foundation/util/command_line.h"

extern char** environ;

namespace util {
namespace {

UserMessage StartFailure(std::string systemText) {
    return UserMessage{std::move(systemText), kStartFailureCaption, MessageSign::Information};
}

// Splits a command line; an empty vector when it is refused, with `why` set.
std::vector<std::string> ArgvOrWhy(const char* commandLine, UserMessage& why) {
    // A null pointer is treated as an empty line, which SplitCommandLine refuses. An accepted line
    // has at least one argument, so callers can take an empty vector as a refusal.
    CommandLineSplit split = SplitCommandLine(commandLine ? commandLine : "");
    if (!split.ok) {
        why = StartFailure(std::move(split.error));
        return {};
    }
    return std::move(split.argv);
}

}  // namespace

RunResult RunProcessAndWait(const std::vector<std::string>& argv, int /*showMode*/) {
    os::RunOptions options;
    // The limit is derived from 8 GiB (8 << 30 bytes).
    options.memoryLimit = os::HelperMemoryLimit(std::size_t{8} << 30);
    const os::RunResult result = os::RunProcess(argv, options);
    // If the failed start brings no text, the system's text for ENOENT stands in, so the user
    // still gets a reason.
    if (!result.started())
        return {kProcessNotStarted,
                StartFailure(result.message.empty() ? std::string(std::strerror(ENOENT)) : result.message)};
    return {result.exitCode, {}};
}

RunResult RunProcessAndWait(const char* commandLine, int showMode) {
    RunResult refused;
    const std::vector<std::string> argv = ArgvOrWhy(commandLine, refused.failure);
    if (argv.empty()) return refused;
    return RunProcessAndWait(argv, showMode);
}

StartResult StartProcess(const std::vector<std::string>& argv, int /*showMode*/) {
    // Also protects args[0] below, which needs a first argument.
    if (argv.empty() || argv.front().empty()) return {StartFailure(std::strerror(ENOENT))};
    // The pointers refer to the strings in `argv`, which must stay unchanged until the spawn call
    // returns. The closing null marks the end of the list.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const bool search = argv.front().find('/') == std::string::npos;
    const int rc = search ? posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ)
                          : posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return {StartFailure(std::strerror(rc))};
    // Nobody waits for the program; reap it when it ends so it leaves no zombie, and keep how it ended
    // for a caller that asks.
    auto end = std::make_shared<ProgramEnd>();
    // The thread can outlive both this call and the caller's result, so it holds the pid by value
    // and shares ownership of `end`.
    std::thread([pid, end] {
        int status = 0;
        pid_t r = 0;
        // A signal can interrupt the wait; only then is it repeated.
        while ((r = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        // Exit code 3 is stored as 3, an end by signal 9 as -9. If waitpid itself fails, 0 is
        // stored, so a caller polling ExitCode does not wait for ever.
        end->Set(r < 0                 ? 0
                 : WIFEXITED(status)   ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? -WTERMSIG(status)
                                       : 0);
    }).detach();
    // The empty failure is what makes started() true.
    return {{}, std::move(end)};
}

StartResult StartProcess(const char* commandLine, int showMode) {
    StartResult refused;
    const std::vector<std::string> argv = ArgvOrWhy(commandLine, refused.failure);
    if (argv.empty()) return refused;
    return StartProcess(argv, showMode);
}

}  // namespace util
