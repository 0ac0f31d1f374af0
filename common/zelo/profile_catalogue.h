#pragma once
// The catalogue of rolled steel profiles: every profile database file ("*.xml") of a folder,
// one series (folder of profiles) per file, read on first use and read again when a file was
// added, removed or changed since (compared by content fingerprint).
//
// Folders and profiles keep file order; files are read in name order. Lookups by name ignore
// case: FindFolder gives the first folder of that name, FindProfile the last profile of that
// name in the folder. Faults in the files become messages; the sound profiles still load.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/zelo/profile_entry.h"

namespace kelf::zelo {

class ProfileCatalogue {
public:
    explicit ProfileCatalogue(std::string folder);

    // Loads on the first call; on later calls reloads when the files changed.
    void EnsureLoaded();

    const std::vector<std::string>& FolderNames();
    int FindFolder(const std::string& folder);
    // Both indices -1 when not found; the profile index -1 alone when only the folder exists.
    void FindProfile(const std::string& folder, const std::string& profile, int& folderIndex,
                     int& profileIndex);
    // Empties `names` and fills it with the folder's profile names; an index outside the
    // folders leaves `names` untouched.
    void GetProfileNames(int folderIndex, std::vector<std::string>& names);
    // nullptr for indices outside the lists.
    const ProfileEntry* Profile(int folderIndex, int profileIndex);

    // Messages of the last load (unreadable files, skipped profiles).
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::string& Folder() const { return folder_; }

    // The state of a database folder: every profile file with the fingerprint of its content,
    // in name order. Two equal lists mean that nothing was added, removed or changed.
    using Fingerprint = std::array<std::uint8_t, 16>;
    struct FileStamp {
        std::string path;
        Fingerprint print{};
        bool operator==(const FileStamp&) const = default;
    };
    static std::vector<FileStamp> TakeStamps(const std::string& folder);

private:
    void Load(std::vector<FileStamp> stamps);

    std::string folder_;
    bool loaded_ = false;
    std::vector<FileStamp> stamps_;
    std::vector<std::string> folderNames_;
    std::vector<std::vector<ProfileEntry>> folders_;
    std::vector<std::string> messages_;
};

// The standard profile database folder: "profiles" below the program's data folder.
std::string StandardProfileFolder();

}  // namespace kelf::zelo
