#pragma once
// How the dialogs and the module's hosts show what a calculation returned: one message box per
// diagnostic, in order, marked by its severity (on the command line: one line on standard error).
// The same for what a position's driver reports to the sink the host gives it, and for the files
// the document library could not open or save.

#include <string>

#include "common/position/positions_meldung.h"
#include "model/results/fem_diagnose.h"
#include "platform/ui/message_service.h"

namespace kelf {

inline ui::MsgIcon SymbolDerSchwere(fem::Schwere schwere) {
    switch (schwere) {
        case fem::Schwere::Warnung:
            return ui::MsgIcon::Warning;
        case fem::Schwere::Fehler:
            return ui::MsgIcon::Error;
        case fem::Schwere::Meldung:
            break;
    }
    return ui::MsgIcon::None;
}

inline ui::MsgIcon SymbolDerArt(MeldungsArt art) {
    switch (art) {
        case MeldungsArt::Hinweis:
            return ui::MsgIcon::Information;
        case MeldungsArt::Warnung:
            return ui::MsgIcon::Warning;
        case MeldungsArt::Fehler:
            return ui::MsgIcon::Error;
        case MeldungsArt::Meldung:
            break;
    }
    return ui::MsgIcon::None;
}

inline void ZeigePositionsMeldung(const PositionsMeldung& meldung) {
    ui::MessageService::instance().show(meldung.text, "", ui::MsgButtons::Ok, SymbolDerArt(meldung.art));
}

// What the document library could not open or save, in a box of its own marked as an error.
inline void ZeigeDateifehler(const std::string& text) {
    ui::MessageService::instance().show(text, "Fehler", ui::MsgButtons::Ok, ui::MsgIcon::Error);
}

inline void ZeigeDiagnosen(const fem::Diagnosen& diagnosen) {
    for (const fem::Diagnose& d : diagnosen)
        ui::MessageService::instance().show(d.text, "", ui::MsgButtons::Ok, SymbolDerSchwere(d.schwere));
}

}  // namespace kelf
