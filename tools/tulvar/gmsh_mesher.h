// Meshes a checked slab geometry with Gmsh: Frontal-Delaunay triangulation
// (2D algorithm 6) recombined into quadrilaterals, Blossom recombination for
// small meshes and the full-quad Blossom variant for large ones (plain Blossom
// grows too slow beyond a few thousand nodes). Shared lines are one Gmsh curve,
// interior lines and points are embedded, so the mesh conforms to them.
#pragma once

#include "tools/tulvar/mesher_run.h"

namespace kelf::tulvar {

// Estimated node count up to which plain Blossom recombination is used.
inline constexpr double kBlossomNodeLimit = 4000.0;

MeshError generateWithGmsh(const MeshJob& job, QuadMesh& mesh);

}  // namespace kelf::tulvar
