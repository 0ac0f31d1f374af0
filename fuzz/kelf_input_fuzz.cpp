// A script of `kelf input` on a calculated position: the script reader and the input dialog it
// works, headless, as the command does. Each input works on a fresh copy of the position. A script
// that fails leaves the file byte for byte, and a position it saved opens in the dialog again; a
// difference aborts, as a crash would. The calculation document is switched on. The programs the dialog may
// start (mesher, converter, material editor, viewer) are not found here, so that an input never runs one.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/settings/reg_settings.h"
#include "fuzz/fuzz_support.h"
#include "tools/kelf/input.h"
#include "tools/kelf/modul_bibliothek.h"
#include "tools/kelf/modul_exporte.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Umgebung {
    kelf::ModulBibliothek lib;
    kelf::Modul modul;
    std::string position;  // the bytes every input starts from

    Umgebung() {
        const fs::path leer = fuzz::WorkFolder() / "keine-programme";
        fs::create_directories(leer);
        ::setenv("PATH", leer.c_str(), 1);
        ::setenv("KELF_PROGRAM_DIR", leer.c_str(), 1);
        ::setenv("KELF_TULVAR", (leer / "tulvar").c_str(), 1);
        ::setenv("KELF_VIEWER", (leer / "viewer").c_str(), 1);
        ::setenv("KELF_MODULE", KELF_MODULE_PATH, 0);
        // The calculation document on, so that the editor's lines and its scripts run too.
        ::setenv("KELF_CONFIG_HOME", (fuzz::WorkFolder() / "einstellungen").c_str(), 1);
        settings::theRegSettings().WriteLong("", "bWemo", 1);
        std::string grund;
        if (!lib.Laden(grund) || !modul.Binden(lib)) {
            std::fprintf(stderr, "kelf_input: %s kann nicht geladen werden: %s\n", KELF_MODULE_PATH,
                         grund.c_str());
            std::abort();
        }
        // The module keeps caches for the life of the process, reachable only from its own data.
        // The leak check runs after the static objects are destroyed: were the module unloaded by
        // then, those caches would read as leaks without a stack, so it stays mapped to the end.
        if (::dlopen(std::getenv("KELF_MODULE"), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) == nullptr)
            std::abort();
        position = Lies(KELF_INPUT_POSITION);
        if (position.empty()) std::abort();
    }
};

Umgebung& DieUmgebung() {
    static Umgebung u;
    return u;
}

}  // namespace

// The module is loaded before the first input, so that the fuzzer counts its coverage from the start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DieUmgebung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Umgebung& u = DieUmgebung();
    fuzz::QuietMessages();
    const fs::path pos = fuzz::WorkFolder() / "position.qxx";
    {
        std::ofstream aus(pos, std::ios::binary | std::ios::trunc);
        aus << u.position;
    }
    std::istringstream skript(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream meldungen;
    const int rc = kelf::Input(u.modul, pos.string(), skript, meldungen);
    if (rc != 0) {
        // Nothing is saved when a line fails.
        if (Lies(pos) != u.position) std::abort();
        return 0;
    }
    // Saved or left alone: the file opens in the dialog again.
    std::istringstream abbruch("cancel\n");
    if (kelf::Input(u.modul, pos.string(), abbruch, meldungen) != 0) std::abort();
    return 0;
}
