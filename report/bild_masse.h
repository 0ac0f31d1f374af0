#pragma once
// Sizes of the report's pictures: rendered at 150 dpi (about the printed resolution of a picture
// some 15 cm wide) as palette PNGs, fitted into a column 22.7 cm high, and 600 × 400 screen pixels where the
// display settings give no size (pixels at the screen's 100 dots per inch, see Crtf_Ausgabe::PixelsToCm).

#include "model/kelf_data.h"

namespace kelf::bericht {

inline constexpr double kBildDpi = 150.0;
inline constexpr double kBildHoehe = 22.7;  // cm, the height pictures are fitted into
inline constexpr int kStandardBreitePx = 600;
inline constexpr int kStandardHoehePx = 400;

struct BildPixel {
    int breite = kStandardBreitePx;
    int hoehe = kStandardHoehePx;
};

// The picture size the display settings name, the standard size for a side they leave at 0.
inline BildPixel BildPixelVon(const CKelfDarstellung& d) {
    return {d.BildBreite > 0 ? d.BildBreite : kStandardBreitePx,
            d.BildHoehe > 0 ? d.BildHoehe : kStandardHoehePx};
}

// The width a picture is set to in the report (cm): the user's width when set, else 0 (the
// writer's fit).
inline double BildBreiteCmVon(const CKelfData& m) {
    return m.BildBreiteSetzen != 0 ? m.BildBreite : 0.0;
}

}  // namespace kelf::bericht
