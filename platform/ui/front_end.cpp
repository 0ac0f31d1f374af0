/*
 * Holds one shared, non-owning front end pointer and sends long work through it, or runs the work
 * directly when null.
 */
#include "platform/ui/front_end.h"

namespace ui {

namespace {
FrontEnd* g_frontEnd = nullptr;
}

void SetFrontEnd(FrontEnd* frontEnd) {
    g_frontEnd = frontEnd;
}

FrontEnd* GetFrontEnd() {
    return g_frontEnd;
}

void RunBeside(const std::string& title, const std::function<void()>& work) {
    if (g_frontEnd != nullptr)
        g_frontEnd->RunBeside(title, work);
    else
        work();
}

}  // namespace ui
