#pragma once
// The start-up log: one line per progress marker of the global objects while
// they are built, appended to "startup.log" in the program root folder.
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

// The log file of the program: GetProgramRootDir() + "/startup.log".
std::string StartupLogPath();

// Appends "stamp text\n". An open that fails for a passing reason (interrupted,
// busy, too many open files) is tried again every 20 ms, ten times in all; a
// line that cannot be written is dropped without a message. Returns whether the
// line was written.
bool WriteStartupLog(const std::string& path, std::string_view text);

}  // namespace settings
