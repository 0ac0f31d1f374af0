#pragma once
// Chapter selections the report makes itself (rather than the position's stored one).

#include <cstdint>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf::bericht {

// Every chapter and item that the output tree offers for this position,
// ascending, the 3D picture items among them (drawn with the display settings
// the position holds, or the current ones where it holds none).
std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE doc);

}  // namespace kelf::bericht
