#include "common/profiles/std_profile.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <utility>

#include "common/settings/startup_log.h"
#include "common/zelo/zelo_db.h"
#include "common/zelo/zelo_db_cache.h"
#include "platform/qxmate/qxmate.h"
#include "platform/registry/registry.h"

namespace kelf::profiles {

namespace {

zelo::ZeloDBCache& theZeloDBCache() {
    static zelo::ZeloDBCache cache;
    return cache;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

void Log(const std::string& text) {
    settings::WriteStartupLog(settings::StartupLogPath(), text);
}

constexpr const char* kGqsNames[zelo::kGqsCount] = {"A",   "Ito", "Itg", "y0",  "z0",  "Ayy",
                                                    "Ayz", "Azz", "Ayw", "Azw", "Aww", "phi",
                                                    "ym",  "zm",  "Byy", "Bzz", "Bww"};

}  // namespace

std::string UserProfileDatabasePath() {
    std::string folder = registry::GetText("software\\Vomo\\Pavex", "userProfil", "");
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (folder.empty()) folder = QXMATE_DataFolder().string();
    const std::string leaf = "userProfil";
    if (folder.size() >= leaf.size() && folder.compare(folder.size() - leaf.size(), leaf.size(), leaf) == 0)
        return folder;
    return (std::filesystem::path(folder) / leaf).string();
}

CStdProfile::CStdProfile() : CStdProfile(zelo::StandardProfileFolder(), UserProfileDatabasePath()) {}

CStdProfile::CStdProfile(std::string standardPath, std::string userPath)
    : standardPath_(std::move(standardPath)), userPath_(std::move(userPath)) {}

CStdProfile::~CStdProfile() {
    std::scoped_lock lock(lock_);
    ClearLocked();
}

CStdProfile::Stamps CStdProfile::TakeStamps() const {
    Stamps stamps = zelo::ProfileCatalogue::TakeStamps(standardPath_);
    Stamps user = zelo::ProfileCatalogue::TakeStamps(userPath_);
    stamps.insert(stamps.end(), user.begin(), user.end());
    return stamps;
}

void CStdProfile::ClearLocked() {
    folders_.clear();
    folderNames_.clear();
    messages_.clear();
    if (standardDb_ != -1) theZeloDBCache().Close(standardDb_);
    if (userDb_ != -1) theZeloDBCache().Close(userDb_);
    standardDb_ = userDb_ = -1;
    loaded_ = false;
}

void CStdProfile::LoadLocked(Stamps stamps) {
    ClearLocked();
    standardDb_ = theZeloDBCache().Open(standardPath_, 0);
    userDb_ = theZeloDBCache().Open(userPath_, 0);
    for (const int db : {standardDb_, userDb_}) {
        if (db == -1) continue;
        // breadth first from the root: subfolders queue up, profiles are collected per folder
        std::deque<std::string> queue{""};
        while (!queue.empty()) {
            const std::string folder = queue.front();
            queue.pop_front();
            std::vector<CStdProfileEntry> profiles;
            std::string name;
            int kind = 0;
            for (int rc = ZELO_DB_GetFirstFolderMember(db, folder, name, kind); rc != -1;
                 rc = ZELO_DB_GetNextFolderMember(db, name, kind)) {
                if (kind != 0)
                    queue.push_back(folder + "\\" + name);
                else
                    profiles.emplace_back(name, folder, db);
            }
            if (profiles.empty()) continue;
            folders_.push_back(std::move(profiles));
            folderNames_.push_back(folder.empty() ? ZELO_DB_GetFilePath(db) : folder.substr(1));
        }
        ZeloWithCatalogue(
            db,
            [](zelo::ProfileCatalogue& c, void* out) {
                auto& messages = *static_cast<std::vector<std::string>*>(out);
                messages.insert(messages.end(), c.Messages().begin(), c.Messages().end());
            },
            &messages_);
    }
    for (const std::string& m : messages_) Log("CStdProfile: " + m);
    stamps_ = std::move(stamps);
    loaded_ = true;
}

void CStdProfile::EnsureLoadedLocked() {
    Stamps stamps = TakeStamps();
    if (loaded_ && stamps == stamps_) return;
    LoadLocked(std::move(stamps));
}

void CStdProfile::EnsureLoaded() {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
}

std::vector<std::string> CStdProfile::FolderNames() {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    return folderNames_;
}

std::vector<std::string> CStdProfile::Messages() {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    return messages_;
}

int CStdProfile::StandardHandle() {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    return standardDb_;
}

int CStdProfile::UserHandle() {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    return userDb_;
}

int CStdProfile::FindFolder(const std::string& folder) {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    for (std::size_t i = 0; i < folderNames_.size(); ++i)
        if (SameIgnoringCase(folderNames_[i], folder)) return static_cast<int>(i);
    return -1;
}

void CStdProfile::FindProfile(const std::string& folder, const std::string& profile, int& folderIndex,
                              int& profileIndex) {
    folderIndex = FindFolder(folder);
    profileIndex = -1;
    std::scoped_lock lock(lock_);
    if (folderIndex < 0 || static_cast<std::size_t>(folderIndex) >= folders_.size()) return;
    const auto& list = folders_[static_cast<std::size_t>(folderIndex)];
    for (std::size_t i = list.size(); i-- > 0;)
        if (SameIgnoringCase(list[i].Name(), profile)) {
            profileIndex = static_cast<int>(i);
            return;
        }
}

CStdProfileEntry* CStdProfile::EntryLocked(int f, int p) {
    EnsureLoadedLocked();
    if (f < 0 || static_cast<std::size_t>(f) >= folders_.size()) return nullptr;
    auto& list = folders_[static_cast<std::size_t>(f)];
    if (p < 0 || static_cast<std::size_t>(p) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(p)];
}

void CStdProfile::GetProfileNames(int f, std::vector<std::string>& names, int type) {
    std::scoped_lock lock(lock_);
    EnsureLoadedLocked();
    if (f < 0 || static_cast<std::size_t>(f) >= folders_.size()) return;
    names.clear();
    for (CStdProfileEntry& e : folders_[static_cast<std::size_t>(f)])
        if (type == -1 || (e.LoadData() && e.Type() == type)) names.push_back(e.Name());
}

void CStdProfile::GetFolderProfileNames(const std::string& folder, std::vector<std::string>& names,
                                        int type) {
    GetProfileNames(FindFolder(folder), names, type);
}

int CStdProfile::GetProfileType(int f, int p, std::string* databasePath) {
    std::scoped_lock lock(lock_);
    CStdProfileEntry* e = EntryLocked(f, p);
    if (!e || !e->LoadData()) return -1;
    if (databasePath) *databasePath = ZELO_DB_GetFilePath(e->Database());
    return e->Type();
}

bool CStdProfile::GetProfileGeometry(int f, int p, zelo::Gqs* values, zelo::ProfileRecord* record,
                                     std::vector<PlateRadii>* plates) {
    std::scoped_lock lock(lock_);
    CStdProfileEntry* e = EntryLocked(f, p);
    if (!e || !e->LoadData()) return false;
    if (values) *values = e->Values();
    if (record) *record = e->Record();
    if (plates) *plates = e->Plates();
    return true;
}

bool CStdProfile::GetProfile(int f, int p, CStdProfileEntry& out) {
    std::scoped_lock lock(lock_);
    CStdProfileEntry* e = EntryLocked(f, p);
    if (!e || !e->LoadData()) return false;
    out = *e;
    return true;
}

bool CStdProfile::WriteProfileDescription(int f, int p, QXDOM_HANDLE element) {
    std::scoped_lock lock(lock_);
    CStdProfileEntry* e = EntryLocked(f, p);
    if (!element || !e || !e->LoadData()) return false;
    QXDOM_SetString(element, "profName", e->Name());
    QXDOM_SetString(element, "DBPath", e->Database() == userDb_ ? userPath_ : standardPath_);
    QXDOM_SetString(element, "folder", e->FolderPath());
    for (int i = 0; i < zelo::kGqsCount; ++i)
        QXDOM_SetDouble(element, kGqsNames[i], e->Values()[static_cast<std::size_t>(i)]);
    const zelo::ProfileRecord& r = e->Record();
    QXDOM_SetDouble(element, "Ptyp", r.type);
    QXDOM_SetDouble(element, "hs", r.hs);
    QXDOM_SetDouble(element, "ts", r.ts);
    QXDOM_SetDouble(element, "bo", r.bo);
    QXDOM_SetDouble(element, "to", r.to);
    QXDOM_SetDouble(element, "bu", r.bu);
    QXDOM_SetDouble(element, "tu", r.tu);
    for (const PlateRadii& plate : e->Plates()) {
        const QXDOM_HANDLE blech = QXDOM_AddChildElement(element, "blech");
        QXDOM_SetDouble(blech, "r0", plate[0]);
        QXDOM_SetDouble(blech, "r1", plate[1]);
        QXDOM_SetDouble(blech, "r2", plate[2]);
        QXDOM_SetDouble(blech, "r3", plate[3]);
    }
    return true;
}

bool CStdProfile::GetProfileValues(int f, int p, const std::string& steelGrade,
                                   std::vector<ProfileValueRow>& rows) {
    std::scoped_lock lock(lock_);
    CStdProfileEntry* e = EntryLocked(f, p);
    if (!e || !e->LoadData()) return false;
    return AppendProfileValueRows(*e, steelGrade, rows);
}

CStdProfile& theStdProfile() {
    // The catalogue closes its databases when it ends, so the handle cache and the database
    // table must outlive it: statics end in the reverse order of their construction.
    static const bool below = (ZELO_DB_GetFilePath(-1), theZeloDBCache(), true);
    (void)below;
    static CStdProfile catalogue;
    return catalogue;
}

}  // namespace kelf::profiles
