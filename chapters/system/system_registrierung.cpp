// The system chapter joins the main dialog on its tab for as long as the
// module is loaded.

#include <memory>

#include "chapters/system/kelf_dlg_system.h"
#include "host/kapitel_register.h"

namespace kelf::system {
namespace {

const ScopedKapitel kRegistrierung(kTabSystem, [] { return std::make_unique<CKelfDlgSystem>(); });

}  // namespace
}  // namespace kelf::system
