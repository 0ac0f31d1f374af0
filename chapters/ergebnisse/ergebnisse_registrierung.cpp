// The results chapter on its tab of the main dialog, for the life of the module.
#include <memory>

#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "host/kapitel_register.h"

namespace {

const ScopedKapitel kErgebnisKapitel(kTabErgebnisse,
                                     [] { return std::make_unique<kelf::ergebnisse::CKelfDlgErgebnisse>(); });

}  // namespace
