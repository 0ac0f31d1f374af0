// The punching chapter joins the main dialog on its tab.
#include "chapters/durchstanz/purn_eingabe.h"
#include "dialogs/kapitel_register.h"

namespace {

const ScopedKapitel g_kapitel(kTabDurchstanzen,
                              [] { return std::make_unique<kelf::durchstanz::CKelfDlgPurnEingabe>(); });

}  // namespace
