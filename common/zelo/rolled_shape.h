#pragma once
// Dimensions of a rolled steel section as the published section tables give them.
//
// Units: every length in mm. Axes: y is the strong axis (parallel to the flanges),
// z the weak axis (along the web); the origin is the centroid of the section.

#include <string>

namespace kelf::zelo {

enum class ShapeKind {
    RolledI,     // doubly symmetric I or H section with root fillets (IPE, HEA, HEB, HEM)
    HollowRect,  // hot-finished rectangular or square hollow section (RHS, SHS)
    Channel,     // channel, flanges parallel (slope 0, UPE) or tapered (UPN), web at y < 0
    HollowCirc,  // hot-finished circular hollow section (CHS): h = b = outer diameter
};

struct RolledShape {
    ShapeKind kind = ShapeKind::RolledI;
    double h = 0.0;      // overall depth
    double b = 0.0;      // overall width
    double tw = 0.0;     // web thickness (RolledI, Channel); wall thickness t (hollow sections)
    double tf = 0.0;     // flange thickness (RolledI; Channel: at half the flange width); tw when hollow
    double r = 0.0;      // root radius (RolledI, Channel); outer corner radius (HollowRect)
    double ri = 0.0;     // inner corner radius (HollowRect); toe radius of a tapered channel flange
    double slope = 0.0;  // Channel: inner flange slope (0.08 for 8 %), 0 for parallel flanges
};

// Empty text when the dimensions describe a section that can exist, else why not.
std::string CheckShape(const RolledShape& shape);

}  // namespace kelf::zelo
