#pragma once
// The clipboard: one text held by the process.

#include <string>

namespace ui {

class Clipboard {
public:
    static Clipboard& instance();
    void SetText(const std::string& text) {
        text_ = text;
        hasText_ = true;
    }
    bool HasText() const { return hasText_; }
    std::string GetText() const { return text_; }
    void Empty() {
        text_.clear();
        hasText_ = false;
    }

private:
    std::string text_;
    bool hasText_ = false;
};

}  // namespace ui
