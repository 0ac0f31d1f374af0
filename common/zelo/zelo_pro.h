#pragma once
// Profile objects: one profile taken from a database and its computed section values.
// Handles are ints >= 1; calls with an unknown handle fail (-1). Thread-safe.

#include <array>
#include <string>
#include <vector>

#include "common/zelo/section_record.h"

int ZELO_PRO_Create();
int ZELO_PRO_Delete(int pro);
// Loads the profile "\<series>\<name>" of database `db` into `pro`; 0 or -1 when not found.
int ZELO_DB_GetProject(int db, const std::string& profilePath, int pro);
// Computes the section values from the loaded dimensions; 0, or -1 without a profile.
int ZELO_PRO_Calculate(int pro);
// After a successful Calculate: 0 and the values, else -1 and `out` untouched.
int ZELO_PRO_GetResultGqs(int pro, kelf::zelo::Gqs& out);
// The profile record (its status is -1 before a successful Calculate); returns the status.
// Record types: 0 rolled I, 1 rectangular hollow, 2 channel, 3 circular hollow.
int ZELO_PRO_GetResultSqs(int pro, kelf::zelo::ProfileRecord& out);
// The outline of the computed profile in mm, about the outline's own origin (section_outline.h;
// the centroid lies at the section values' y0, z0): the number of points, and with non-null
// buffers the points and one code per point (1 starts a loop, 0 continues it). -1 without a
// successful Calculate.
int ZELO_PRO_GetDrawingPoints(int pro, std::vector<double>* y, std::vector<double>* z,
                              std::vector<int>* codes);
// The plates of the profile (flanges, web; one per wall of a hollow section) with the radii
// at their four corners r0 … r3 in mm (root fillets, rounded corners). -1 without a Calculate.
int ZELO_PRO_GetPlateRadii(int pro, std::vector<std::array<double, 4>>& plates);
