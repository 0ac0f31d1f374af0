// The checks chapter on its tab of the main dialog, for the life of the module.
#include <memory>

#include "chapters/nachweise/nachweis_eingabe.h"
#include "dialogs/kapitel_register.h"

namespace {

const ScopedKapitel kNachweisKapitel(kTabNachweise, [] {
    return std::make_unique<kelf::nachweise::CKelfDlgNachweiseEingabe>();
});

}  // namespace
