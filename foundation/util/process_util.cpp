#include "foundation/util/process_util.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "foundation/util/command_line.h"
#include "platform/ui/message_service.h"

extern char** environ;

namespace util {
namespace {

constexpr const char* kErrorCaption = "Error";

void ShowStartFailure(const std::string& systemText) {
    ui::MessageService::instance().show(systemText, kErrorCaption, ui::MsgButtons::Ok,
                                        ui::MsgIcon::Information);
}

// Splits a command line; shows why it is refused and returns an empty vector then.
std::vector<std::string> ArgvOrMessage(const char* commandLine) {
    const CommandLineSplit split = SplitCommandLine(commandLine ? commandLine : "");
    if (!split.ok) {
        ShowStartFailure(split.error);
        return {};
    }
    return split.argv;
}

}  // namespace

int RunProcessAndWait(const std::vector<std::string>& argv, int /*showMode*/) {
    os::RunOptions options;
    options.memoryLimit = os::HelperMemoryLimit(std::size_t{8} << 30);
    const os::RunResult result = os::RunProcess(argv, options);
    if (!result.started()) {
        ShowStartFailure(result.message.empty() ? std::string(std::strerror(ENOENT)) : result.message);
        return kProcessNotStarted;
    }
    return result.exitCode;
}

int RunProcessAndWait(const char* commandLine, int showMode) {
    const std::vector<std::string> argv = ArgvOrMessage(commandLine);
    if (argv.empty()) return kProcessNotStarted;
    return RunProcessAndWait(argv, showMode);
}

bool StartProcess(const std::vector<std::string>& argv, int /*showMode*/) {
    if (argv.empty() || argv.front().empty()) {
        ShowStartFailure(std::strerror(ENOENT));
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const bool search = argv.front().find('/') == std::string::npos;
    const int rc = search ? posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ)
                          : posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        ShowStartFailure(std::strerror(rc));
        return false;
    }
    // Nobody waits for the program; reap it when it ends so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool StartProcess(const char* commandLine, int showMode) {
    const std::vector<std::string> argv = ArgvOrMessage(commandLine);
    if (argv.empty()) return false;
    return StartProcess(argv, showMode);
}

}  // namespace util
