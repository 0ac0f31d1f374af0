/*
 * Holds the process's text and passes it on to an attached system clipboard. On reading, a text
 * another program put there takes precedence over the stored one.
 */
#include "platform/ui/clipboard.h"

namespace ui {

namespace {

bool IsRtf(const std::string& text) {
    return text.rfind("{\\rtf", 0) == 0;
}

}  // namespace

Clipboard& Clipboard::instance() {
    static Clipboard c;
    return c;
}

void Clipboard::SetText(const std::string& text, const std::string& plain) {
    text_ = text;
    hasText_ = true;
    if (system_ == nullptr) return;
    const bool rtf = IsRtf(text);
    // RTF without a plain version goes out with an empty plain text, so its markup is not offered
    // as text.
    system_->Put(plain.empty() && !rtf ? text : plain, rtf ? text : std::string());
}

bool Clipboard::HasText() const {
    return hasText_ || (system_ != nullptr && system_->Foreign().has_value());
}

std::string Clipboard::GetText() const {
    if (system_ != nullptr)
        if (std::optional<std::string> fremd = system_->Foreign()) return *fremd;
    return text_;
}

}  // namespace ui
