// The slab geometry as written into "Mesh.geo" by the calculation, parsed but
// not yet checked against itself (see slab_geometry.h). Coordinates in m.
//
// Line kinds: "c n x y z" point, "e n p1 p2 n 0 0" line, "r n n" plate,
// "h n plate" hole, "l k region" interior line, "b n" boundary line of the
// preceding r, h or l header, "p n region" interior point.
#pragma once

#include <string_view>
#include <vector>

#include "tools/tulvar/mesh_error.h"

namespace kelf::tulvar {

struct GeoPoint {
    int number = 0;
    double x = 0.0;  // m
    double y = 0.0;  // m
};

struct GeoLine {
    int number = 0;
    int startPoint = 0;
    int endPoint = 0;
};

// A plate ("r"), a hole ("h") or an interior line ("l") with its "b" lines.
struct GeoLoop {
    int number = 0;  // plate or hole number; running number of an interior line
    int region = 0;  // plate: its own number; hole: its plate; interior line: its region
    std::vector<int> lines;
};

struct GeoInteriorPoint {
    int point = 0;
    int region = 0;
};

struct GeoInput {
    std::vector<GeoPoint> points;  // in file order
    std::vector<GeoLine> lines;
    std::vector<GeoLoop> plates;
    std::vector<GeoLoop> holes;
    std::vector<GeoLoop> interiorLines;
    std::vector<GeoInteriorPoint> interiorPoints;
};

// Largest file the mesher reads; a slab description is far smaller.
inline constexpr std::size_t kMaxInputBytes = 64u * 1024u * 1024u;

// Parses the text of "Mesh.geo" (LF or CRLF line ends). Checks the form of each
// line and that numbers are unique; references are checked by the validation.
MeshError parseGeo(std::string_view text, GeoInput& out);

// The control file "tulvar.in": base name of the geometry and mesh files,
// mode, largest and smallest element size (m), relaxation passes; an optional
// sixth line may give the highest point number of the model, so that
// generated nodes stay clear of points left out of the geometry file.
struct ControlInput {
    std::string baseName;        // "Mesh": files "Mesh.geo" and "Mesh.qua"
    int mode = 1;                // read and kept; this mesher has one mode
    double maxSize = 0.0;        // m, target edge length of the elements
    double minSize = 0.0;        // m, written equal to maxSize by the calculation
    int relaxations = 3;         // smoothing passes over the mesh
    int highestPointNumber = 0;  // optional sixth line; 0 when absent
};

MeshError parseControl(std::string_view text, ControlInput& out);

}  // namespace kelf::tulvar
