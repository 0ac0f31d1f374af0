// The output chapter on its tab of the main dialog, for the life of the module.
#include <memory>

#include "chapters/ausgabe/ausgabe_eingabe.h"
#include "dialogs/kapitel_register.h"

namespace {

const ScopedKapitel kAusgabeKapitel(kTabAusgabe,
                                    [] { return std::make_unique<kelf::ausgabe::CKelfDlgAusgabeEingabe>(); });

}  // namespace
