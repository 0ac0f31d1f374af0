#pragma once
// Laying areas of the crack-width check in the checks chapter: the model's
// operations (CKelfData::AddVerlegebereich and DeleteVerlegebereich: the
// rectangle's nodes and required reinforcement, the refusals and their
// messages, the numbering) as the chapter's grid calls them.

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
// above 0: that number (an area of that number is made again in its place).
BereichErgebnis AddVerlegebereich(CKelfData& model, double x1, double y1, double x2, double y2, int nummer,
                                  int wkid, const std::function<bool(CKelfVerlegebereich&)>& bestaetige);

bool LoescheVerlegebereich(CKelfData& model, int nummer);

// True when bars were prescribed for any face and direction.
bool HatVorgabe(const CKelfVerlegebereich& b);

}  // namespace kelf::nachweise
