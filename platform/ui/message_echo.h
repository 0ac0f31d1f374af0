#pragma once
// How a command-line host without a screen leaves the module's message boxes on
// standard error: with --verbose every box as "[caption, icon] text (buttons ->
// answer)", else only its text, once per text, as "kelf: text" ("kelf: Warnung:
// text", "kelf: Fehler: text", "kelf: Hinweis: text" by its icon). Install() answers every box with its
// default (or a queued answer) and echoes it so; `also`, when given, sees every box first.

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/ui/message_service.h"

namespace ui {

inline void InstallMessageEcho(bool transcript, std::function<void(const MessageRecord&)> also = {}) {
    MessageService& s = MessageService::instance();
    auto gezeigt = std::make_shared<std::set<std::string>>();
    s.setObserver([transcript, gezeigt, also = std::move(also)](const MessageRecord& r) {
        if (also) also(r);
        const char* icon = r.icon == MsgIcon::Error         ? "Fehler"
                           : r.icon == MsgIcon::Warning     ? "Warnung"
                           : r.icon == MsgIcon::Information ? "Hinweis"
                                                            : "";
        if (transcript) {
            std::fprintf(stderr, "[%s%s%s] %s (-> %s)\n", r.caption.c_str(),
                         (*icon != '\0' && !r.caption.empty()) ? ", " : "", icon, r.text.c_str(),
                         ToString(r.answer));
            return;
        }
        if (!gezeigt->insert(r.text).second) return;
        std::fprintf(stderr, "kelf: %s%s%s\n", icon, *icon != '\0' ? ": " : "", r.text.c_str());
    });
    // Scripted without queued answers: every box takes its default, as on the command line, and is
    // echoed by the observer alone.
    s.setMode(MessageService::Mode::Scripted);
}

}  // namespace ui
