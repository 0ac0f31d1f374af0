// Meshes a checked slab geometry with Gmsh: Frontal-Delaunay triangulation
// (2D algorithm 6) recombined into quadrilaterals. Small meshes use Blossom
// recombination at the element size. Large meshes (Blossom grows too slow
// beyond a few thousand nodes) use the full-quad way: a mesh at twice the size,
// recombined, then every element split into quadrilaterals. The split is done
// here, not by Gmsh: Gmsh 4.8's own full-quad subdivision loses the conformity
// to embedded interior lines. Shared lines are one Gmsh curve (split where a
// point comes close to it), interior lines and points are embedded, so the
// mesh conforms to them. A mesh that fails the checks of assembleQuadMesh is
// tried again with other settings; the last failure is returned.
#pragma once

#include "tools/tulvar/mesher_run.h"

namespace kelf::tulvar {

// Estimated node count up to which plain Blossom recombination is used.
inline constexpr double kBlossomNodeLimit = 4000.0;
// Estimated node count above which a single plate is cut into strips that
// are meshed side by side (see plate_pieces.h); below it, and whenever the
// strips fail, the plate is meshed whole. Gmsh meshes one surface on one
// thread; above this count the single-threaded mesh would hold back a run on
// four cores by more than a second. Below it (the bundled examples, slabs of
// some 20,000 nodes) the mesh stays as it was.
inline constexpr double kStripNodeThreshold = 50000.0;

MeshError generateWithGmsh(const MeshJob& job, QuadMesh& mesh);

}  // namespace kelf::tulvar
