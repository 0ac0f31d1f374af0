#pragma once
// Banded colouring of a field over triangles: which of n equal bands from vMin
// to vMax a value falls in, and the pieces of a triangle that lie in each band
// (the triangle clipped at the band boundaries, values interpolated linearly).
// Values below vMin belong to the lowest band, above vMax to the highest; a
// field whose range is empty (vMax = vMin, all values equal) is one band, the
// lowest; vMin > vMax is taken the other way round.

#include <functional>
#include <span>

#include "platform/vistra/geometry.h"
#include "platform/vistra/vec3.h"

namespace vistra {

int BandOf(double value, double vMin, double vMax, int bands);

// Calls `piece` with the band and the polygon (3 to 5 points per boundary pair) of every band that the
// triangle (x, y, value) × 3 reaches. Triangles with a non-finite number give nothing.
void SplitIntoBands(std::span<const double, 9> triangle, double vMin, double vMax, int bands,
                    const std::function<void(int band, std::span<const Pt> polygon)>& piece);

// The same for a triangle in space, (x, y, z, value) × 3.
void SplitIntoBands3D(std::span<const double, 12> triangle, double vMin, double vMax, int bands,
                      const std::function<void(int band, std::span<const V3> polygon)>& piece);

}  // namespace vistra
