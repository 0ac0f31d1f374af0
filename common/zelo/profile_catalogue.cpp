/*
 * Serves profiles by folder and profile index from the .xml files of one directory, held in
 * memory. The lookups first go through EnsureLoaded, which compares the files' current
 * fingerprints with those of the last load and reads everything again on a difference. A folder
 * here is one file's series, not a directory. Indices, references and pointers handed out hold
 * only until the next reload, which any later lookup may trigger.
 */
#include "common/zelo/profile_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/zelo/profile_file.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxmate/qxmate.h"

namespace kelf::zelo {

namespace {

// Folds A to Z only, independent of the locale; other bytes, such as those of umlauts, must match
// exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

}  // namespace

ProfileCatalogue::ProfileCatalogue(std::string folder) : folder_(std::move(folder)) {}

// A directory that cannot be opened gives an empty list, not an exception. The extension test is
// case-sensitive, so "a.XML" is passed over.
std::vector<ProfileCatalogue::FileStamp> ProfileCatalogue::TakeStamps(const std::string& folder) {
    std::vector<FileStamp> stamps;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".xml") continue;
        FileStamp s;
        s.path = it->path().string();
        QXDOM_GetFingerPrintOfFile(s.path, s.print.data());
        stamps.push_back(std::move(s));
    }
    // Directory order is unspecified; without sorting, unchanged files could compare as changed
    // and folder indices could vary between loads.
    std::ranges::sort(stamps, {}, &FileStamp::path);
    return stamps;
}

void ProfileCatalogue::EnsureLoaded() {
    std::vector<FileStamp> stamps = TakeStamps(folder_);
    // `loaded_` is needed for a directory without files, whose empty stamps equal the initial
    // ones.
    if (loaded_ && stamps == stamps_) return;
    Load(std::move(stamps));
}

void ProfileCatalogue::Load(std::vector<FileStamp> stamps) {
    folderNames_.clear();
    folders_.clear();
    messages_.clear();
    for (const FileStamp& s : stamps) {
        ProfileFile file = ReadProfileFile(s.path);
        messages_.insert(messages_.end(), file.messages.begin(), file.messages.end());
        // A file without profiles still contributes its messages but gets no folder. Names and
        // profile lists are pushed together, so one index fits both.
        if (file.profiles.empty()) continue;
        folderNames_.push_back(file.series);
        folders_.push_back(std::move(file.profiles));
    }
    // These stamps were taken before the files were read, so a file changed during loading differs
    // at the next check and is read again.
    stamps_ = std::move(stamps);
    loaded_ = true;
}

const std::vector<std::string>& ProfileCatalogue::FolderNames() {
    EnsureLoaded();
    return folderNames_;
}

int ProfileCatalogue::FindFolder(const std::string& folder) {
    EnsureLoaded();
    // If two files carry the same series, the first by path is found; the other is reachable by
    // index only.
    for (std::size_t i = 0; i < folderNames_.size(); ++i)
        if (SameIgnoringCase(folderNames_[i], folder)) return static_cast<int>(i);
    return -1;
}

void ProfileCatalogue::FindProfile(const std::string& folder, const std::string& profile, int& folderIndex,
                                   int& profileIndex) {
    folderIndex = FindFolder(folder);
    profileIndex = -1;
    if (folderIndex < 0) return;
    const auto& list = folders_[static_cast<std::size_t>(folderIndex)];
    // Searches from the back, so the last of several profiles with the same name wins.
    for (std::size_t i = list.size(); i-- > 0;)
        if (SameIgnoringCase(list[i].name, profile)) {
            profileIndex = static_cast<int>(i);
            return;
        }
}

void ProfileCatalogue::GetProfileNames(int folderIndex, std::vector<std::string>& names) {
    EnsureLoaded();
    // An index out of range leaves `names` as it was, not emptied.
    if (folderIndex < 0 || static_cast<std::size_t>(folderIndex) >= folders_.size()) return;
    names.clear();
    for (const ProfileEntry& p : folders_[static_cast<std::size_t>(folderIndex)]) names.push_back(p.name);
}

// Null when either index is out of range, so the -1 results of FindProfile can be passed straight
// in.
const ProfileEntry* ProfileCatalogue::Profile(int folderIndex, int profileIndex) {
    EnsureLoaded();
    if (folderIndex < 0 || static_cast<std::size_t>(folderIndex) >= folders_.size()) return nullptr;
    const auto& list = folders_[static_cast<std::size_t>(folderIndex)];
    if (profileIndex < 0 || static_cast<std::size_t>(profileIndex) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(profileIndex)];
}

std::string StandardProfileFolder() {
    return (QXMATE_DataFolder() / "profiles").string();
}

}  // namespace kelf::zelo
