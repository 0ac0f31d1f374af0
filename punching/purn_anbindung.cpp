#include "punching/purn_anbindung.h"

#include "model/kelf_anbindung_verbund.h"
#include "punching/purn_daten.h"

std::unique_ptr<IKelfPurnFall> CPurnAnbindung::NeuerPurnFall() {
    return std::make_unique<CPurnDaten>();
}

namespace {

CPurnAnbindung g_purnAnbindung;
const ScopedKelfStandardAnbindung g_standard(g_purnAnbindung);

}  // namespace
