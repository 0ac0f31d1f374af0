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

}  // namespace ui
