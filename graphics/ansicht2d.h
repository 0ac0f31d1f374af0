#pragma once
// Ansicht2D: the view state a 2D drawing of the model reads besides the
// model's records and display settings: the selection and pick filter of the
// preview, the load case shown, the font divisor of report pictures and the
// catch radius. Kept by the preview (or the report, or the command line), never
// stored in the position document.
//
// Pick filters (Auswahlmodus): 0 plain selection; 10..19 delete filters, in
// which only the named kind is pickable (11 points, 12 lines, 13 regions, 14
// supports, 15 loads, 17 dimension chains); 16 highlight after a delete; 20 and
// 21 support input and averaging form (AuflagerAuswahl); 30 load input
// (LastAuswahl). Object ids are number × 9 + type (model/kelf_objekt_id.h).

#include <cstdint>
#include <vector>

namespace kelf::grafik {

struct Ansicht2D {
    std::int32_t AuswahlId = 0;
    std::int32_t Auswahlmodus = 0;
    std::vector<std::int32_t> AuflagerAuswahl;
    std::vector<std::int32_t> LastAuswahl;
    std::int32_t DargestellterLastfall = 0;  // 0: every load case
    double SchriftFaktor = 1.0;              // divisor of every point size; 1 on screen
    // Labels are placed in the order drawn. A printed picture shows every label, and those that mean
    // nothing away from their place (a load's value, a point's name) are drawn first, so that each
    // takes the nearest free place beside its arrow or point; the screen keeps its order and leaves
    // out what does not fit.
    bool OrtsTexteZuerst = false;
    double Fangradius = 50.0;  // catch radius, cm
};

// The selection colour, RGB(255, 90, 90) as 0x00BBGGRR.
inline constexpr std::int32_t kAuswahlFarbe = 0x5A5AFF;

// Point size of a label: the setting divided by the font divisor, truncated; a
// divisor that is not positive counts as 1.
int Schriftgroesse(int einstellung, double schriftFaktor);

}  // namespace kelf::grafik
