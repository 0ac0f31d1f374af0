// The punching chapter joins the main dialog on its tab.
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "host/kapitel_register.h"

namespace {

const ScopedKapitel g_kapitel(kTabDurchstanzen,
                              [] { return std::make_unique<kelf::durchstanz::CKelfDlgPurn>(); });

}  // namespace
