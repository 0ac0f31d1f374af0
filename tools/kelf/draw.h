#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kelf {

// kelf draw FILE.qxx --view system|loads --out F.png|.svg|.pdf
// kelf draw FILE.qxx --view result --component NAME [--case N | --combination K |
//           --extremum cases|combinations] [--type areas|lines|raster]
//           [--check laying|zero|deflection] [--legend L.png] --out F.png
// Reads the position and draws its 2D system view (loads hidden), its loads
// view (the system with load arrows and labels) or a result view of the stored
// results (component names: vz, mxx, myy, mxy, vx, vy, vres, ved, az, rx, ry,
// azr, rxr, ryr, azm, rxm, rym, asuu, asuv, asou, asov, aslu, aslv, asbu, asbv,
// soil, or the kind's number); the format follows the extension. The legend is
// written where the picture has one. Warnings of the drawing go to `err`.
// Returns 0 on success, 1 when the document cannot be read, has no results or
// not the case asked for, or the picture cannot be written, 2 on wrong usage.
int Draw(const std::vector<std::string>& args, std::ostream& err);

}  // namespace kelf
