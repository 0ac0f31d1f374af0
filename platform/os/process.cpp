#include "platform/os/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/os/exit_cleanup.h"

extern char** environ;

namespace os {
namespace {

int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return kNotStarted;
}

// The program file for argv[0]: a name with "/" as it is, else the first executable along $PATH
// (searched here, as the child may not allocate between fork and exec).
std::string Resolve(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string list = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(':', start);
        std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (folder.empty()) folder.assign(1, '.');
        std::string candidate = folder;
        candidate += '/';
        candidate += name;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// The caller's environment with `extra` set in it ("NAME=value"); the pointers refer to environ
// and to `extra`, which must outlive the result.
std::vector<char*> Environment(const std::vector<std::string>& extra) {
    std::vector<char*> env;
    auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string_view own = name(*e);
        const bool replaced =
            std::any_of(extra.begin(), extra.end(), [&](const std::string& x) { return name(x) == own; });
        if (!replaced) env.push_back(*e);
    }
    for (const std::string& x : extra) env.push_back(const_cast<char*>(x.c_str()));
    env.push_back(nullptr);
    return env;
}

void KillGroup(int) {
    ::kill(0, SIGKILL);
}

// Only async-signal-safe calls from here to exec: the parent may run other threads. `inputFd` is
// the program's end of its input channel (-1: none), `callerFd` the caller's end.
[[noreturn]] void Child(int reportFd, int inputFd, int callerFd, pid_t parent, const char* file,
                        char* const* args, char* const* env, const RunOptions& o) {
    auto fail = [reportFd] {
        const int err = errno;
        (void)!::write(reportFd, &err, sizeof err);
        ::_exit(127);
    };
    // The guard kills its group when the caller dies: a killed calculation leaves no mesher
    // running, and no program that the mesher or a viewer started.
    struct sigaction sa {};
    sa.sa_handler = KillGroup;
    ::sigemptyset(&sa.sa_mask);
    if (::sigaction(SIGTERM, &sa, nullptr) != 0) fail();
    sigset_t term;
    ::sigemptyset(&term);
    ::sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_UNBLOCK, &term, nullptr);
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) fail();
    if (::getppid() != parent) ::_exit(127);  // the parent is gone already
    ::setpgid(0, 0);
    // The guard never executes another program, so the caller's descriptors marked close-on-exec
    // would stay open in it for as long as the program runs: a lock the caller holds on a file
    // (flock) would then be held against the program itself. It keeps only its own.
    {
        int keep[3] = {reportFd, inputFd, callerFd};
        std::sort(keep, keep + 3);
        unsigned from = 3;
        for (const int fd : keep) {
            if (fd < static_cast<int>(from)) continue;
            if (static_cast<unsigned>(fd) > from) ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
            from = static_cast<unsigned>(fd) + 1;
        }
        ::close_range(from, ~0U, 0);
    }
    if (o.memoryLimit) {
        const rlimit bound{static_cast<rlim_t>(*o.memoryLimit), static_cast<rlim_t>(*o.memoryLimit)};
        if (::setrlimit(RLIMIT_AS, &bound) != 0) fail();
    }
    if (!o.workingFolder.empty() && ::chdir(o.workingFolder.c_str()) != 0) fail();
    auto redirect = [&](const std::string& file, int target) {
        if (file.empty()) return;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::dup2(fd, target) < 0) fail();
        ::close(fd);
    };
    if (inputFd >= 0) {
        ::close(callerFd);
        if (::dup2(inputFd, STDIN_FILENO) < 0) fail();
        ::close(inputFd);
    }
    redirect(o.stdoutFile, STDOUT_FILENO);
    // The same file twice (both streams into one log) shares one offset.
    if (!o.stderrFile.empty() && o.stderrFile == o.stdoutFile) {
        if (::dup2(STDOUT_FILENO, STDERR_FILENO) < 0) fail();
    } else {
        redirect(o.stderrFile, STDERR_FILENO);
    }
    const pid_t guard = ::getpid();
    const pid_t program = ::fork();
    if (program < 0) fail();
    if (program == 0) {
        sa.sa_handler = SIG_DFL;
        ::sigaction(SIGTERM, &sa, nullptr);
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) fail();
        if (::getppid() != guard) ::_exit(127);
        ::execve(file, args, env);
        fail();
    }
    // The guard hands on the program's end as its own. The input is the program's alone: when it
    // closes it, the caller learns so.
    ::close(reportFd);
    if (inputFd >= 0) ::close(STDIN_FILENO);
    int status = 0;
    while (::waitpid(program, &status, 0) < 0) {
        if (errno != EINTR) ::_exit(127);
    }
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        sa.sa_handler = SIG_DFL;
        ::sigaction(sig, &sa, nullptr);
        ::prctl(PR_SET_DUMPABLE, 0);  // no second core file for the same end
        ::kill(::getpid(), sig);
        ::_exit(128 + sig);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

}  // namespace

