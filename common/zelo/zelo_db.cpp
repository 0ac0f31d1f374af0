/*
 * Keeps open databases in a process-wide map from integer handle to catalogue, guarded by one
 * mutex that the public functions take before looking a handle up. Enumeration state lives in the
 * database: the First call refills the member list and rewinds the cursor, then both calls draw
 * from it. Two enumerations on the same handle therefore disturb each other.
 */
#include "common/zelo/zelo_db.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "common/zelo/profile_catalogue.h"

namespace {

struct Database {
    // path is declared before catalogue, so it copies p before p is moved from; swapping the two
    // members would break that.
    explicit Database(std::string p) : path(p), catalogue(std::move(p)) {}
    std::string path;
    kelf::zelo::ProfileCatalogue catalogue;
    std::vector<std::pair<std::string, int>> members;  // of the folder being enumerated
    std::size_t next = 0;
};

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::map<int, std::unique_ptr<Database>>& Databases() {
    static std::map<int, std::unique_ptr<Database>> dbs;
    return dbs;
}

Database* Find(int db) {
    auto it = Databases().find(db);
    return it == Databases().end() ? nullptr : it->second.get();
}

int Next(Database& d, std::string& name, int& kind) {
    if (d.next >= d.members.size()) return -1;
    name = d.members[d.next].first;
    kind = d.members[d.next].second;
    ++d.next;
    return 0;
}

}  // namespace

int ZELO_DB_Open(const std::string& path, int /*mode*/) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_directory(path, ec)) return -1;
    std::scoped_lock lock(Lock());
    static int lastHandle = 0;
    // Handles count up and are not reused after a close, so a stale one fails instead of reaching
    // a newer database.
    const int handle = ++lastHandle;
    Databases().emplace(handle, std::make_unique<Database>(path));
    return handle;
}

int ZELO_DB_Close(int db) {
    std::scoped_lock lock(Lock());
    return Databases().erase(db) ? 0 : -1;
}

std::string ZELO_DB_GetFilePath(int db) {
    std::scoped_lock lock(Lock());
    const Database* d = Find(db);
    return d ? d->path : std::string();
}

int ZELO_DB_GetFirstFolderMember(int db, const std::string& folder, std::string& name, int& kind) {
    std::scoped_lock lock(Lock());
    Database* d = Find(db);
    if (!d) return -1;
    d->members.clear();
    d->next = 0;
    const std::vector<std::string>& series = d->catalogue.FolderNames();
    // "\IPE" is looked up as "IPE"; a non-empty name without the leading backslash leaves the list
    // empty and yields -1.
    if (folder.empty()) {
        for (const std::string& s : series) d->members.emplace_back(s, 1);
    } else if (folder.front() == '\\') {
        std::vector<std::string> names;
        d->catalogue.GetProfileNames(d->catalogue.FindFolder(folder.substr(1)), names);
        for (std::string& n : names) d->members.emplace_back(std::move(n), 0);
    }
    return Next(*d, name, kind);
}

int ZELO_DB_GetNextFolderMember(int db, std::string& name, int& kind) {
    std::scoped_lock lock(Lock());
    Database* d = Find(db);
    return d ? Next(*d, name, kind) : -1;
}

// The mutex is not recursive, so `use` must not call ZELO_DB functions, nor keep the catalogue
// reference, which a later close invalidates.
bool ZeloWithCatalogue(int db, void (*use)(kelf::zelo::ProfileCatalogue&, void*), void* context) {
    std::scoped_lock lock(Lock());
    Database* d = Find(db);
    if (!d) return false;
    use(d->catalogue, context);
    return true;
}
