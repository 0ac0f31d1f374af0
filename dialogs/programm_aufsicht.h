#pragma once
// Programs a button of the dialogs handed a file to and left running (a help page, the getting-started
// guide, the report): one that was not started is told at once; one that starts but ends with another
// code than 0 (the desktop's opener without a program for the file, a viewer that cannot read it) is
// told when the window that started it next takes its timer, in German, with the file, the program and
// what to do. Nobody waits for such a program: the dialog goes on while the user reads.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/diagnosen_zeigen.h"
#include "foundation/util/process_util.h"
#include "platform/ui/message_service.h"
#include "platform/ui/window.h"

namespace kelf {

class ProgrammAufsicht {
public:
    // The timer of the window that started the programs; an id no window of the module uses otherwise.
    static constexpr int kTimer = 7301;
    static constexpr int kTakt = 250;  // ms

    // Tells why `start` failed, or watches the started program from `fenster`'s timer; true when it
    // started. `was` is the first line of the message ("Die Hilfeseite … kann nicht angezeigt werden:
    // …"), `abhilfe` what the user can do.
    bool Starte(ui::Window& fenster, const util::StartResult& start, const std::string& programm,
                std::string was, std::string abhilfe) {
        if (!Gestartet(start)) return false;
        if (start.end == nullptr) return true;
        laufend_.push_back({start.end, std::move(was), programm, std::move(abhilfe)});
        fenster.SetTimer(kTimer, kTakt);
        return true;
    }

    // For the window's OnTimer: false when the timer is another's. Each program that ended with an error
    // since is told once; the timer stops when none runs any more.
    bool OnTimer(ui::Window& fenster, int timerId) {
        if (timerId != kTimer) return false;
        // The ended ones leave the list before a box shows: the box runs the event loop, and the timer
        // may come again meanwhile.
        std::vector<std::pair<int, Laufend>> fehlgeschlagen;
        for (auto it = laufend_.begin(); it != laufend_.end();) {
            const std::optional<int> code = it->ende->ExitCode();
            if (!code) {
                ++it;
                continue;
            }
            if (*code != 0) fehlgeschlagen.emplace_back(*code, std::move(*it));
            it = laufend_.erase(it);
        }
        if (laufend_.empty()) fenster.KillTimer(kTimer);
        for (const auto& [code, p] : fehlgeschlagen)
            ui::MessageService::instance().show(p.was + "\nDas Programm \"" + p.programm +
                                                    "\" endete mit dem Fehlercode " + std::to_string(code) +
                                                    ".\n" + p.abhilfe,
                                                "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        return true;
    }

    bool Leer() const { return laufend_.empty(); }

private:
    struct Laufend {
        std::shared_ptr<const util::ProgramEnd> ende;
        std::string was, programm, abhilfe;
    };
    std::vector<Laufend> laufend_;
};

}  // namespace kelf
