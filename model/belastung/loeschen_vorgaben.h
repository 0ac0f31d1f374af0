#pragma once
// The choice of the delete-objects question for a multiple selection of the
// 2D graph: which kinds of the selected objects go, and whether the geometry
// and attributes belonging to them go too. Object ids are number × 9 + kind
// (0 points, 1 lines, 2 regions, 3 supports, 4 loads).

#include <vector>

namespace kelf::belastung {

struct LoeschAuswahl {
    int auflager = 0;
    int bereiche = 0;
    int lasten = 0;
    int linien = 0;
    int punkte = 0;
    int mitZugeordneten = -1;  // 0 "Ja", 1 "Nein", -1 none chosen
};

// Checks exactly the kinds that occur among real objects of the selection
// (numbers from 1; anything else checks nothing) and presets "Nein": deleting
// what belongs to the objects as well is the engineer's explicit choice.
LoeschAuswahl LoeschVorgaben(const std::vector<int>& objektIds);

}  // namespace kelf::belastung
