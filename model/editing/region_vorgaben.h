#pragma once
// Defaults of a new region (CKelfData::SetRegionDefaults) with the material
// database given, so that a caller can name the database it lists from.
//
// Units: thickness and covers in cm; concrete and steel as indices into the
// design code's lists of concretes and reinforcing steels.

class CKelfData;
class CMateHandler;
struct CKelfRegion;

namespace kelf {

// The last region's thickness, covers, materials and Poisson's ratio; for the
// first region 20 cm, the axis distances the cover check asks for (achsabstand_vorgabe.h), the
// concrete entry 3 of the design code's list or the minimum class of the
// exposure classes when that comes later, steel 1, Poisson's ratio 0.2. The
// closed flag becomes 0; nothing else changes.
void SetzeRegionVorgaben(const CKelfData& model, CKelfRegion& region, CMateHandler& materialien);

}  // namespace kelf
