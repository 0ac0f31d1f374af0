#pragma once
// What the coordinate dialog of the graphic input shows while an input runs
// (m, slab XY plane): the coordinate fields, the reference point and its
// fields, and which of "Global", "Delta" and "Bezugspunkt" is chosen. The
// page copies the dialog's choice and reference point into it before it hands
// a point on; the input machine writes the fields on every given point, and
// the page copies them back into the dialog's controls.
//
// "Delta" shows a point less the reference point; from the second point of an
// input on, each point then becomes the new reference, so a chain of typed
// deltas walks on from point to point. "Bezugspunkt" shows the point in both.

#include <string>

#include "model/editing/edit_ergebnis.h"

namespace kelf::grafik {

struct KoordinatenAnzeige {
    enum Auswahl : int { kGlobal = 0, kDelta = 1, kBezugspunkt = 2 };

    bool offen = false;  // the dialog window exists
    int auswahl = kGlobal;
    EbenenPunkt bezug;
    // A new input opens with the origin in every field.
    std::string x = "0.00", y = "0.00";
    std::string bezugX = "0.00", bezugY = "0.00";
    // The dialog shows its "Delta" layout: the reference fields disabled.
    bool deltaLayout = false;

    // Shows the point p; `weitererPunkt`: points of the input were given before it.
    void Zeige(EbenenPunkt p, bool weitererPunkt);
    // p becomes the reference point and the dialog switches to "Delta".
    void SetzeBezug(EbenenPunkt p);
};

// A coordinate as the dialog shows it: two decimals, whatever the locale.
std::string KoordinatenText(double v);

}  // namespace kelf::grafik
