#pragma once
// What driving a position (its calculation, its output) tells the user besides its data. The
// driver hands each message, in the order it arises, to the sink the host gave the position; the
// host decides how to show it (a message box in the dialog, a line on standard error on the
// command line). A position without a sink keeps its messages for its caller to take.

#include <functional>
#include <string>

// The mark a message carries where it is shown.
enum class MeldungsArt {
    Meldung,  // unmarked
    Hinweis,
    Warnung,
    Fehler,
};

struct PositionsMeldung {
    MeldungsArt art = MeldungsArt::Meldung;
    std::string text;        // translated and filled, as the user reads it
    std::string titel = {};  // the caption of its box; mostly none
};

using MeldungsSenke = std::function<void(const PositionsMeldung&)>;
