// The results chapter on its tab of the main dialog, and its section-line
// values for the model's editing operations, for the life of the module.
#include <memory>

#include "chapters/ergebnisse/ergebnis_eingabe.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/ergebnisse/schnitt_werte_anbindung.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_anbindung_verbund.h"

namespace {

const ScopedKapitel kErgebnisKapitel(kTabErgebnisse, [] {
    return std::make_unique<kelf::ergebnisse::CKelfDlgErgebnisseEingabe>();
});

kelf::ergebnisse::CSchnittWerteAnbindung kSchnittWerte;
const ScopedKelfStandardAnbindung kSchnittWerteRegistrierung(kSchnittWerte);

}  // namespace
