#pragma once
// The start-up log: one line per progress marker of the global objects while
// they are built, appended to "startup.log" in the user's log folder (never in
// the program's folder, which may be shared or read-only). The log is rotated:
// once it holds kStartupLogRotateBytes, it becomes "startup.log.1" (the older
// ones ".2", ".3"; the oldest is dropped), so it never grows without bound.
//
// Line form: "[DD.MM.YYYY / hh:mm:ss:mmmm] text", UTC, the milliseconds padded
// to four digits. The time comes from an exchangeable clock so that tests can
// fix it.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace settings {

using StartupLogClock = std::function<std::chrono::system_clock::time_point()>;

// Replaces the clock; an empty function returns to the system clock.
void SetStartupLogClock(StartupLogClock clock);

// "[04.03.2026 / 09:05:03:0007]" for that instant (UTC).
std::string FormatStartupLogStamp(std::chrono::system_clock::time_point when);

inline constexpr std::size_t kStartupLogRotateBytes = 256 * 1024;
inline constexpr int kStartupLogGenerations = 3;

// The user's log folder: $KELF_STATE_HOME/log; else, when $KELF_CONFIG_HOME is set (tests, a
// private installation), $KELF_CONFIG_HOME/state/log; else $XDG_STATE_HOME/kelf/log; else
// $HOME/.local/state/kelf/log. Not created here.
std::string LogFolder();

// The log file of the program: LogFolder() + "/startup.log".
std::string StartupLogPath();

// Appends "stamp text\n", creating the folder (mode 0700) when it is missing and
// rotating a full log first. An open that fails for a passing reason (interrupted,
// busy, too many open files) is tried again every 20 ms, ten times in all; a
// line that cannot be written is dropped without a message. Returns whether the
// line was written.
bool WriteStartupLog(const std::string& path, std::string_view text);

}  // namespace settings
