#include "platform/os/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace os {
namespace {

class SpawnActions {
public:
    SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
    ~SpawnActions() {
        if (ok_) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    bool ok() const { return ok_; }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return kNotStarted;
}

}  // namespace

RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options) {
    RunResult result;
    if (argv.empty() || argv.front().empty()) {
        result.message = std::strerror(ENOENT);
        return result;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    SpawnActions actions;
    if (!actions.ok()) {
        result.message = std::strerror(ENOMEM);
        return result;
    }
    int rc = 0;
    if (!options.workingFolder.empty())
        rc = posix_spawn_file_actions_addchdir_np(actions.get(), options.workingFolder.c_str());
    if (rc == 0 && !options.stdoutFile.empty())
        rc = posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, options.stdoutFile.c_str(),
                                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (rc == 0 && !options.stderrFile.empty())
        rc = posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, options.stderrFile.c_str(),
                                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (rc != 0) {
        result.message = std::strerror(rc);
        return result;
    }

    pid_t pid = 0;
    const bool search = argv.front().find('/') == std::string::npos;
    rc = search ? posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ)
                : posix_spawn(&pid, args[0], actions.get(), nullptr, args.data(), environ);
    if (rc != 0) {
        result.message = std::strerror(rc);
        return result;
    }

    int status = 0;
    if (!options.timeout) {
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                result.exitCode = kNotStarted;
                result.message = std::strerror(errno);
                return result;
            }
        }
        result.exitCode = DecodeStatus(status);
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + *options.timeout;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            result.exitCode = DecodeStatus(status);
            return result;
        }
        if (r < 0 && errno != EINTR) {
            result.message = std::strerror(errno);
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            result.exitCode = kTimedOut;
            return result;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

}  // namespace os
