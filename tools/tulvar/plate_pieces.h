// A large single plate cut into strips that are meshed side by side, and the
// strips' meshes joined again into one conforming mesh.
//
// The cuts are straight lines across the plate's longer extent, placed near
// equal shares of its area but clear of every point, hole and interior line
// (at least kCutClearance element sizes away in the cut's direction), and only
// where the cut crosses the outline exactly twice and steeply. Each cut is
// divided beforehand into segments of about twice the element size (the large
// mesh is made at twice the size and every element split), and each segment
// is one fixed edge of both strips beside it, so their meshes meet node for
// node. A strip is itself a slab geometry: its outline is made of the parts
// of the plate's outline lines between the cuts (new lines) and the cut
// segments (new lines through new points), with the holes, interior lines and
// points that lie in it. The new points and lines are numbered above every
// number of the plate; joining maps them back.
//
// Where no cut fits (every position near a point, a hole or an interior line
// across it, a crossing too flat or more than two crossings), the plate is cut
// fewer times or not at all.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "tools/tulvar/mesh_error.h"
#include "tools/tulvar/quad_mesh.h"
#include "tools/tulvar/slab_geometry.h"

namespace kelf::tulvar {

// Smallest distance of a cut from any point of the plate, in element sizes.
inline constexpr double kCutClearance = 3.0;
// Narrowest strip on average, in element sizes: fewer strips where the plate
// is too short for the count asked for.
inline constexpr double kMinStripWidth = 20.0;
// Most strips a plate is cut into.
inline constexpr int kMaxPlatePieces = 16;

struct PlatePieces {
    std::vector<SlabGeometry> pieces;  // strips in order along the cut axis; empty: not cut
    std::vector<double> cuts;          // positions of the cuts along the axis (m)
    bool alongY = false;               // cuts at constant y (else at constant x)
    std::map<int, int> lineOrigin;     // new line number -> input line it is part of; 0 on a cut
    std::set<int> cutLines;            // the cut segments: meshed as one element edge each
    int firstNewPoint = 0;             // new points are numbered from here on
    int newPointCount = 0;             // all on cuts, each a corner of two strips
};

// Strips a plate of about estimatedNodes nodes is cut into when plates are
// cut above threshold nodes: 1 (not cut) up to the threshold, half of
// kMaxPlatePieces above it, kMaxPlatePieces above twice the threshold. The
// count depends on the mesh size alone, never on the machine, so that a
// position gives the same mesh everywhere; powers of two share out evenly
// over the usual processor counts.
int platePieceCount(double estimatedNodes, double threshold);

// Cuts the single plate of the geometry into at most pieceCount strips for
// an element size (m). Leaves the result empty for a slab of more than one
// plate or when no cut fits.
PlatePieces cutPlate(const SlabGeometry& geometry, double elementSize, int pieceCount);

// Joins the strips' meshes (one per piece, in order): the nodes at the new
// points become one node each, new point numbers are dropped, edges on parts
// of input lines take the input line's number and edges on cuts are dropped.
// Fails when a new point is not a node of every strip it bounds or two strips
// place it differently.
MeshError joinPieces(std::vector<RawMesh> parts, const PlatePieces& cut, RawMesh& out);

}  // namespace kelf::tulvar
