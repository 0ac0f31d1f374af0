#include "chapters/ausgabe/ausgabe_umgebung.h"

#include <cstdlib>

#include "chapters/ausgabe/ausgabe_text.h"
#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "model/kelf_data.h"
#include "platform/os/process.h"
#include "platform/ui/message_service.h"

namespace kelf::ausgabe {

bool IAusgabeUmgebung::EinstellungenBearbeiten(CKelfData& model, bool dreiD) {
    steuerwerte::CKelfEinstellungen sheet(Tr("Einstellungen"));
    sheet.SetModel(&model);
    sheet.ZeigeBildKnoepfe(!dreiD, dreiD);
    return sheet.DoModal() == ui::IDOK;
}

double IAusgabeUmgebung::ErgFaktorAktuell(const CKelfData& model) {
    return model.Darstellung.ErgFaktor > 0.0 ? model.Darstellung.ErgFaktor : -1.0;
}

int IAusgabeUmgebung::AktuellerFall(const CKelfData& model) {
    return model.ErgebnisFall;
}

std::string IAusgabeUmgebung::AusgabeErstellen(CKelfData& model) {
    (void)model;
    ui::MessageBox(Tr("Das Ausgabedokument konnte nicht erstellt werden."), "", ui::MsgButtons::Ok,
                   ui::MsgIcon::Error);
    return {};
}

bool IAusgabeUmgebung::Anzeigen(const std::string& datei) {
    const char* viewer = std::getenv("KELF_VIEWER");
    const std::string programm = viewer && *viewer ? viewer : "xdg-open";
    const os::RunResult r = os::RunProcess({programm, datei});
    if (r.started()) return true;
    ui::MessageBox(
        Formatiere(Tr("Das Ausgabedokument %s konnte nicht angezeigt werden: %s"), {datei, r.message}), "",
        ui::MsgButtons::Ok, ui::MsgIcon::Error);
    return false;
}

IAusgabeUmgebung& StandardUmgebung() {
    static IAusgabeUmgebung standard;
    return standard;
}

}  // namespace kelf::ausgabe
