#pragma once
// The verdict of every punching point of a position, as `kelf punch` and the
// report give it: each point checked on a working copy of its record, under
// the slab's code, with the band steel of the results where its steel was
// taken over. A check that holds only on raised longitudinal steel is met on that condition, which
// the verdict names. A point the check cannot take (off the slab, a column type that
// does not fit where it stands, loads from results the position no longer
// has, an input the check refuses) is named as not checked; a point checked
// and not fulfilled is named with its outcome. The records stay as read.
//
// The punching results are not stored in the position: a command that gives
// the position's verdict works them out afresh, so that no command calls a
// slab fulfilled whose column another one finds failing.

#include <string>
#include <vector>

class CKelfData;
namespace design {
class MaterialQuelle;
}

namespace kelf::durchstanz {

struct DurchstanzUrteil {
    int punkt = 0;              // the plate point the record stands on
    bool geprueft = false;      // the check ran
    std::string nichtErfuellt;  // "Durchstanznachweis Plattenpunkt 7: nicht erfüllt (…)"; empty when met
    // "Durchstanznachweis Plattenpunkt 7: erfüllt mit erhöhter Längsbewehrung …": met only on steel
    // raised above the band's; empty when met without a condition or not met
    std::string bedingung;
    std::string nichtGeprueft;  // why it did not run, naming the point; empty when it ran
};

std::vector<DurchstanzUrteil> DurchstanzUrteile(const CKelfData& model,
                                                const design::MaterialQuelle& material);

}  // namespace kelf::durchstanz
