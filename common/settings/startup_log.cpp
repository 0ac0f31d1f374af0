#include "common/settings/startup_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

namespace settings {
namespace {

constexpr int kOpenAttempts = 10;
constexpr auto kRetryPause = std::chrono::milliseconds(20);

StartupLogClock& CurrentClock() {
    static StartupLogClock clock;
    return clock;
}

bool PassingFailure(int error) {
    return error == EINTR || error == EAGAIN || error == EBUSY || error == ETXTBSY || error == EMFILE ||
           error == ENFILE;
}

}  // namespace

void SetStartupLogClock(StartupLogClock clock) {
    CurrentClock() = std::move(clock);
}

std::string FormatStartupLogStamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto day = floor<days>(when);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(when - day)};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "[%02u.%02u.%04d / %02ld:%02ld:%02ld:%04ld]",
                  static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                  static_cast<int>(ymd.year()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()),
                  static_cast<long>(time.subseconds().count()));
    return buffer;
}

std::string LogFolder() {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v != nullptr && *v == '/' ? std::string(v) : std::string();
    };
    if (std::string d = env("KELF_STATE_HOME"); !d.empty()) return d + "/log";
    if (std::string d = env("KELF_CONFIG_HOME"); !d.empty()) return d + "/state/log";
    if (std::string d = env("XDG_STATE_HOME"); !d.empty()) return d + "/kelf/log";
    if (std::string d = env("HOME"); !d.empty()) return d + "/.local/state/kelf/log";
    return "/tmp/kelf-" + std::to_string(::geteuid()) + "/log";
}

std::string StartupLogPath() {
    return LogFolder() + "/startup.log";
}

namespace {

// "startup.log" → ".1" → ".2" → ".3"; the oldest is dropped. A rename that races with another
// process's rotation loses at most the lines of one generation.
void RotateWhenFull(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || static_cast<std::size_t>(st.st_size) < kStartupLogRotateBytes)
        return;
    for (int g = kStartupLogGenerations - 1; g >= 1; --g)
        ::rename((path + "." + std::to_string(g)).c_str(), (path + "." + std::to_string(g + 1)).c_str());
    ::rename(path.c_str(), (path + ".1").c_str());
}

}  // namespace

bool WriteStartupLog(const std::string& path, std::string_view text) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        ::chmod(folder.c_str(), 0700);
    }
    RotateWhenFull(path);
    int fd = -1;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || !PassingFailure(errno)) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    if (fd < 0) return false;
    // The log may lie in a folder others can write (the fallback under /tmp): lines go only into
    // a file of this user, never through a link or into a file someone else left there.
    struct stat geoeffnet {};
    if (::fstat(fd, &geoeffnet) != 0 || !S_ISREG(geoeffnet.st_mode) || geoeffnet.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    const StartupLogClock& clock = CurrentClock();
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    std::string line = FormatStartupLogStamp(now);
    line += ' ';
    line += text;
    line += '\n';
    // One write call with O_APPEND keeps lines of several processes whole.
    const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
    return written == static_cast<ssize_t>(line.size());
}

}  // namespace settings
