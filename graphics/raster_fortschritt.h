#pragma once
// Progress of a raster generation for the progress service of the host (the
// installed ui::ProgressFront: a terminal line on the command line, nothing
// when none is installed). It only reports: no dialog, no message pumping, no
// cancel, so a drawing never re-enters itself while the raster is generated.

#include "graphics/ergebnis_raster.h"

namespace kelf::grafik {

// A callback that opens the service's display at the first cell, reports each
// new percentage with "Raster wird generiert. Bitte warten" and closes it at the
// last cell. Without an installed service it does nothing.
RasterFortschritt RasterFortschrittDienst();

}  // namespace kelf::grafik
