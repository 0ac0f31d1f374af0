#pragma once
// Profile objects: one profile taken from a database and its computed section values.
// Handles are ints >= 1; calls with an unknown handle fail (-1). Thread-safe.

#include <string>

#include "platform/zelo/section_record.h"

int ZELO_PRO_Create();
int ZELO_PRO_Delete(int pro);
// Loads the profile "\<series>\<name>" of database `db` into `pro`; 0 or -1 when not found.
int ZELO_DB_GetProject(int db, const std::string& profilePath, int pro);
// Computes the section values from the loaded dimensions; 0, or -1 without a profile.
int ZELO_PRO_Calculate(int pro);
// After a successful Calculate: 0 and the values, else -1 and `out` untouched.
int ZELO_PRO_GetResultGqs(int pro, kelf::zelo::Gqs& out);
// The profile record (its status is -1 before a successful Calculate); returns the status.
int ZELO_PRO_GetResultSqs(int pro, kelf::zelo::ProfileRecord& out);
