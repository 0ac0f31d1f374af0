#pragma once
// What an operation below the screen asks the user before it goes on, and whom it tells and asks.
// The operation hands its question to the caller's answerer and its messages, in the order they
// arise, to the caller's sink; the screen side shows them as boxes (dialogs/rueckfrage_zeigen.h),
// the command line prints them. Nothing below the host shows anything itself.

#include <functional>
#include <string>
#include <utility>

#include "common/position/positions_meldung.h"

// The buttons a question offers; the first one is the answer that goes on.
enum class FrageArt {
    OkAbbrechen,
    JaNein,
};

struct Rueckfrage {
    FrageArt art = FrageArt::OkAbbrechen;
    std::string text;  // translated and filled, as the user reads it
};

// True for OK or Yes.
using FrageSenke = std::function<bool(const Rueckfrage&)>;

// Whom an operation tells and asks. Without a sink its messages go nowhere (the caller keeps
// them from the operation's result where it has one); without an answerer a question takes its
// first answer, as a box does that nobody answers.
struct Rueckmeldung {
    MeldungsSenke melde;
    FrageSenke frage;

    void Melde(MeldungsArt art, std::string text) const {
        if (melde) melde(PositionsMeldung{art, std::move(text)});
    }
    bool Frage(FrageArt art, std::string text) const {
        return frage ? frage(Rueckfrage{art, std::move(text)}) : true;
    }
};
