#include "common/settings/startup_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <thread>

#include "foundation/util/program_folders.h"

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

std::string StartupLogPath() {
    return util::GetProgramRootDir() + "/startup.log";
}

bool WriteStartupLog(const std::string& path, std::string_view text) {
    int fd = -1;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 || !PassingFailure(errno)) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    if (fd < 0) return false;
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
