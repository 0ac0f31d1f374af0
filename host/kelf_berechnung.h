#pragma once
// The calculation as the module runs it (for the position driver and the command-line host):
// after the solution the punching points take their loads again from the new results, with
// their messages shown, before the position is stored.

#include <string>

#include "fem/calc/kelf_calc.h"
#include "model/durchstanz/durchstanz_uebernahme.h"
#include "platform/ui/message_service.h"

namespace kelf {

inline fem::KelfCalcOptionen ModulBerechnung() {
    fem::KelfCalcOptionen o;
    o.nachBerechnung = [](CKelfData& model) {
        durchstanz::Meldungen meldungen;
        durchstanz::LastenAusNeuenErgebnissen(model, meldungen);
        for (const std::string& m : meldungen)
            ui::MessageService::instance().show(m, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
    };
    return o;
}

}  // namespace kelf
