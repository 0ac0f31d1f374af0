#pragma once
// Programs a dialog handed a file to and left running (the report's viewer, the print command), whose
// failure is still to be told. A viewer that starts but cannot show the file (xdg-open without a program
// for RTF documents) ends with another code than 0 some time after the start; nobody waits for it, so
// the dialog asks now and then (a timer) and the user reads why, in German, as for a program that was
// not found at all.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"
#include "foundation/util/process_util.h"

class ProgrammWache {
public:
    // The message for the program's exit code.
    using Meldungstext = std::function<PositionsMeldung(int exitCode)>;

    // Watches a started program; a null end (not started) is not watched.
    void Beobachte(std::shared_ptr<const util::ProgramEnd> ende, Meldungstext meldung);
    // Tells `melde` about each program that ended since with another code than 0 and forgets the
    // ended ones; true while any still runs.
    bool Pruefe(const MeldungsSenke& melde);
    bool Leer() const { return laufend_.empty(); }

private:
    struct Laufend {
        std::shared_ptr<const util::ProgramEnd> ende;
        Meldungstext meldung;
    };
    std::vector<Laufend> laufend_;
};
