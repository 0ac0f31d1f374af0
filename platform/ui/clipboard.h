#pragma once
// The clipboard: one text held by the process (RTF or plain UTF-8 text).
//
// While a screen is shown, the desktop's clipboard stands behind it: what the
// process puts on the clipboard goes there too, as plain text other programs
// can paste, and what another program put there since is what the process
// reads (as plain text). While the desktop's clipboard still holds what the
// process put there, the process reads its own text, with its formats.

#include <optional>
#include <string>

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
};

class Clipboard {
public:
    static Clipboard& instance();
    // `plain` is what other programs get (UTF-8); empty: the text itself, unless it is RTF.
    void SetText(const std::string& text, const std::string& plain = {});
    bool HasText() const;
    std::string GetText() const;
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
