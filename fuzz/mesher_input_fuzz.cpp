// The mesher's own input readers: the control file "tulvar.in" and the geometry "Mesh.geo" with
// the geometry check. The first byte chooses the reader.
#include <cstdint>
#include <string_view>

#include "tools/tulvar/geo_input.h"
#include "tools/tulvar/slab_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) != 0) {
        kelf::tulvar::ControlInput control;
        kelf::tulvar::parseControl(text, control);
        return 0;
    }
    kelf::tulvar::GeoInput input;
    if (kelf::tulvar::parseGeo(text, input).failed()) return 0;
    kelf::tulvar::SlabGeometry geometry;
    kelf::tulvar::validateGeometry(input, geometry);
    return 0;
}
