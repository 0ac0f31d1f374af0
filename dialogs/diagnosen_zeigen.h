#pragma once
// How the dialogs and the module's hosts show what a calculation returned: one message box per
// diagnostic, in order, marked by its severity (on the command line: one line on standard error).
// The same for what a position's driver reports to the sink the host gives it, for the files the
// document library could not open or save, for a text a number cell of a grid refused, and for what
// a helper that shows nothing itself returns (a program or document that could not be opened).

#include <string>

#include "common/position/positions_meldung.h"
#include "foundation/util/process_util.h"
#include "model/results/fem_diagnose.h"
#include "platform/ui/front_end.h"
#include "platform/ui/message_service.h"

namespace kelf {

inline ui::MsgIcon SymbolDerSchwere(fem::Schwere schwere) {
    switch (schwere) {
        case fem::Schwere::Hinweis:
            return ui::MsgIcon::Information;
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
    ui::MessageService::instance().show(meldung.text, meldung.titel, ui::MsgButtons::Ok,
                                        SymbolDerArt(meldung.art));
}

// Shows the message in its box, with its caption and sign; nothing when it is empty.
inline void ZeigeNachricht(const util::UserMessage& nachricht) {
    if (nachricht.empty()) return;
    ui::MessageService::instance().show(
        nachricht.text, nachricht.caption, ui::MsgButtons::Ok,
        nachricht.sign == util::MessageSign::Information ? ui::MsgIcon::Information : ui::MsgIcon::None);
}

// Shows why a program or document was not opened; true when it was.
inline bool Gestartet(const util::StartResult& start) {
    ZeigeNachricht(start.failure);
    return start.started();
}

// What the document library could not open or save, in a box of its own marked as an error.
inline void ZeigeDateifehler(const std::string& text) {
    ZeigePositionsMeldung({MeldungsArt::Fehler, text, "Fehler"});
}

// A text a number cell refused ("1O ist keine Zahl. Bitte ändern"), in a plain box as the dialogs'
// own number fields show it.
inline void ZeigeZellenAblehnung(const std::string& text) {
    ui::MessageBox(text);
}

inline void ZeigeDiagnosen(const fem::Diagnosen& diagnosen) {
    for (const fem::Diagnose& d : diagnosen)
        ui::MessageService::instance().show(d.text, "", ui::MsgButtons::Ok, SymbolDerSchwere(d.schwere));
}

// All of them in one box, in order, marked by the most severe; nothing when there are none. Without a
// screen (the command line) each stays a line of its own, as the line tells the program's name.
inline void ZeigeDiagnosenInEinemFenster(const fem::Diagnosen& diagnosen) {
    if (diagnosen.empty()) return;
    if (ui::GetFrontEnd() == nullptr) {
        ZeigeDiagnosen(diagnosen);
        return;
    }
    const auto rang = [](fem::Schwere s) {
        switch (s) {
            case fem::Schwere::Fehler:
                return 3;
            case fem::Schwere::Warnung:
                return 2;
            case fem::Schwere::Hinweis:
                return 1;
            case fem::Schwere::Meldung:
                break;
        }
        return 0;
    };
    std::string text;
    fem::Schwere schwerste = diagnosen.front().schwere;
    for (const fem::Diagnose& d : diagnosen) {
        text += (text.empty() ? "" : "\n\n") + d.text;
        if (rang(d.schwere) > rang(schwerste)) schwerste = d.schwere;
    }
    ui::MessageService::instance().show(text, "", ui::MsgButtons::Ok, SymbolDerSchwere(schwerste));
}

}  // namespace kelf
