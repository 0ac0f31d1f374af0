#pragma once
// The thread's pending messages.
//
// Work that a real system would deliver through the message queue (a posted
// message, a click a test wants to happen while a calculation runs) is posted
// here and runs when somebody pumps: the progress dialog on each step, a modal
// loop, a test. Posting from a task is allowed; such a task runs in the same
// pump only when `Pump` is called again.

#include <deque>
#include <functional>

namespace ui {

class MessagePump {
public:
    static MessagePump& instance();
    void Post(std::function<void()> task) { queue_.push_back(std::move(task)); }
    // Runs every task that was pending when the call began; returns how many ran.
    int Pump();
    std::size_t Pending() const { return queue_.size(); }
    void Clear() { queue_.clear(); }

private:
    std::deque<std::function<void()>> queue_;
};

inline void PostTask(std::function<void()> task) {
    MessagePump::instance().Post(std::move(task));
}
inline int PumpMessages() {
    return MessagePump::instance().Pump();
}

}  // namespace ui
