#pragma once
// The clipboard: one text held by the process (RTF or plain UTF-8 text).
//
// While a screen is shown, the desktop's clipboard stands behind it: what the
// process puts on the clipboard goes there too, as plain text other programs
// can paste, and what another program put there since is what the process
// reads (as plain text). While the desktop's clipboard still holds what the
// process put there, the process reads its own text, with its formats. A
// picture another program put there (and no text) is read as a PNG picture.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class SystemClipboard {
public:
    virtual ~SystemClipboard() = default;
    // The process's text on the desktop's clipboard: its plain text (UTF-8) and, when the text is
    // RTF, the RTF as well.
    virtual void Put(const std::string& plain, const std::string& rtf) = 0;
    // The desktop clipboard's plain text when another program put it there since the last Put;
    // nullopt while it holds the process's own text or holds no text.
    virtual std::optional<std::string> Foreign() const = 0;
    // A picture another program put there without a text: PNG bytes and the size in pixels.
    struct Picture {
        std::vector<std::uint8_t> png;
        int width = 0, height = 0;
    };
    virtual std::optional<Picture> ForeignPicture() const { return std::nullopt; }
};

class Clipboard {
public:
    static Clipboard& instance();
    // `plain` is what other programs get (UTF-8); empty: the text itself, unless it is RTF.
    void SetText(const std::string& text, const std::string& plain = {});
    bool HasText() const;
    std::string GetText() const;
    // The desktop's picture (only while a screen is shown and the desktop holds a picture, no text).
    std::optional<SystemClipboard::Picture> GetPicture() const {
        return system_ == nullptr ? std::nullopt : system_->ForeignPicture();
    }
    void Empty() {
        text_.clear();
        hasText_ = false;
    }
    // The desktop's clipboard behind this one (null: none). The caller keeps it alive while attached.
    void Attach(SystemClipboard* system) { system_ = system; }
    SystemClipboard* System() const { return system_; }

private:
    std::string text_;
    bool hasText_ = false;
    SystemClipboard* system_ = nullptr;
};

}  // namespace ui
