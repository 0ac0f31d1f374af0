/*
 * Holds timers in one list keyed by window and id. FireAll and Advance pick from that list into a
 * copy and send each pick through Fire, which checks again that the timer is registered and passes
 * IsWindow, so a timer killed by an earlier handler in the same round is skipped.
 */
#include "platform/ui/timer_service.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace ui {

TimerService& TimerService::instance() {
    static TimerService s;
    return s;
}

void TimerService::SetTimer(Window* w, int timerId, int elapseMs) {
    // Setting a running timer again replaces its period and restarts its count instead of adding a
    // second entry.
    for (Entry& e : timers_)
        if (e.window == w && e.id == timerId) {
            e.period = elapseMs;
            e.elapsed = 0;
            return;
        }
    timers_.push_back({w, timerId, elapseMs, 0});
}

void TimerService::KillTimer(Window* w, int timerId) {
    std::erase_if(timers_, [&](const Entry& e) { return e.window == w && e.id == timerId; });
}

void TimerService::KillAll(Window* w) {
    std::erase_if(timers_, [&](const Entry& e) { return e.window == w; });
}

bool TimerService::IsActive(const Window* w, int timerId) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Entry& e) { return e.window == w && e.id == timerId; });
}

bool TimerService::Fire(Window* w, int timerId) {
    if (!IsActive(w, timerId) || !IsWindow(w)) return false;
    w->SendTimer(timerId);
    return true;
}

int TimerService::FireAll() {
    // Handlers may set or kill timers, which would invalidate iterators into timers_.
    std::vector<Entry> due = timers_;
    int n = 0;
    for (const Entry& e : due)
        if (Fire(e.window, e.id)) ++n;
    return n;
}

int TimerService::Advance(int ms) {
    std::vector<Entry> due;
    for (Entry& e : timers_) {
        e.elapsed += ms;
        if (e.elapsed >= e.period) {
            // Surplus time is dropped: a period of 100 after Advance(250) fires once and counts
            // from 0 again.
            e.elapsed = 0;
            due.push_back(e);
        }
    }
    int n = 0;
    for (const Entry& e : due)
        if (Fire(e.window, e.id)) ++n;
    return n;
}

}  // namespace ui
