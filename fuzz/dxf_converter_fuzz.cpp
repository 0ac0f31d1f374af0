// The drawing converter's check and, for what passes it, the DXF library's reading of the checked
// text: counts, numbers and coordinates that reach the library are those the check allowed.
#include <cstdint>
#include <string>

#include "tools/dxf2bg/dxf_pruefung.h"
#include "tools/dxf2bg/dxf_umsetzung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string geprueft, fehler;
    if (!dxf2bg::BereiteDxfVor(text, geprueft, fehler)) return 0;
    dxf2bg::Umsetzung u;
    dxf2bg::SetzeUm(geprueft, u, fehler);
    return 0;
}
