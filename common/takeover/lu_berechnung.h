#pragma once
// Recalculating the load take-overs of a position when it is read.
//
// The list first removes from the position's load-combination settings every
// action a take-over created (indexLuda > 0) and resets the alternative groups
// that only take-overs had assigned; the user's own actions keep their groups.
// Then every active take-over re-reads its source position (a file of the
// project folder), turns the support reactions into loads and re-creates the
// actions it needs.
//
// A take-over that cannot be applied (source missing or unreadable, no
// actions, support not found, a reaction value missing or not finite) loses
// its loads and action maps, so no load can point at an action that is gone;
// the user is told which position and which value, once per take-over. The
// other take-overs are applied.
//
// Developer logs ("LuData_<n>.log", "Lasten.log", "LastenGetrenntt.log") are
// written only with the settings layer's developer switch and only into its
// log folder.

#include <filesystem>
#include <string>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/position/positions_meldung.h"
#include "common/takeover/last_uebernahme.h"
#include "common/takeover/lu_data.h"

namespace lu {

// What a take-over needs of the position that takes the loads.
struct LUZiel {
    CLKData& settings;                    // receives the actions the take-overs create
    std::string moduleCode;               // the position's own module code
    std::filesystem::path projectFolder;  // where the source positions are
};

// The messages of one calculation, for the user and for tests.
struct LUProtokoll {
    std::vector<PositionsMeldung> quellen;    // each source refused, in its own box, as they arose
    std::vector<std::string> meldungen;       // shown together in one box after them
    std::vector<std::string> nichtAngewandt;  // positions whose take-over was not applied
};

// Calculates one take-over; true when its loads were rebuilt.
bool CalcTakeOver(LUData& lu, const LUZiel& ziel, LUProtokoll& protokoll);
// The list's recalculation. What the user is told goes to `melde` in the order of the boxes
// shown: each refused source, then the messages together as one warning captioned
// "Lastübernahme". The protocol is returned.
LUProtokoll CalcList(CLastUebernahme& list, const LUZiel& ziel, const MeldungsSenke& melde);

}  // namespace lu
