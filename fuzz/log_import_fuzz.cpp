// The text log of the finite-element program, read as the geometry import reads it: the points
// and curves it names, before anything of the model changes.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "model/editing/log_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietMessages();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const kelf::LogGeometrie g = kelf::LiesLogDatei(in);
    // Every curve joins two distinct points of the list.
    for (const kelf::LogLinie& l : g.linien)
        if (l.von >= g.punkte.size() || l.bis >= g.punkte.size() || l.von == l.bis) __builtin_trap();
    return 0;
}
