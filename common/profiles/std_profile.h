#pragma once
// The steel-profile catalogue of the module: the standard profile database shipped with the
// program and the user's own database, their series folders and the profiles in each, with
// outlines, section values, profile descriptions and value rows on request.
//
// Databases are folders of profile files (common/zelo/profile_file.h), opened through the
// shared handle cache. The standard database is "profiles" in the program's data folder; the
// user database is the folder "userProfil" below the folder that the registry value
// "userProfil" of "software\Vomo\Pavex" (current user) names, or below the data folder when
// the value is missing or empty; a value that already ends in "userProfil" names the database
// itself. A database that does not exist contributes no folders.
//
// Every call first makes sure the catalogue is loaded, and loads it again when a profile file
// of either database was added, removed or changed since the last load; the profile indices
// of an earlier load are then void. Faulty files and profiles are skipped; what was skipped
// and why (naming file and profile) is in Messages() and the start-up log.
//
// Folder names are the series ("IPE", "HEB", …), standard database first, then the user's, in
// file name order. Name lookups ignore case: FindFolder gives the first folder of a name,
// FindProfile the last profile of a name in that folder. Indices outside the lists change
// nothing. Thread-safe.

#include <mutex>
#include <string>
#include <vector>

#include "common/profiles/profile_value_rows.h"
#include "common/profiles/std_profile_entry.h"
#include "common/zelo/profile_catalogue.h"
#include "platform/qxdom/qxdom.h"

namespace kelf::profiles {

class CStdProfile {
public:
    // The module's databases (see above); opens nothing yet.
    CStdProfile();
    // Other database folders (tests, a private installation).
    CStdProfile(std::string standardPath, std::string userPath);
    ~CStdProfile();
    CStdProfile(const CStdProfile&) = delete;
    CStdProfile& operator=(const CStdProfile&) = delete;

    void EnsureLoaded();

    std::vector<std::string> FolderNames();
    int FindFolder(const std::string& folder);
    void FindProfile(const std::string& folder, const std::string& profile, int& folderIndex,
                     int& profileIndex);
    // Empties `names` and fills it with the folder's profiles, all for type -1, else those of
    // the type (record types of zelo_pro.h); a folder index outside the list leaves `names`.
    void GetProfileNames(int folderIndex, std::vector<std::string>& names, int type = -1);
    void GetFolderProfileNames(const std::string& folder, std::vector<std::string>& names, int type = -1);
    // The profile's record type, or -1 (no such profile, or no data); `databasePath` gets the
    // path of the database that holds it.
    int GetProfileType(int folderIndex, int profileIndex, std::string* databasePath = nullptr);
    // Copies what is asked for; false (outputs untouched) for no such profile or no data.
    bool GetProfileGeometry(int folderIndex, int profileIndex, zelo::Gqs* values, zelo::ProfileRecord* record,
                            std::vector<PlateRadii>* plates);
    // The whole computed profile (outline included); false as GetProfileGeometry.
    bool GetProfile(int folderIndex, int profileIndex, CStdProfileEntry& out);
    // Writes "profName", "DBPath", "folder", the 17 section values under their names, "Ptyp",
    // "hs", "ts", "bo", "to", "bu", "tu" and one "blech" child per plate ("r0" … "r3").
    bool WriteProfileDescription(int folderIndex, int profileIndex, QXDOM_HANDLE element);
    // Appends the 17 value rows for the steel grade (profile_value_rows.h); false and nothing
    // appended for no such profile or a grade without a yield strength for it.
    bool GetProfileValues(int folderIndex, int profileIndex, const std::string& steelGrade,
                          std::vector<ProfileValueRow>& rows);

    std::vector<std::string> Messages();
    const std::string& StandardPath() const { return standardPath_; }
    const std::string& UserPath() const { return userPath_; }
    // Database handles while loaded (-1 for a database that did not open).
    int StandardHandle();
    int UserHandle();

private:
    using Stamps = std::vector<zelo::ProfileCatalogue::FileStamp>;
    Stamps TakeStamps() const;
    void LoadLocked(Stamps stamps);
    void ClearLocked();
    void EnsureLoadedLocked();
    CStdProfileEntry* EntryLocked(int folderIndex, int profileIndex);

    std::mutex lock_;
    std::string standardPath_, userPath_;
    int standardDb_ = -1, userDb_ = -1;
    bool loaded_ = false;
    Stamps stamps_;
    std::vector<std::vector<CStdProfileEntry>> folders_;
    std::vector<std::string> folderNames_;
    std::vector<std::string> messages_;
};

// The module's catalogue, built on first use.
CStdProfile& theStdProfile();

// The user database folder from the registry (see above).
std::string UserProfileDatabasePath();

}  // namespace kelf::profiles
