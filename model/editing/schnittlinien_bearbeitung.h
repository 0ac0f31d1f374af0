#pragma once
// Where a straight cut through the slab crosses the finite-element mesh: the
// geometry behind the section lines (CKelfData::AddSchnittlinie).
//
// Coordinates in m; a crossing's position s is m along the cut from its start
// P1 towards P2.

#include <cstdint>
#include <vector>

class CKelfData;

namespace kelf {

struct SchnittKreuzung {
    double s = 0.0;       // m from P1
    std::int32_t k1 = 0;  // the crossed edge runs from node k1 …
    std::int32_t k2 = 0;  // … to node k2 (indices into FEKnoten)
    double u = 0.0;       // position on that edge, 0 at k1, 1 at k2
};

// Every mesh edge (each edge once, however many elements share it) that the
// segment P1P2 crosses or touches, ordered by s; crossings at one position
// (the cut through a node) count once, the first edge standing for them. An
// edge lying along the cut gives no crossing of its own: its ends are
// crossings of the edges that meet there. Empty for a cut without length or
// outside the mesh.
std::vector<SchnittKreuzung> SchnittKreuzungen(const CKelfData& model, double x1, double y1, double x2,
                                               double y2);

}  // namespace kelf
