#pragma once
// Region numbers after a plate was divided into p and a new half p + 1.

class CKelfData;

namespace kelf {

// Every region number above p, and every reference to one, moves up by one:
// lines (Region1, Region2), regions, the region lists of area, volume and
// temperature loads and of the bedding value sets (where p also gains p + 1,
// so a load on the divided plate stays on both halves), the basic
// reinforcement by plate number (the new half starts with p's), the
// robustness records, the plate filter of the result graphics and the
// region numbers of the mesh.
void RegionNummerEinfuegen(CKelfData& model, int p);

}  // namespace kelf
