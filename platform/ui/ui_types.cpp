/*
 * Stands in for the desktop's look with fixed colours and metrics, one default font and a
 * process-wide bitmap table. The lookups by index are plain switches without state. The font and
 * the table are built on first use and then shared by later callers.
 */
#include "platform/ui/ui_types.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"

namespace ui {

Colour GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_MENU:
            return RGB(240, 240, 240);
        case COLOR_WINDOWTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNFACE:
            return RGB(240, 240, 240);
        case COLOR_BTNSHADOW:
            return RGB(160, 160, 160);
        case COLOR_GRAYTEXT:
            return RGB(109, 109, 109);
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        case COLOR_3DDKSHADOW:
            return RGB(105, 105, 105);
        case COLOR_3DLIGHT:
            return RGB(227, 227, 227);
    }
    // An unknown index gives 0, the same value as RGB(0, 0, 0), so a caller cannot tell it from
    // black.
    return 0;
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXHSCROLL:
            return 17;
        case SM_CXVSCROLL:
            return 17;
        case SM_CYHSCROLL:
            return 17;
    }
    return 0;
}

FontPtr DefaultGuiFont() {
    static const FontPtr font = std::make_shared<const Font>();
    return font;
}

BitmapResources& BitmapResources::instance() {
    static BitmapResources r;
    return r;
}

BitmapPtr BitmapResources::Load(int id) const {
    auto it = bitmaps_.find(id);
    if (it == bitmaps_.end()) return nullptr;
    // Every hit builds a new Bitmap from the stored entry, so two loads of one id return separate
    // objects.
    return std::make_shared<Bitmap>(it->second);
}

}  // namespace ui
