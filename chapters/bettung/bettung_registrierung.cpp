// The bedding chapter joins the main dialog on its tab for as long as the
// module is loaded.

#include <memory>

#include "chapters/bettung/kelf_dlg_bettung.h"
#include "dialogs/kapitel_register.h"

namespace kelf::bettung {
namespace {

const ScopedKapitel kRegistrierung(kTabBettung, [] { return std::make_unique<CKelfDlgBettung>(); });

}  // namespace
}  // namespace kelf::bettung
