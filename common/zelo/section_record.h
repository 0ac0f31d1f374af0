#pragma once
// The result records a profile object hands out after ZELO_PRO_Calculate.
//
// Section values (17 doubles, in this order): A cm²; Ito, Itg torsion constant cm⁴; y0, z0
// centroid cm; Ayy, Ayz, Azz second moments cm⁴; Ayw, Azw cm⁵ and Aww cm⁶ warping moments;
// phi principal-axis angle rad; ym, zm shear centre cm; Byy, Bzz, Bww asymmetry values (cm).
// The outline's origin is the centroid, so y0 = z0 = ym = zm = 0 for the doubly symmetric
// sections of the database; y is the strong axis.

#include <array>

namespace kelf::zelo {

enum GqsIndex : int {
    kGqsA,
    kGqsIto,
    kGqsItg,
    kGqsY0,
    kGqsZ0,
    kGqsAyy,
    kGqsAyz,
    kGqsAzz,
    kGqsAyw,
    kGqsAzw,
    kGqsAww,
    kGqsPhi,
    kGqsYm,
    kGqsZm,
    kGqsByy,
    kGqsBzz,
    kGqsBww,
    kGqsCount
};
using Gqs = std::array<double, kGqsCount>;

// Profile record: status 0 for a computed profile; type 0 for rolled I sections, 1 for hollow
// sections. Plate dimensions in mm: hs web height between the flanges, ts web (wall) thickness,
// bo/bu top and bottom flange width, to/tu top and bottom flange thickness.
struct ProfileRecord {
    int status = -1;
    int type = -1;
    double hs = 0.0, ts = 0.0, bo = 0.0, to = 0.0, bu = 0.0, tu = 0.0;
};

}  // namespace kelf::zelo
