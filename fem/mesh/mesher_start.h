#pragma once
// How the mesher program is started for one meshing step: at once, or ahead of its job.
//
// Loading the mesher (its mesh library and the libraries that one needs) takes a good share of a
// small slab's meshing time. A calculation that knows it will mesh starts the mesher ahead: the
// program loads in its own work folder while the calculation still reads the position, and waits
// for the line "start" on its standard input; the meshing step then writes the input files into
// that folder and lets it go. It runs under the same bounds as a mesher started at once (memory,
// process group, time-out from the start line on), and a mesher started ahead that is never used
// is ended with the process or with the next start ahead. A host that loads the module starts the
// mesher before the module (which takes several milliseconds to load) and hands it over.

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/os/folders.h"
#include "platform/os/process.h"

namespace fem {

// Mesher program: $KELF_TULVAR when set; else "tulvar" in the program folder, in the build
// tree's tools/tulvar beside it, or on $PATH.
std::filesystem::path FindeMesher();

// The options of a mesher run in the work folder `arbeit`: its output in "tulvar.out" there, the
// memory bound, the C library's huge pages.
os::RunOptions MesherLaufOptionen(const std::filesystem::path& arbeit);

struct VorgestarteterMesher {
    std::filesystem::path mesher;
    os::PrivateTempFolder ordner;  // the work folder it runs in
    os::RunOptions optionen;
    os::StartedProgram programm;
};

// Starts the mesher of FindeMesher() ahead of the next meshing step of this process (or
// `mesher` when given); a mesher started ahead before is ended. Only the mesher beside the
// program is started ahead unless `mesher` is given: one that $KELF_TULVAR names may be another
// program that knows no waiting start.
void MesherVorstarten(const std::filesystem::path& mesher = {});

// The mesher started ahead, when it is `mesher` (it is then no longer held here); none else.
std::optional<VorgestarteterMesher> VorgestartetenMesherNehmen(const std::filesystem::path& mesher);

// Takes on, for the next meshing step, a mesher that another part of this process started ahead
// (MesherVorstarten there) and hands over: the program `mesher` running in `ordner` with the
// process and input channel `programm`. The other part lets both go once this returned.
void VorgestartetenMesherUebernehmen(const std::filesystem::path& mesher, const std::filesystem::path& ordner,
                                     os::StartedProgram::Handles programm);

}  // namespace fem
