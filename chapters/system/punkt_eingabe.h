#pragma once
// IPunktEingabe: the graphic input that takes the points typed into the
// coordinate input dialog, as the preview's 2D input page will. Coordinates
// are absolute, in m, in the slab's XY plane.

namespace kelf::system {

class IPunktEingabe {
public:
    virtual ~IPunktEingabe() = default;
    // A point for the running input; `fang` 0: the point is not snapped to the
    // raster or to existing points; `modus` the dialog's mode (0 "Global",
    // 1 "Delta", 2 "Bezugspunkt").
    virtual void OnPunktEingabe(double x, double y, int fang, int modus) = 0;
};

}  // namespace kelf::system
