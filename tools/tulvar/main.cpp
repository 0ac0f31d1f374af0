// tulvar: quadrilateral mesher of the slab module.
//
//   tulvar [CONTROL | FOLDER]
//
// CONTROL names the control file without ".in" (default "tulvar"), optionally
// with a folder; FOLDER is a work folder holding "tulvar.in". The program reads
// the control file and the geometry "<base>.geo" it names from the work folder
// (the current folder unless given) and writes there either the mesh
// "<base>.qua" or the error file "mesh.err".
//
// Exit code: 0 mesh written, 1 error file written, 2 neither could be written
// (bad arguments, folder not writable).
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/tulvar/gmsh_mesher.h"
#include "tools/tulvar/mesher_run.h"

namespace {
// The calculation waits for the mesher without a time-out; a mesher that hangs
// is ended here, and the error file written at the start reports it.
constexpr unsigned kTimeLimitSeconds = 900;
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path folder;
    std::string controlName;
    if (!kelf::tulvar::resolveArguments(args, folder, controlName)) {
        std::fputs("usage: tulvar [CONTROL | FOLDER]\n", stderr);
        return kelf::tulvar::kExitNoFileWritten;
    }
    alarm(kTimeLimitSeconds);
    try {
        return kelf::tulvar::runMesher(folder, controlName, kelf::tulvar::generateWithGmsh);
    } catch (...) {
        // The error file written at the start of the run stays.
        return kelf::tulvar::kExitErrorFileWritten;
    }
}
