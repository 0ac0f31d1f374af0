// The control-values chapter joins the main dialog on its tab for as long as
// the module is loaded.

#include <memory>

#include "chapters/steuerwerte/kelf_dlg_parameter.h"
#include "dialogs/kapitel_register.h"

namespace kelf::steuerwerte {
namespace {

const ScopedKapitel kRegistrierung(kTabSteuerwerte, [] { return std::make_unique<CKelfDlgParameter>(); });

}  // namespace
}  // namespace kelf::steuerwerte