std::optional<std::size_t> HelperMemoryLimit(std::size_t wanted) {
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return std::nullopt;
#endif
#endif
    std::size_t limit = wanted;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0)
        limit = std::min(limit, static_cast<std::size_t>(pages) / 4 * 3 * static_cast<std::size_t>(size));
    // A bound the user set on this process (ulimit -v) holds for its helpers as well: a child may
    // not raise its hard limit, and should not go past the soft one the user chose.
    rlimit own{};
    if (::getrlimit(RLIMIT_AS, &own) == 0 && own.rlim_cur != RLIM_INFINITY)
        limit = std::min(limit, static_cast<std::size_t>(own.rlim_cur));
    return limit;
}

std::string DescribeEnd(const RunResult& result, const RunOptions& options) {
    if (result.exitCode == 0) return {};
    if (result.exitCode == kNotStarted)
        return "Das Programm kann nicht gestartet werden" +
               (result.message.empty() ? std::string(".") : ": " + result.message + ".");
    if (result.exitCode == kTimedOut) return "Das Programm wurde nach Ablauf der Zeitgrenze beendet.";
    if (result.exitCode > 0)
        return "Das Programm endete mit dem Code " + std::to_string(result.exitCode) + ".";
    const int sig = -result.exitCode;
    std::string text = "Das Programm wurde durch das Signal " + std::to_string(sig) + " (" +
                       (sigabbrev_np(sig) != nullptr ? std::string("SIG") + sigabbrev_np(sig) : "?") +
                       ") beendet";
    if (options.memoryLimit && (sig == SIGKILL || sig == SIGABRT || sig == SIGSEGV || sig == SIGBUS))
        text += "; vermutlich reichte die Speichergrenze von " + std::to_string(*options.memoryLimit >> 20) +
                " MiB nicht aus";
    return text + ".";
}

RunResult RunProcess(const std::vector<std::string>& argv, const RunOptions& options) {
    StartedProgram program = StartedProgram::Start(argv, options);
    return program.Wait(options.timeout);
}

StartedProgram StartedProgram::Start(const std::vector<std::string>& argv, const RunOptions& options) {
    StartedProgram result;
    if (argv.empty() || argv.front().empty()) {
        result.notStarted_.message = std::strerror(ENOENT);
        return result;
    }
    const std::string file = Resolve(argv.front());
    if (file.empty()) {
        result.notStarted_.message = std::strerror(ENOENT);
        return result;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::vector<char*> env =
        options.environment.empty() ? std::vector<char*>{} : Environment(options.environment);

    // A socket rather than a pipe: a write to a program that is gone fails instead of raising SIGPIPE.
    int input[2] = {-1, -1};
    if (options.inputChannel && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) {
        result.notStarted_.message = std::strerror(errno);
        return result;
    }
    UniqueFd callerEnd(input[0]), programEnd(input[1]);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.notStarted_.message = std::strerror(errno);
        return result;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        result.notStarted_.message = std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    if (pid == 0) {
        ::close(report[0]);
        Child(report[1], programEnd.get(), callerEnd.get(), parent, file.c_str(), args.data(),
              env.empty() ? environ : env.data(), options);
    }
    ::close(report[1]);
    programEnd.reset();
    // Set here too, so that the group exists before anything could signal it.
    ::setpgid(pid, pid);
    result.cleanup_ = ExitCleanup(pid);

    int childErrno = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &childErrno, sizeof childErrno)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof childErrno)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        result.notStarted_.message = std::strerror(childErrno);
        return result;
    }
    result.pid_ = pid;
    result.input_ = std::move(callerEnd);
    return result;
}

