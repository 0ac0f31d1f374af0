#include "platform/ui/clipboard.h"

namespace ui {

Clipboard& Clipboard::instance() {
    static Clipboard c;
    return c;
}

}  // namespace ui
