/*
 * Runs queued tasks in posting order, at most as many as were waiting on entry.
 */
#include "platform/ui/message_pump.h"

namespace ui {

MessagePump& MessagePump::instance() {
    static MessagePump p;
    return p;
}

int MessagePump::Pump() {
    std::size_t n = queue_.size();
    int ran = 0;
    for (std::size_t i = 0; i < n && !queue_.empty(); ++i) {
        auto task = std::move(queue_.front());
        // Removed before it runs, so the task itself may post, pump or clear.
        queue_.pop_front();
        if (task) task();
        ++ran;
    }
    return ran;
}

}  // namespace ui
