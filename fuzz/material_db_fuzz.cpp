// The material database from a file: the database reader, the material lookups and the
// evaluation of the formulas its properties carry.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietMessages();
    // The initialiser runs once, on the first input. It must come before WriteInput, which needs
    // the materials folder to exist, and before the first handler is built, so that the variables
    // are already set.
    static const bool folders = [] {
        std::filesystem::create_directories(fuzz::WorkFolder() / "data" / "materials");
        std::filesystem::create_directories(fuzz::WorkFolder() / "config");
        ::setenv("KELF_DATA_DIR", (fuzz::WorkFolder() / "data").c_str(), 1);
        ::setenv("KELF_CONFIG_HOME", (fuzz::WorkFolder() / "config").c_str(), 1);
        return true;
    }();
    (void)folders;
    fuzz::WriteInput(data, size, "data/materials/materials.xml");
    // Built anew for each input, after the file has been replaced.
    CMateHandler handler(true);
    const CMateQuelle quelle(handler);
    for (const char* norm : {"EC2", "DIN 1045-1", "SIA 262"}) {
        // The names come from the database under test, so each look-up asks for an entry it has
        // just listed; an empty list skips the loop.
        for (const std::string& name : quelle.BetonNamen(norm)) quelle.Beton(norm, name);
        for (const std::string& name : quelle.StahlNamen(norm)) quelle.Stahl(norm, name);
    }
    quelle.Stabliste();
    return 0;
}