StartedProgram::~StartedProgram() {
    Kill();
}

StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      input_(std::move(other.input_)),
      notStarted_(std::move(other.notStarted_)),
      cleanup_(std::move(other.cleanup_)) {}

StartedProgram& StartedProgram::operator=(StartedProgram&& other) noexcept {
    if (this != &other) {
        Kill();
        pid_ = std::exchange(other.pid_, -1);
        input_ = std::move(other.input_);
        notStarted_ = std::move(other.notStarted_);
        cleanup_ = std::move(other.cleanup_);
    }
    return *this;
}

void StartedProgram::Kill() noexcept {
    input_.reset();
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    cleanup_.release();
}

void StartedProgram::Release() noexcept {
    cleanup_.release();
    input_.release();
    pid_ = -1;
}

StartedProgram StartedProgram::Adopt(Handles handles) {
    StartedProgram result;
    if (handles.pid <= 0) return result;
    result.pid_ = handles.pid;
    result.input_.reset(handles.input);
    result.cleanup_ = ExitCleanup(handles.pid);
    return result;
}

bool StartedProgram::Send(std::string_view bytes) {
    if (pid_ <= 0 || !input_.valid()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::send(input_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

RunResult StartedProgram::Wait(std::optional<std::chrono::milliseconds> timeout) {
    if (pid_ <= 0) return notStarted_;
    RunResult result;
    int status = 0;
    const auto ended = [&] {
        result.exitCode = DecodeStatus(status);
        pid_ = -1;
        input_.reset();
        cleanup_.release();
        return result;
    };
    const auto failed = [&] {
        result.exitCode = kNotStarted;
        result.message = std::strerror(errno);
        Kill();
        return result;
    };
    if (!timeout) {
        while (::waitpid(pid_, &status, 0) < 0) {
            if (errno != EINTR) return failed();
        }
        return ended();
    }
    const auto deadline = std::chrono::steady_clock::now() + *timeout;
    // The end is awaited on a descriptor of the process where the system offers one: the caller
    // goes on the moment it ends. Else it looks now and then.
    const UniqueFd endFd(static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0)));
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) return ended();
        if (r < 0 && errno != EINTR) return failed();
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            Kill();
            result.exitCode = kTimedOut;
            return result;
        }
        if (endFd.valid()) {
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
            pollfd p{endFd.get(), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::min<long long>(rest, 60'000)));
        } else {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }
}

RunResult StartDetached(const std::vector<std::string>& argv) {
    RunResult result;
    const std::string file = argv.empty() ? std::string() : Resolve(argv.front());
    if (file.empty()) {
        result.message = std::strerror(ENOENT);
        return result;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.message = std::strerror(errno);
        return result;
    }
    // A go-between in a new session starts the program and ends at once: the program is nobody's child
    // here, so nothing waits for it or leaves it a zombie, and a signal to this process's group misses it.
    const pid_t between = ::fork();
    if (between < 0) {
        result.message = std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    if (between == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            ::execve(file.c_str(), args.data(), environ);
            const int e = errno;
            (void)!::write(report[1], &e, sizeof e);
            ::_exit(127);
        }
        if (program < 0) {
            const int e = errno;
            (void)!::write(report[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(between, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on the program's exec (close-on-exec) or carries why it failed.
    int childErrno = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &childErrno, sizeof childErrno)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof childErrno)) {
        result.message = std::strerror(childErrno);
        return result;
    }
    result.exitCode = 0;
    return result;
}

}  // namespace os
