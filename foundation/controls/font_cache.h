#pragma once
// Fonts by face, style, height and weight, kept for the life of the process.
//
// Two requests with equal parameters return the same font object, so dialogs
// can make a control's text bold without managing fonts. The key is the text
// "%s-%d-%d-%d-%d" of face, italic, underline, height and weight.

#include <map>
#include <string>

#include "platform/ui/font.h"

namespace ui {
class Window;
}

class CFontCache {
public:
    ui::FontPtr GetFont(const std::string& face, bool italic, bool underline, int height, int weight);
    // Gives the window the bold form (weight 700) of its own font; a window
    // without a font of its own is left as it is.
    void SetBoldFont(ui::Window* window);
    std::size_t GetCount() const { return fonts_.size(); }

    static std::string MakeKey(const std::string& face, bool italic, bool underline, int height, int weight);

private:
    std::map<std::string, ui::FontPtr> fonts_;
};

// The process-wide cache.
extern CFontCache g_fontCache;
