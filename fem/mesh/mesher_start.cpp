#include "fem/mesh/mesher_start.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace fem {

namespace fs = std::filesystem;

namespace {

std::mutex g_sperre;

std::optional<VorgestarteterMesher>& Vorrat() {
    static std::optional<VorgestarteterMesher> vorrat;
    return vorrat;
}

}  // namespace

fs::path FindeMesher() {
    if (const char* env = std::getenv("KELF_TULVAR"); env != nullptr && *env != '\0') return env;
    const fs::path ordner = os::ProgramFolder();
    std::error_code ec;
    for (const fs::path& p : {ordner / "tulvar", ordner / ".." / "tulvar" / "tulvar",
                              ordner / ".." / ".." / "tools" / "tulvar" / "tulvar",
                              ordner / ".." / ".." / ".." / "tools" / "tulvar" / "tulvar"})
        if (fs::is_regular_file(p, ec)) return fs::weakly_canonical(p, ec);
    return "tulvar";
}

os::RunOptions MesherLaufOptionen(const fs::path& arbeit) {
    os::RunOptions run;
    run.workingFolder = arbeit.string();
    run.stdoutFile = (arbeit / "tulvar.out").string();
    run.stderrFile = (arbeit / "tulvar.out").string();
    // The mesher's memory in huge pages where the kernel offers them: its page faults are a good
    // part of the meshing time. A caller's own setting of the C library is left as it is.
    if (std::getenv("GLIBC_TUNABLES") == nullptr) run.environment = {"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"};
    // The mesher gets most of the machine, but a runaway mesh fails alone.
    run.memoryLimit = os::HelperMemoryLimit(std::size_t{64} << 30);
    return run;
}

void MesherVorstarten(const fs::path& mesher) {
    const char* env = std::getenv("KELF_TULVAR");
    if (mesher.empty() && env != nullptr && *env != '\0') return;
    VorgestarteterMesher vor{
        mesher.empty() ? FindeMesher() : mesher, os::PrivateTempFolder("kelf-netz"), {}, {}};
    const std::lock_guard<std::mutex> lock(g_sperre);
    Vorrat().reset();
    if (!vor.ordner.valid()) return;
    vor.optionen = MesherLaufOptionen(vor.ordner.path());
    vor.optionen.inputChannel = true;
    vor.programm =
        os::StartedProgram::Start({vor.mesher.string(), "--wait-for-start", "tulvar"}, vor.optionen);
    Vorrat() = std::move(vor);
}

std::optional<VorgestarteterMesher> VorgestartetenMesherNehmen(const fs::path& mesher) {
    const std::lock_guard<std::mutex> lock(g_sperre);
    if (!Vorrat() || Vorrat()->mesher != mesher) return std::nullopt;
    return std::exchange(Vorrat(), std::nullopt);
}

void VorgestartetenMesherUebernehmen(const fs::path& mesher, const fs::path& ordner,
                                     os::StartedProgram::Handles programm) {
    VorgestarteterMesher vor{mesher, os::PrivateTempFolder::Adopt(ordner), MesherLaufOptionen(ordner),
                             os::StartedProgram::Adopt(programm)};
    vor.optionen.inputChannel = true;
    const std::lock_guard<std::mutex> lock(g_sperre);
    Vorrat() = std::move(vor);
}

}  // namespace fem
