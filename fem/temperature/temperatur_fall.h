#pragma once
// Temperature differences that the temperature loads (LastTyp 7) of one load case or combination
// put on the plate elements and the beam elements of the slab.
//
// A temperature load gives T-oben (Pza) and T-unten (Pze) in K for a list of regions; its
// difference ΔT = Pze − Pza (bottom minus top) acts on every plate element (as meshed) of those
// regions and on every beam element that lies on an edge of such a plate element (its two DOF
// nodes are the two nodes of the edge, in either direction). Each element takes a load's
// f·ΔT once, however many of its regions or neighbours the list names; loads and load cases add up.
//
// `faktoren`: the factor of load case c at entry c − 1 (1 at its own entry for a load case, the
// combination formula's factors for a combination). A load case whose factor is not above 1e-5
// contributes nothing.

#include <span>
#include <vector>

#include "fem/beam/balken_elemente.h"
#include "model/kelf_eingabe.h"

namespace fem {

inline constexpr double kTemperaturMindestFaktor = 1e-5;

struct TemperaturFall {
    std::vector<double> Platte;  // ΔT in K per plate element, in the order of `elemente`
    std::vector<double> Balken;  // ΔT in K per beam element, in the running count
    // True when some element carries a temperature difference.
    bool Belastet() const;
};

TemperaturFall TemperaturenDesFalls(std::span<const double> faktoren, const CKelfEingabe& eingabe,
                                    std::span<const CKelfFEElement> elemente,
                                    std::span<const BalkenElement> balken);

}  // namespace fem
