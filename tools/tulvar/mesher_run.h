// One run of the mesher in a work folder: reads the control file and the
// geometry, checks them, has a generator mesh the slab and writes either the
// mesh or the error file. The generator is passed in so that the run can be
// exercised without a mesh library.
//
// Files in the work folder: "<control>.in" (default "tulvar.in"), the geometry
// "<base>.geo" and the mesh "<base>.qua" with <base> from the control file
// (the calculation writes "Mesh"), and the error file "mesh.err".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/tulvar/geo_input.h"
#include "tools/tulvar/mesh_error.h"
#include "tools/tulvar/quad_mesh.h"
#include "tools/tulvar/slab_geometry.h"

namespace kelf::tulvar {

inline constexpr const char* kErrorFileName = "mesh.err";
inline constexpr const char* kDefaultControlName = "tulvar";
// Above this many estimated nodes a mesh is refused (error 4); it keeps a
// mistyped element size from exhausting memory and time; a slab of a million
// nodes stays below it.
inline constexpr double kMaxEstimatedNodes = 2.0e6;

// Exit codes of the program.
inline constexpr int kExitMeshWritten = 0;
inline constexpr int kExitErrorFileWritten = 1;
inline constexpr int kExitNoFileWritten = 2;

struct MeshJob {
    SlabGeometry geometry;
    ControlInput control;
    double estimatedNodes = 0.0;
};

using MeshGenerator = std::function<MeshError(const MeshJob& job, QuadMesh& mesh)>;

// Work folder and control-file name from the program's arguments (without the
// program name): none, a control name ("tulvar", "tulvar.in", "dir/tulvar") or
// a folder. Returns false for more than one argument.
bool resolveArguments(const std::vector<std::string>& args, std::filesystem::path& folder,
                      std::string& controlName);

// Nodes a mesh of the given geometry and element size will roughly have.
double estimateNodeCount(const SlabGeometry& geometry, double elementSize);

// Runs the mesher; returns the exit code. Before anything is read, "mesh.err"
// is written with error 100 and any old mesh file is removed, so that a run
// that stops half-way never leaves an old mesh to be taken for the new one.
int runMesher(const std::filesystem::path& folder, const std::string& controlName,
              const MeshGenerator& generate);

}  // namespace kelf::tulvar
