// The supports and beams chapter joins the main dialog on its tab for as long
// as the module is loaded.

#include <memory>

#include "chapters/auflager/kelf_dlg_auflager.h"
#include "host/kapitel_register.h"

namespace kelf::auflager {
namespace {

const ScopedKapitel kRegistrierung(kTabAuflager, [] { return std::make_unique<CKelfDlgAuflager>(); });

}  // namespace
}  // namespace kelf::auflager
