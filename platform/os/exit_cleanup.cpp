#include "platform/os/exit_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace os {
namespace {

constexpr int kSlots = 64;
constexpr std::size_t kPathBytes = 4096;
constexpr int kMaxDepth = 16;

// Slot states: free, being filled, and one per kind.
enum : int { kFree = 0, kFilling = 1, kFile = 2, kFolder = 3, kGroup = 4 };

struct Slot {
    std::atomic<int> state{kFree};
    pid_t owner = 0;  // a child made by fork() inherits the slots, but not what they name
    pid_t group = 0;
    char path[kPathBytes] = {};
};

std::array<Slot, kSlots> g_slots;

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
struct sigaction g_earlier[kSignals.size()];
bool g_installed[kSignals.size()] = {};
std::once_flag g_installOnce;

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Removes what the open folder `dir` holds; recursion is bounded by kMaxDepth.
bool EmptyFolder(int dir, int depth) noexcept {
    if (depth > kMaxDepth) return false;
    bool ok = true;
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, dir, buffer, sizeof buffer);
        if (n <= 0) break;
        bool removedAny = false;
        for (long offset = 0; offset < n;) {
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
            offset += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            if (unlinkat(dir, name, 0) == 0) {
                removedAny = true;
                continue;
            }
            if (errno != EISDIR && errno != EPERM) {
                ok = false;
                continue;
            }
            const int sub = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                ok = false;
                continue;
            }
            ok = EmptyFolder(sub, depth + 1) && ok;
            close(sub);
            if (unlinkat(dir, name, AT_REMOVEDIR) == 0)
                removedAny = true;
            else
                ok = false;
        }
        // Entries removed while reading may shift the listing: read again from the start.
        if (removedAny) lseek(dir, 0, SEEK_SET);
    }
    return ok;
}

void Handler(int signal) {
    const int savedErrno = errno;
    const pid_t self = getpid();
    for (Slot& s : g_slots) {
        if (s.state.load() != kGroup || s.owner != self) continue;
        kill(-s.group, SIGKILL);
        while (waitpid(s.group, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    for (Slot& s : g_slots) {
        const int state = s.state.load();
        if (s.owner != self) continue;
        if (state == kFile) unlink(s.path);
        if (state == kFolder) RemoveTreeNoAlloc(s.path);
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] != signal) continue;
        const struct sigaction& earlier = g_earlier[i];
        const bool function = (earlier.sa_flags & SA_SIGINFO) != 0
                                  ? earlier.sa_sigaction != nullptr
                                  : earlier.sa_handler != SIG_DFL && earlier.sa_handler != SIG_IGN;
        if (function && (earlier.sa_flags & SA_SIGINFO) == 0) {
            earlier.sa_handler(signal);
            errno = savedErrno;
            return;
        }
        if (function) {
            earlier.sa_sigaction(signal, nullptr, nullptr);
            errno = savedErrno;
            return;
        }
    }
    // The default action, so that the parent sees the signal as the cause of the end.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(signal, &dfl, nullptr);
    raise(signal);
    errno = savedErrno;
}

void Install() {
    std::call_once(g_installOnce, [] {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            if (sigaction(kSignals[i], nullptr, &g_earlier[i]) != 0) continue;
            // A signal the process was told to ignore (nohup, a background job) stays ignored.
            if ((g_earlier[i].sa_flags & SA_SIGINFO) == 0 && g_earlier[i].sa_handler == SIG_IGN) continue;
            struct sigaction action {};
            action.sa_handler = Handler;
            sigemptyset(&action.sa_mask);
            for (const int s : kSignals) sigaddset(&action.sa_mask, s);
            action.sa_flags = SA_RESTART;
            g_installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
        }
    });
}

int Claim() {
    Install();
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[static_cast<std::size_t>(i)].state.compare_exchange_strong(expected, kFilling)) return i;
    }
    return -1;
}

}  // namespace

bool RemoveTreeNoAlloc(const char* path) noexcept {
    const int dir = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return errno == ENOENT;
    const bool ok = EmptyFolder(dir, 0);
    close(dir);
    return rmdir(path) == 0 && ok;
}

ExitCleanup::ExitCleanup(Kind kind, const std::string& path) {
    if (kind == Kind::ChildGroup || path.empty() || path.size() >= kPathBytes) return;
    slot_ = Claim();
    if (slot_ < 0) return;
    Slot& s = g_slots[static_cast<std::size_t>(slot_)];
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.owner = getpid();
    s.state.store(kind == Kind::File ? kFile : kFolder);
}

ExitCleanup::ExitCleanup(pid_t group) {
    if (group <= 0) return;
    slot_ = Claim();
    if (slot_ < 0) return;
    Slot& s = g_slots[static_cast<std::size_t>(slot_)];
    s.group = group;
    s.owner = getpid();
    s.state.store(kGroup);
}

ExitCleanup::~ExitCleanup() {
    release();
}

ExitCleanup::ExitCleanup(ExitCleanup&& other) noexcept : slot_(other.slot_) {
    other.slot_ = -1;
}

ExitCleanup& ExitCleanup::operator=(ExitCleanup&& other) noexcept {
    if (this != &other) {
        release();
        slot_ = other.slot_;
        other.slot_ = -1;
    }
    return *this;
}

void ExitCleanup::release() noexcept {
    if (slot_ < 0) return;
    g_slots[static_cast<std::size_t>(slot_)].state.store(kFree);
    slot_ = -1;
}

}  // namespace os
