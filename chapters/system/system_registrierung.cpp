// The system chapter joins the main dialog on its tab for as long as the
// module is loaded; its split-line and plate-parameter dialogs answer the
// model's editing operations for as long, whether or not the chapter is open.

#include <memory>

#include "chapters/system/kelf_dlg_system.h"
#include "chapters/system/system_anbindung.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_anbindung_verbund.h"

namespace kelf::system {
namespace {

const ScopedKapitel kRegistrierung(kTabSystem, [] { return std::make_unique<CKelfDlgSystem>(); });

CSystemDialogAnbindung kDialoge;
const ScopedKelfStandardAnbindung kDialogeRegistrierung(kDialoge);

}  // namespace
}  // namespace kelf::system
