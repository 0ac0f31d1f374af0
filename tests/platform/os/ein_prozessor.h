#pragma once
// While it lives, the calling thread may use only the first processor of its affinity mask (threads
// it starts inherit that), so code that sizes its thread sets by the usable processors runs on one
// thread; the mask is restored at the end.
#include <sched.h>

namespace ostest {

class EinProzessor {
public:
    EinProzessor() {
        if (sched_getaffinity(0, sizeof alt_, &alt_) != 0) return;
        int erste = 0;
        while (erste < CPU_SETSIZE && !CPU_ISSET(erste, &alt_)) ++erste;
        cpu_set_t eine;
        CPU_ZERO(&eine);
        CPU_SET(erste, &eine);
        gesetzt_ = sched_setaffinity(0, sizeof eine, &eine) == 0;
    }
    ~EinProzessor() {
        if (gesetzt_) sched_setaffinity(0, sizeof alt_, &alt_);
    }
    EinProzessor(const EinProzessor&) = delete;
    EinProzessor& operator=(const EinProzessor&) = delete;
    bool Gesetzt() const { return gesetzt_; }

private:
    cpu_set_t alt_{};
    bool gesetzt_ = false;
};

}  // namespace ostest
