#pragma once
// The section lines of the results chapter: creating one from two points,
// replacing or deleting one, and which one shows its diagram.
//
// A new line must be at least 0.001 m long and cross the mesh; it is clipped
// to its first and last crossing (positions in m from P1). Deleting the line
// whose diagram is shown also ends the showing (SchnittlinieAnsicht 0), so no
// number is left that names nothing.

#include "model/kelf_data.h"

namespace kelf::ergebnisse {

struct SchnittErgebnis {
    bool ok = false;
    int nummer = 0;
};

// nummer ≤ 0: a new line with the next number; above 0: replaces the line of
// that number (nothing stored when there is none). A refusal shows the
// model's message and changes nothing. Results are needed.
SchnittErgebnis AddSchnittlinie(CKelfData& model, double x1, double y1, double x2, double y2, int nummer);

// Removes the line of that number; false when there is none.
bool LoescheSchnittlinie(CKelfData& model, int nummer);

CKelfSchnittlinie* FindeSchnittlinie(CKelfData& model, int nummer);

}  // namespace kelf::ergebnisse
