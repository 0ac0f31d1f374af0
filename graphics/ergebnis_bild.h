#pragma once
// Result pictures of the report: one entry that draws a result view of the
// model into an off-screen picture, with its colour legend where one belongs,
// and writes both as picture files (PNG, SVG or PDF by the extension).
//
// The caller sets the model's display settings of the picture item (DrawTyp,
// colours, zoom window, ErgFaktor) before the call; the picture reads them and
// changes nothing in the model. Point sizes are divided by the picture scale
// of the report (BildFaktor). The zoom window of the settings shows that part
// of the slab; all zero shows the whole slab.
//
// A legend is drawn for the colour field of field kinds in the plain view
// (farbskala.h): not for support pictures, iso lines, rasters or check views.

#include <string>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/farbskala.h"
#include "platform/vistra/status.h"

class CKelfData;
class CVistra2D;

namespace vistra {
class Scene2D;
}

namespace kelf::grafik {

struct ErgebnisBildAuftrag {
    ErgebnisAnsicht ansicht;
    int breite = 600;  // picture size in pixels; 0 gives 600 × 400
    int hoehe = 400;
    int legendeHoehe = 0;            // legend picture size; 0 gives the picture's height
    int legendeBreite = 0;           // 0: wide enough for its labels (LegendeFuer)
    std::vector<std::string> titel;  // title lines over the picture; none in the report (it has captions)
    // The raster kept across pictures (regenerated only when its grid changed); null: one per call.
    ErgebnisRaster* raster = nullptr;
};

// The report's picture scale for a picture of that many pixels at 100 dots per inch: 22.5 / height
// in cm when height / width is at least 1.40625 (the 16 × 22.5 cm page box), else 16 / width.
double BildFaktor(int breitePx, int hoehePx);

struct ErgebnisBildErgebnis {
    vistra::Status status;  // why nothing was written (a view that cannot be drawn, a file error)
    bool legende = false;   // a legend was drawn / written
    Ergebnis2DBericht bericht;
};

// For a report that owns its graphs: draws the result picture (legende false: the whole picture
// with the zoom window of the display settings) or its legend (legende true) into the graph.
// False when the view cannot be drawn, or a legend is asked for a picture without one (the graph
// is then left as it was).
// `mass`: the legend for print in a picture of that many pixels (farbskala.h); null: the bar of
// DrawFarbskala.
bool ZeichneErgebnisBild2D(const CKelfData& model, const ErgebnisAnsicht& ansicht, double schriftFaktor,
                           bool legende, CVistra2D& graph, ErgebnisRaster* raster = nullptr,
                           const LegendenMass* mass = nullptr);

// The print legend of a legend picture that high: text from 7 pt (up to 302 px, 8 cm) to 12 pt, and
// (breitePx 0) wide enough for its labels.
LegendenMass LegendeFuer(int hoehePx, int breitePx = 0);

// Draws picture and legend into the two scenes.
ErgebnisBildErgebnis DrawErgebnisBild2D(const CKelfData& model, const ErgebnisBildAuftrag& auftrag,
                                        vistra::Scene2D& bild, vistra::Scene2D& legende);

// Draws and writes them; the legend file only when a legend belongs to the picture (an empty
// path skips it). A view that cannot be drawn (no results, a kind or case out of range) writes
// nothing and says why.
ErgebnisBildErgebnis SchreibeErgebnisBild2D(const CKelfData& model, const ErgebnisBildAuftrag& auftrag,
                                            const std::string& bildPfad, const std::string& legendePfad);

}  // namespace kelf::grafik
