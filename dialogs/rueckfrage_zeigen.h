#pragma once
// How the dialogs and hosts put an operation's questions and messages on screen: a question box
// with the question sign and the question's buttons, one message box per message in order (an
// editing refusal: an OK box without a sign).

#include <vector>

#include "common/position/rueckfrage.h"
#include "dialogs/diagnosen_zeigen.h"
#include "model/editing/edit_ergebnis.h"
#include "platform/ui/message_service.h"

namespace kelf {

inline bool StelleRueckfrage(const Rueckfrage& frage) {
    const bool jaNein = frage.art == FrageArt::JaNein;
    const ui::MsgAnswer antwort = ui::MessageService::instance().show(
        frage.text, "", jaNein ? ui::MsgButtons::YesNo : ui::MsgButtons::OkCancel, ui::MsgIcon::Question);
    return antwort == (jaNein ? ui::MsgAnswer::Yes : ui::MsgAnswer::Ok);
}

inline void ZeigeMeldungen(const std::vector<PositionsMeldung>& meldungen) {
    for (const PositionsMeldung& m : meldungen) ZeigePositionsMeldung(m);
}

// An editing operation's result after its messages were shown.
inline EditErgebnis Gezeigt(EditErgebnis ergebnis) {
    ZeigeMeldungen(ergebnis.meldungen);
    return ergebnis;
}

// Tells and asks on screen.
inline Rueckmeldung BildschirmRueckmeldung() {
    return Rueckmeldung{ZeigePositionsMeldung, StelleRueckfrage};
}

}  // namespace kelf
