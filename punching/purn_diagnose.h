#pragma once
// PurnDiagnose: what a punching calculation reports besides its values. The
// calculation collects them on the working record and returns them with its
// outcome; the program that started it decides how to show them (a message box
// per point in the input dialog, "Meldung:" lines in `kelf punch`). Nothing in
// the punching library shows a message itself.

#include <string>

enum class PurnSchwere {
    Warnung,  // the check went on: an input was taken as it stands or adapted
    Fehler,   // the point does not pass, or cannot be checked, for the reason given
};

struct PurnDiagnose {
    PurnSchwere schwere = PurnSchwere::Warnung;
    std::string text;  // translated, formatted, as shown to the user
    int punkt = 0;     // the object: the slab point number of the case (`ipktnr`)
};
