// The slab module's output function in the table of calculation functions, so
// that the position driver's calculation with output (the output chapter's
// "Ausgabedokument erstellen", the host's silent calculation) writes the same
// report as "kelf report": the output selection stored in the position (the preset "optimal" without
// one), beside the position file. Made when the library is loaded.

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "common/calcdriver/calc_function_table.h"
#include "dialogs/diagnosen_zeigen.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "report/bericht.h"

namespace {

int KelfBerichtForDriver(QXDOM_HANDLE doc, int /*flag: always with output*/) {
    kelf::bericht::BerichtAuftrag auftrag;
    auftrag.melde = kelf::ZeigePositionsMeldung;
    // A position without a selection gets the report `kelf report` writes for it (the output chapter's
    // preset "optimal"), not its header alone; the output page says so.
    auftrag.ohneAuswahl = kelf::ausgabe::VorlageOptimal;
    const kelf::bericht::BerichtErgebnis e = kelf::bericht::ErstelleBericht(doc, auftrag);
    using kelf::bericht::BerichtStatus;
    if (e.status == BerichtStatus::Geschrieben || e.status == BerichtStatus::OhneErgebnisse ||
        e.status == BerichtStatus::OhneNachweise)
        return 0;
    // The driver sees the missing file; the user learns why it is missing.
    std::string text = kelf::bericht::StatusText(e.status);
    if (!e.fehler.empty()) text += ":\n" + e.fehler;
    ui::MessageService::instance().show(text, "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
    return static_cast<int>(e.status);
}

const ScopedCalcFunction g_kelfBericht("kelfCreateRTF", KelfBerichtForDriver);

}  // namespace
