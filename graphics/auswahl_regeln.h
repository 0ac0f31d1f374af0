#pragma once
// Pick and highlight rules of the 2D system view, by object type and pick
// filter (see ansicht2d.h). Pure functions of the view state and the model.

#include <cstdint>
#include <vector>

#include "graphics/ansicht2d.h"

class CKelfData;

namespace kelf::grafik {

// Whether objects of the type (kObjekt…) carry pick ids under the filter: every
// pickable kind outside the delete filters 10..19 and in the multi-selection
// (16), in a single-delete filter only its own kind. Dimension chains only in 0
// and 17; section lines never. The punching pick (22) takes points only.
bool Waehlbar(int objektTyp, int auswahlmodus);

// Ids the system view highlights in the selection colour after the geometry
// layers, in drawing order (regions of a load input are marked by the region
// layer and are not among them).
std::vector<std::int32_t> HervorgehobeneIds(const CKelfData& model, const Ansicht2D& ansicht);

}  // namespace kelf::grafik
