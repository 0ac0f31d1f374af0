#pragma once
// The section lines of the results chapter: the model's operations
// (CKelfData::AddSchnittlinie and DeleteSchnittlinie: the rules, the
// refusals and their messages, the numbering) with the values of the
// chapter's current result and case along a new or changed line.
//
// Positions in m from the line's start; values in the display unit of the
// result (graphics/schnitt_diagramm.h). While no result is chosen the values
// stay 0.0 and come with the first choice.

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
