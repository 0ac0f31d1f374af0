#pragma once
// The model drawn into a 3D graph as the preview's 3D page and the report's 3D
// pictures show it: the result view (the result surface or a section line's
// band, with the structure under it) when results and a result kind are chosen,
// else the system view (plates, supports, beams, loads, lines, punching points,
// point labels, dimension chains). Ends with CommitFrame; issues no clear.
// The drawing reads the model and never changes it.

#include <string>

#include "graphics/ansicht2d.h"
#include "graphics/modell2d.h"
#include "graphics/warnungen.h"
#include "platform/vistra/status.h"

class CKelfData;
class CVistra2D;
class CVistra3D;

namespace kelf::grafik {

// Title lines: 1 the picture's, 2 the result's, this one the note on how an unnamed support band reads
// (a picture's; the screen's plan says it once, and the 3D page beside it leaves it out).
inline constexpr int kLagerHinweisZeile = 3;
// Below it: where a section band stands at 0 for samples without a value (nodes not designed), as
// the 2D diagram's title says it; on the page and in the pictures alike.
inline constexpr int kNichtBemessenZeile = 4;

struct Modell3DBericht {
    bool ergebnis = false;   // the result view was chosen
    bool gezeichnet = true;  // false: the result or section could not be drawn (see text)
    std::string text;
};

// legende: the 3D page's legend graph (may be null); a section line's band gets its legend there
// over the range the colour field of the same kind and case shows.
Modell3DBericht DrawModell3D(const CKelfData& model, const Ansicht2D& ansicht, const ModellAnsicht2D& sicht,
                             CVistra3D& graph, CVistra2D* legende = nullptr,
                             const WarnungsSenke& warnung = {});

struct Modell3DBild {
    Modell3DBericht bericht;
    vistra::Status status;  // of the saving; not tried when nothing was drawn
};

// The drawing in an off-screen 3D graph of the size, seen from the model's stored view block (the
// default view without one), saved as a picture (PNG, SVG or PDF by the extension) when drawn.
// `titel`: title line 1 over the picture (line 2 is the result's own), none when empty.
Modell3DBild SpeichereModell3D(const CKelfData& model, const Ansicht2D& ansicht, const ModellAnsicht2D& sicht,
                               int breite, int hoehe, const std::string& datei,
                               const WarnungsSenke& warnung = {}, const std::string& titel = {});

}  // namespace kelf::grafik
