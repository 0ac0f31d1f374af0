// tulvar: quadrilateral mesher of the slab module.
//
//   tulvar [--wait-for-start] [CONTROL | FOLDER]
//
// CONTROL names the control file without ".in" (default "tulvar"), optionally
// with a folder; FOLDER is a work folder holding "tulvar.in". The program reads
// the control file and the geometry "<base>.geo" it names from the work folder
// (the current folder unless given) and writes there either the mesh
// "<base>.qua" or the error file "mesh.err".
//
// With --wait-for-start the program loads and then waits for the line "start"
// on its standard input before it touches the work folder: the calculation
// starts it while it still prepares the input, so that loading the mesh
// library costs no time of its own. Without that line (the input ends) the
// program ends at once and writes nothing.
//
// Exit code: 0 mesh written, 1 error file written, 2 neither could be written
// (bad arguments, folder not writable, no start).
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tulvar/gmsh_mesher.h"
#include "tools/tulvar/mesher_run.h"

namespace {
// The calculation waits for the mesher without a time-out; a mesher that hangs
// is ended here, and the error file written at the start reports it.
constexpr unsigned kTimeLimitSeconds = 900;
constexpr std::string_view kWaitOption = "--wait-for-start";

// True once the line "start" arrives on standard input; false when the input ends (or
// brings anything else) first.
bool StartLine() {
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n' || line.size() > 16) break;
        line.push_back(c);
    }
    return c == '\n' && line == "start";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto wait = std::find(args.begin(), args.end(), kWaitOption);
    const bool waitForStart = wait != args.end();
    if (waitForStart) args.erase(wait);
    std::filesystem::path folder;
    std::string controlName;
    if (!kelf::tulvar::resolveArguments(args, folder, controlName)) {
        std::fputs("usage: tulvar [--wait-for-start] [CONTROL | FOLDER]\n", stderr);
        return kelf::tulvar::kExitNoFileWritten;
    }
    if (waitForStart && !StartLine()) return kelf::tulvar::kExitNoFileWritten;
    alarm(kTimeLimitSeconds);
    try {
        return kelf::tulvar::runMesher(folder, controlName, kelf::tulvar::generateWithGmsh);
    } catch (...) {
        // The error file written at the start of the run stays.
        return kelf::tulvar::kExitErrorFileWritten;
    }
}
