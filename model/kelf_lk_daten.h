#pragma once
// The slab input's load-combination switches applied to the position's
// load-combination settings (the base part of the position document), so that
// the combinations are generated for the input's actions and design code.

#include <optional>

#include "common/loadcomb/lk_data.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_lk_schalter.h"

namespace kelf {

// Prepares the switches of `eingabe` for the combination code (CKelfEingabe::LKCodeAusNorm) and
// applies them to `lk`; returns them. None, with `lk` as it was, when `lk` cannot change to the
// code (it reported the actions that have no counterpart there).
std::optional<CKelfLKSchalter> UpdateLKData(const CKelfEingabe& eingabe, CLKData& lk, int code);
// The same with the bedding's combination kinds on or off whatever the input's flag says.
std::optional<CKelfLKSchalter> UpdateLKData(const CKelfEingabe& eingabe, CLKData& lk, int code,
                                            bool bettungsKombination);

}  // namespace kelf
