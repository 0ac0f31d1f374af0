#pragma once
// Reading the support reactions of a take-over's source position from its
// "exports" tree: below each support folder ("desc" "Auflager" in any case)
// axis folders ("x-x", "y-y", "z-z"), action folders ("3: Nutzlast",
// "extremal") and "value" elements ("desc", "val", "unit").
//
// Units as exported: "kN" point force, "kNm" point moment, "kN/m" line force,
// "kNm/m" line moment. A value with another unit counts as a force; the
// reading says so in a warning naming the unit. A value whose number is
// missing or not finite makes the whole reading fail with an error naming the
// value: a take-over is never applied with a guessed number.
//
// Each folder inherits the axis and action of the folder that holds it and
// never those of a sibling folder read before it.

#include <string>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/takeover/lu_reaktion.h"
#include "platform/qxdom/qxdom.h"

namespace lu {

struct QuellLesung {
    std::vector<LUReaction> reactions;
    std::vector<std::string> warnungen;
    std::vector<std::string> fehler;  // not empty: nothing may be taken over
};

// The module code of the document whose root is given.
std::string GetModulCode(QXDOM_HANDLE root);
bool IsSupportFolder(QXDOM_HANDLE element);

// The action number of a column variant 2.3 folder number `n` (-1: none).
int RenumberStuetze23(int n, const CLKData& source, bool newerNumbering);

// Walks the support folders of `exports` (the source's "exports" element).
// `sourceCode` and `kind` are those of the source; `source` its actions.
// False when there is no support folder.
bool ReadSupports(QXDOM_HANDLE exports, const std::string& sourceCode, int kind, const CLKData& source,
                  bool newerNumbering, QuellLesung& out);

}  // namespace lu
