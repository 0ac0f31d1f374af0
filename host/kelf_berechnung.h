#pragma once
// The calculation as the module runs it (for the position driver and the command-line host):
// after the solution the punching points take their loads again from the new results, before the
// position is stored, and a point the check cannot take as stored is named. The host shows what the
// run returned, in the order it arose (a run that did not calculate: all of it in one box).

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/settings/reg_settings.h"
#include "dialogs/diagnosen_zeigen.h"
#include "fem/calc/kelf_calc.h"
#include "model/document/rechen_position.h"
#include "punching/modell/durchstanz_pruefbar.h"
#include "punching/modell/durchstanz_uebernahme.h"

namespace kelf {

// The name under which the answer to a question of the calculation is kept for a position: the
// position's path and the question's text (which names the lengths it is about), hashed (FNV-1a).
inline std::string AntwortName(const std::string& position, const std::string& frage) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : position + '\n' + frage) h = (h ^ c) * 1099511628211ull;
    char text[32];
    std::snprintf(text, sizeof text, "Netzfrage %016llx", static_cast<unsigned long long>(h));
    return text;
}

// `position`: the path of the position calculated (empty: answers are not kept).
inline fem::KelfCalcOptionen ModulBerechnung(const std::string& position = {}) {
    fem::KelfCalcOptionen o;
    o.nachBerechnung = [](kelf::RechenPosition& position, fem::Diagnosen& diagnosen) {
        durchstanz::Meldungen meldungen;
        durchstanz::LastenAusNeuenErgebnissen(position.Eingabe(), position.Netz(), position.Ergebnisse(),
                                              position.PurnFaelle(), meldungen);
        durchstanz::NichtPruefbarePunkte(position.PurnFaelle(), meldungen);
        for (std::string& m : meldungen) fem::Melde(diagnosen, std::move(m), fem::Schwere::Warnung);
    };
    // The position's document tells its messages at once, as every reader of a position does.
    o.melde = ZeigePositionsMeldung;
    // Meshing asks whether the shortest line's length is to be the element size. Every chapter of
    // results may mesh the position again: an answer is kept for the position and that question, so
    // that it is asked once until the mesh size or the shortest line changes (the question names
    // both).
    o.mesh.kuerzereSeite = [position](const std::string& frage) {
        constexpr const char* kSchluessel = "QX-KELF\\Antworten";
        const std::string name = AntwortName(position, frage);
        std::int32_t antwort = -1;
        if (!position.empty()) settings::theRegSettings().ReadLong(kSchluessel, name, &antwort, -1);
        if (antwort == 0 || antwort == 1) return antwort == 1;
        const bool ja =
            ui::MessageService::instance().show(frage, "", ui::MsgButtons::YesNo, ui::MsgIcon::Question,
                                                ui::MsgAnswer::Yes) == ui::MsgAnswer::Yes;
        if (!position.empty()) settings::theRegSettings().WriteLong(kSchluessel, name, ja ? 1 : 0);
        return ja;
    };
    return o;
}

// Calculates the position in `doc` as the module does and shows the run's messages.
inline fem::KelfCalcStatus BerechneUndZeige(QXDOM_HANDLE doc,
                                            fem::KelfCalcZusammenfassung* zusammenfassung = nullptr) {
    fem::KelfCalcZusammenfassung eigene;
    fem::KelfCalcZusammenfassung& z = zusammenfassung != nullptr ? *zusammenfassung : eigene;
    const fem::KelfCalcStatus status =
        fem::KelfCalc(doc, ModulBerechnung(QXDOM_GetCompleteFileName(doc)), &z);
    // A run that did not calculate tells why in one box: the reason and its consequence belong
    // together, and a row of boxes reads as several faults.
    if (status == fem::KelfCalcStatus::Fertig || status == fem::KelfCalcStatus::UngueltigeFaelle)
        ZeigeDiagnosen(z.meldungen);
    else
        ZeigeDiagnosenInEinemFenster(z.meldungen);
    return status;
}

}  // namespace kelf
