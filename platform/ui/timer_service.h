#pragma once
// Timers that fire only when asked.
//
// Windows start and stop timers (Window::SetTimer/KillTimer); nothing fires by
// itself. A test fires one timer (Fire) or every due timer (FireAll); a
// command-line loop may call Advance with elapsed milliseconds, which fires each
// timer whose period has passed (once per call). A timer keeps running until it
// is killed or its window is destroyed.

#include <vector>

namespace ui {

class Window;

class TimerService {
public:
    static TimerService& instance();

    void SetTimer(Window* w, int timerId, int elapseMs);
    void KillTimer(Window* w, int timerId);
    void KillAll(Window* w);
    bool IsActive(const Window* w, int timerId) const;
    std::size_t ActiveCount() const { return timers_.size(); }

    // Fires the timer; false when it is not active.
    bool Fire(Window* w, int timerId);
    // Fires every active timer once; returns how many fired.
    int FireAll();
    // Lets `ms` milliseconds pass: fires each timer whose period has elapsed.
    int Advance(int ms);

private:
    struct Entry {
        Window* window;
        int id;
        int period;
        int elapsed;
    };
    std::vector<Entry> timers_;
};

}  // namespace ui
