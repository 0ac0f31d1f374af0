/*
 * Holds the pointer to the installed progress front and draws a one-line bar on a stream. Begin
 * resets the state and draws the first line, Update redraws it in place, and End closes it with a
 * newline.
 */
#include "platform/ui/progress_front.h"

#include <algorithm>

namespace ui {

namespace {
// Not owned: whoever installs a front must keep it alive until another pointer is set.
ProgressFront* g_front = nullptr;
}

ProgressFront* ProgressFront::Current() {
    return g_front;
}
void ProgressFront::SetCurrent(ProgressFront* front) {
    g_front = front;
}

std::string TerminalProgressFront::RenderLine(int percent, const std::string& status, int barWidth) {
    int p = std::clamp(percent, 0, 100);
    // Rounds down: at width 20, 55 percent fills 11 cells and 99 percent fills 19, so the bar is
    // full only at 100.
    int filled = p * barWidth / 100;
    std::string line;
    line.reserve(static_cast<std::size_t>(barWidth) + 16 + status.size());
    line.push_back('[');
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(barWidth - filled), ' ');
    char num[16];
    std::snprintf(num, sizeof num, "] %3d %%", p);
    line.append(num);
    if (!status.empty()) {
        line.push_back(' ');
        line.append(status);
    }
    return line;
}

void TerminalProgressFront::Begin(const std::string& title) {
    // No clamped percentage equals -1, so the Update(0, "") below is not skipped as unchanged.
    percent_ = -1;
    status_.clear();
    open_ = true;
    if (!title.empty()) std::fprintf(out_, "%s\n", title.c_str());
    Update(0, "");
}

void TerminalProgressFront::Update(int percent, const std::string& status) {
    if (percent == percent_ && status == status_) return;
    percent_ = percent;
    status_ = status;
    open_ = true;
    // Blank out the rest of a longer previous line.
    std::string line = RenderLine(percent, status, width_);
    std::fprintf(out_, "\r%-79s", line.c_str());
    // The line has no newline yet, so a buffered stream could hold it back without this.
    std::fflush(out_);
}

void TerminalProgressFront::End() {
    if (!open_) return;
    std::fprintf(out_, "\n");
    std::fflush(out_);
    open_ = false;
}

}  // namespace ui
