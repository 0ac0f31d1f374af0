#pragma once
// Which lines of a line support carry its name in the 2D plan. A support is one record applied to
// many lines (the walls around a slab and between its fields): its name on every line repeats it all
// over the plan and hides the lines' own names. It is therefore named once per connected run of its
// lines (lines joined end to end, at a common point), on the run's longest line (the first listed of
// equal ones); and on each of its lines that meets a line of another line support, so that where two
// supports join each side names its own. A band without a name then belongs to the support of the
// bands it joins, which the plan's note says (LagerNamenHinweis). Without support symbols no band
// shows which lines carry a support: every line is named. Point supports are named at each point.
//
// Lines are joined where an end of one lies on an end of the other (within kGleicherOrt m).

#include <set>
#include <string>

class CKelfData;
struct CKelfAuflager;

namespace kelf::grafik {

inline constexpr double kGleicherOrt = 1e-6;  // m

// The numbers of the support's existing lines that carry its name (all of them without symbols).
std::set<int> BenannteLagerLinien(const CKelfData& model, const CKelfAuflager& lager);

// The note of a plan in which some support band carries no name, else empty.
std::string LagerNamenHinweis(const CKelfData& model);
// The same for a picture whose support labels are on or off by `beschriftet` (the 3D views have their
// own switch).
std::string LagerNamenHinweis(const CKelfData& model, bool beschriftet);

}  // namespace kelf::grafik
