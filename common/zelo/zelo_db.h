#pragma once
// Handle-based access to a profile database: a folder of profile database files (see
// profile_file.h). Inside a database the root folder "" holds one subfolder per series,
// named "\<series>"; a series folder holds the profiles. Handles are ints >= 1; -1 is
// "none". All calls are thread-safe and accept unknown handles (they then fail).

#include <string>

namespace kelf::zelo {
class ProfileCatalogue;
}

// Opens the database in `path` (mode 0: read); -1 when the folder does not exist.
int ZELO_DB_Open(const std::string& path, int mode);
// 0 after closing, -1 for an unknown handle.
int ZELO_DB_Close(int db);
// The database's folder path; "" for an unknown handle.
std::string ZELO_DB_GetFilePath(int db);

// Enumerates the members of `folder` ("" root, "\IPE" a series): 0 with the member's name and
// kind (1 subfolder, 0 profile), -1 when there is no (further) member or the folder is unknown.
int ZELO_DB_GetFirstFolderMember(int db, const std::string& folder, std::string& name, int& kind);
int ZELO_DB_GetNextFolderMember(int db, std::string& name, int& kind);

// Runs `use` on the database's catalogue under the library lock; false for an unknown handle.
bool ZeloWithCatalogue(int db, void (*use)(kelf::zelo::ProfileCatalogue&, void*), void* context);
