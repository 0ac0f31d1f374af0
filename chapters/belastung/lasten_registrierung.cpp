// The loads chapter joins the main dialog on its tab for as long as the module
// is loaded.

#include <memory>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "dialogs/kapitel_register.h"

namespace {

const ScopedKapitel kRegistrierung(kTabBelastung, [] { return std::make_unique<CKelfDlgLasten>(); });

}  // namespace
