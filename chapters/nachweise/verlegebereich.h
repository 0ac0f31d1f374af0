#pragma once
// Laying areas of the crack-width check: a rectangle of the slab (corner and
// signed extent in m) with one entry per FE node strictly inside it and the
// largest required reinforcement there at the extreme over the combinations
// (cm²/m: bottom 17, 18, top 19, 20, shear 23, 24).
//
// A rectangle without width or height, or one that holds no node (outside
// the slab), is refused with its message and nothing changes.

#include <functional>

#include "model/kelf_verlegebereich.h"

class CKelfData;

namespace kelf::nachweise {

struct BereichErgebnis {
    bool ok = false;
    int nummer = 0;
};

// `bestaetige` is the prescribed-reinforcement dialog: it may set the chosen
// bars; false (cancelled) stores nothing. nummer ≤ 0: the next free number;
// above 0: that number (the caller removed the old area).
BereichErgebnis AddVerlegebereich(CKelfData& model, double x1, double y1, double x2, double y2, int nummer,
                                  int wkid, const std::function<bool(CKelfVerlegebereich&)>& bestaetige);

bool LoescheVerlegebereich(CKelfData& model, int nummer);

// True when bars were prescribed for any face and direction.
bool HatVorgabe(const CKelfVerlegebereich& b);

}  // namespace kelf::nachweise
