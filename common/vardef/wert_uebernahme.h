#pragma once
// Adding taken-over values to a position's preamble table.
//
// Rows are matched by varPath without regard to case ("p1\a" and "P1\A" are
// the same value). The caller refreshes the position's variables afterwards
// (CBaseData::UpdateVariables).

#include <vector>

#include "common/vardef/import_data.h"
#include "common/vardef/var_def_list.h"

// Simplified take-over of one value: every take-over row with the record's
// varPath takes its content; when there is none, a take-over row is appended
// (after a heading "Lastübernahmen" when the list has no take-over row, is not
// empty and does not begin with a heading).
void AddWertUebernahme(CVarDefList& list, const ImportData& record);

// Take-over of a chosen set of values: take-over rows not in the set are
// removed, those in it take the chosen content, and new values are placed
// right after the last take-over row (or at the end).
void MergeWertUebernahmen(CVarDefList& list, const std::vector<ImportData>& chosen);

// Case-insensitive comparison of two varPaths (ASCII letters).
bool SameVarPath(const std::string& a, const std::string& b);
