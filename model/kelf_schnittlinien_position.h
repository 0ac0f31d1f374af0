#pragma once
// Where a section line record stands in CKelfEingabe::Schnittlinien: the
// position the mesh's crossings and the results' values are kept by
// (CKelfJeSchnittlinie).

#include <cstddef>

#include "model/kelf_list.h"
#include "model/kelf_schnittlinie.h"

namespace kelf {

inline constexpr std::size_t kKeineSchnittlinie = static_cast<std::size_t>(-1);

// Position of the record (by address) in the list; kKeineSchnittlinie when it is not one of its records.
std::size_t SchnittlinienPosition(const CKelfList<CKelfSchnittlinie>& liste, const CKelfSchnittlinie* linie);

}  // namespace kelf
