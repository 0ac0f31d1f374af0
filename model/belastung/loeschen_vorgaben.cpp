/*
 * Reduces a selection to one flag per kind found in it, taking the kind as the id's remainder by
 * 9; remainders 5 to 8 set nothing.
 */
#include "model/belastung/loeschen_vorgaben.h"

namespace kelf::belastung {

LoeschAuswahl LoeschVorgaben(const std::vector<int>& objektIds) {
    LoeschAuswahl a;
    a.mitZugeordneten = 1;
    for (const int id : objektIds) {
        if (id < 9) continue;
        switch (id % 9) {
            case 0:
                a.punkte = 1;
                break;
            case 1:
                a.linien = 1;
                break;
            case 2:
                a.bereiche = 1;
                break;
            case 3:
                a.auflager = 1;
                break;
            case 4:
                a.lasten = 1;
                break;
            default:
                break;
        }
    }
    return a;
}

}  // namespace kelf::belastung
