#include "tools/tulvar/mesher_run.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/os/side_file.h"

namespace kelf::tulvar {
namespace fs = std::filesystem;
namespace {

// "nicht genug Speicher", with the address-space limit the mesher runs under where one is set: the
// user's or the calculation's bound, not the machine, is then what ran out.
std::string OutOfMemoryText() {
    std::string text = "nicht genug Speicher";
    rlimit grenze{};
    if (::getrlimit(RLIMIT_AS, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY)
        text += " (Speichergrenze " + std::to_string(grenze.rlim_cur >> 20) + " MiB)";
    return text;
}

constexpr const char* kDefaultBaseName = "Mesh";

MeshError readFile(const fs::path& path, std::string& text) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || !fs::is_regular_file(path, ec)) {
        return {err::kCannotOpenFile, path.filename().string()};
    }
    if (size > kMaxInputBytes) return {err::kInputFile, path.filename().string() + " zu gross"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {err::kCannotOpenFile, path.filename().string()};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    if (text.size() > kMaxInputBytes) return {err::kInputFile, path.filename().string() + " zu gross"};
    return {};
}

// Writes into a side file and renames, so a reader never sees half a file. Not flushed to the
// disk first: the files are the calculation's for the moment it reads them, in a work folder it
// removes right after, and a flush cost as much as a tenth of a small slab's meshing.
bool writeFileAtomically(const fs::path& path, const std::string& text) {
    std::string error;
    return os::WriteReplacing(path, text, error, os::Durability::Visible);
}

bool removeIfPresent(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec);
}

MeshError prepare(const fs::path& folder, const std::string& controlName, MeshJob& job) {
    std::string text;
    if (MeshError e = readFile(folder / (controlName + ".in"), text); e.failed()) return e;
    if (MeshError e = parseControl(text, job.control); e.failed()) return e;
    if (!removeIfPresent(folder / (job.control.baseName + ".qua"))) {
        return {err::kCannotOpenFile, job.control.baseName + ".qua kann nicht geloescht werden"};
    }
    if (MeshError e = readFile(folder / (job.control.baseName + ".geo"), text); e.failed()) return e;
    GeoInput input;
    if (MeshError e = parseGeo(text, input); e.failed()) return e;
    if (MeshError e = validateGeometry(input, job.geometry); e.failed()) return e;
    job.geometry.highestPointNumber =
        std::max(job.geometry.highestPointNumber, job.control.highestPointNumber);
    job.estimatedNodes = estimateNodeCount(job.geometry, job.control.maxSize);
    if (!(job.estimatedNodes <= kMaxEstimatedNodes)) {
        return {err::kTooManyNodes, "Elementgroesse " + std::to_string(job.control.maxSize) + " m zu klein"};
    }
    return {};
}

}  // namespace

bool resolveArguments(const std::vector<std::string>& args, fs::path& folder, std::string& controlName) {
    folder = ".";
    controlName = kDefaultControlName;
    if (args.size() > 1) return false;
    if (args.empty() || args[0].empty()) return true;
    fs::path given(args[0]);
    std::error_code ec;
    if (fs::is_directory(given, ec)) {
        folder = given;
        return true;
    }
    if (given.extension() == ".in") given.replace_extension();
    if (given.has_parent_path()) folder = given.parent_path();
    controlName = given.filename().string();
    return !controlName.empty();
}

double estimateNodeCount(const SlabGeometry& geometry, double elementSize) {
    if (!(elementSize > 0.0)) return INFINITY;
    double boundary = 0.0;
    for (const auto& [number, line] : geometry.lines) {
        const GeoPoint& a = geometry.points.at(line.startPoint);
        const GeoPoint& b = geometry.points.at(line.endPoint);
        boundary += std::hypot(b.x - a.x, b.y - a.y);
    }
    // A quadrilateral mesh of edge h has about one node per h² of area.
    return std::abs(geometry.area) / (elementSize * elementSize) + boundary / elementSize +
           static_cast<double>(geometry.points.size());
}

int runMesher(const fs::path& folder, const std::string& controlName, const MeshGenerator& generate) {
    const fs::path errorFile = folder / kErrorFileName;
    const MeshError stopped{err::kInternal, "Netzgenerator vorzeitig beendet"};
    if (!writeFileAtomically(errorFile, formatErrorFile(stopped))) return kExitNoFileWritten;
    // The calculation reads this name whatever the control file says.
    if (!removeIfPresent(folder / (std::string(kDefaultBaseName) + ".qua"))) return kExitNoFileWritten;

    MeshJob job;
    MeshError error = prepare(folder, controlName, job);
    QuadMesh mesh;
    if (!error.failed()) {
        try {
            error = generate(job, mesh);
        } catch (const std::bad_alloc&) {
            mesh = QuadMesh{};
            error = {err::kInternal, "Netzgenerierung fehlgeschlagen: " + OutOfMemoryText()};
        } catch (const std::exception& e) {
            error = {err::kInternal, std::string("Netzgenerierung fehlgeschlagen: ") + e.what()};
        } catch (...) {
            error = {err::kInternal, "Netzgenerierung fehlgeschlagen"};
        }
    }
    if (!error.failed()) {
        if (!writeFileAtomically(folder / (job.control.baseName + ".qua"), formatQuadMesh(mesh))) {
            error = {err::kCannotOpenFile, job.control.baseName + ".qua kann nicht geschrieben werden"};
        } else if (removeIfPresent(errorFile)) {
            return kExitMeshWritten;
        } else {
            // mesh.err would still be taken for a failure: take the mesh back.
            removeIfPresent(folder / (job.control.baseName + ".qua"));
            return kExitNoFileWritten;
        }
    }
    return writeFileAtomically(errorFile, formatErrorFile(error)) ? kExitErrorFileWritten
                                                                  : kExitNoFileWritten;
}

}  // namespace kelf::tulvar
