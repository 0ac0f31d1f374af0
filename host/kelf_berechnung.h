#pragma once
// The calculation as the module runs it (for the position driver and the command-line host):
// after the solution the punching points take their loads again from the new results, before the
// position is stored. The host shows what the run returned, in the order it arose.

#include <string>

#include "dialogs/diagnosen_zeigen.h"
#include "fem/calc/kelf_calc.h"
#include "model/document/rechen_position.h"
#include "punching/modell/durchstanz_uebernahme.h"

namespace kelf {

inline fem::KelfCalcOptionen ModulBerechnung() {
    fem::KelfCalcOptionen o;
    o.nachBerechnung = [](kelf::RechenPosition& position, fem::Diagnosen& diagnosen) {
        durchstanz::Meldungen meldungen;
        durchstanz::LastenAusNeuenErgebnissen(position.Eingabe(), position.Netz(), position.Ergebnisse(),
                                              position.PurnFaelle(), meldungen);
        for (std::string& m : meldungen) fem::Melde(diagnosen, std::move(m), fem::Schwere::Warnung);
    };
    // The position's document tells its messages at once, as every reader of a position does.
    o.melde = ZeigePositionsMeldung;
    // Meshing asks whether the shortest line's length is to be the element size.
    o.mesh.kuerzereSeite = [](const std::string& frage) {
        return ui::MessageService::instance().show(frage, "", ui::MsgButtons::YesNo, ui::MsgIcon::Question,
                                                   ui::MsgAnswer::Yes) == ui::MsgAnswer::Yes;
    };
    return o;
}

// Calculates the position in `doc` as the module does and shows the run's messages.
inline fem::KelfCalcStatus BerechneUndZeige(QXDOM_HANDLE doc,
                                            fem::KelfCalcZusammenfassung* zusammenfassung = nullptr) {
    fem::KelfCalcZusammenfassung eigene;
    fem::KelfCalcZusammenfassung& z = zusammenfassung != nullptr ? *zusammenfassung : eigene;
    const fem::KelfCalcStatus status = fem::KelfCalc(doc, ModulBerechnung(), &z);
    ZeigeDiagnosen(z.meldungen);
    return status;
}

}  // namespace kelf
