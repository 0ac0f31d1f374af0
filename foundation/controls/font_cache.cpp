/*
 * Looks fonts up by a text key and builds one only on a miss, so callers with equal parameters
 * share one immutable font object. Making a window bold goes through the same lookup, and nothing
 * here removes an entry.
 */
#include "foundation/controls/font_cache.h"

#include "platform/ui/window.h"

CFontCache g_fontCache;

std::string CFontCache::MakeKey(const std::string& face, bool italic, bool underline, int height,
                                int weight) {
    return face + "-" + std::to_string(italic ? 1 : 0) + "-" + std::to_string(underline ? 1 : 0) + "-" +
           std::to_string(height) + "-" + std::to_string(weight);
}

ui::FontPtr CFontCache::GetFont(const std::string& face, bool italic, bool underline, int height,
                                int weight) {
    std::string key = MakeKey(face, italic, underline, height, weight);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    ui::Font f;
    f.face = face;
    f.height = height;
    // Width and strike-out are not part of the key, so they are fixed here; otherwise two
    // different fonts could claim the same entry.
    f.width = 0;
    f.weight = weight;
    f.italic = italic;
    f.underline = underline;
    f.strikeOut = false;
    ui::FontPtr font = std::make_shared<const ui::Font>(f);
    fonts_[key] = font;
    return font;
}

void CFontCache::SetBoldFont(ui::Window* window) {
    if (!ui::IsWindow(window)) return;
    ui::FontPtr current = window->GetFont();
    // With no current font there is no face or height to derive the bold form from.
    if (!current) return;
    window->SetFont(GetFont(current->face, current->italic, current->underline, current->height, ui::FW_BOLD),
                    true);
}
