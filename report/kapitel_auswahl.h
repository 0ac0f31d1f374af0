#pragma once
// Chapter selections the report makes itself (rather than the position's stored one).

#include <cstdint>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf::bericht {

// Every chapter and item that the output tree offers for this position,
// ascending. The 3D picture items are left out: the 3D views are not part of
// this build.
std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE doc);

}  // namespace kelf::bericht
