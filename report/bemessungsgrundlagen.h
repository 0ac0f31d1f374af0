#pragma once
// The design basis of a slab as the report states it once, after the model
// data: the design code with its annex, the code the combinations are formed
// after, the partial factors of the actions and of the materials, the
// combination factors of every variable action as the combination generator
// took them (the factor table the position stores), and per plate its grades,
// the exposure classes with the cover they require and the axis distances of
// the reinforcement the design takes.
//
// Factors are plain numbers; thicknesses and axis distances cm; covers mm.

#include <string>
#include <vector>

class CKelfData;

namespace kelf::bericht {

// What the design rests on beyond the tables, one line each, in the order
// printed at the chapter's end: the combination rule, and whatever a part of the
// program decides about the actions or the cases designed (split actions, load
// cases left out, a design without combinations). A part that adds such a
// decision adds its line here, so that each stands in the report once.
std::vector<std::string> BemessungsHinweise(const CKelfData& model);

// The text of the combinations' code ("EN 1990", "DIN 1055-100", ...); "" for an unknown one.
std::string KombinationsNormText(int lknorm);

}  // namespace kelf::bericht
