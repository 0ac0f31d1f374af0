/*
 * Shares handles through three maps that change together under lock_. Two Opens of one path give
 * count 2; the first Close then returns 1, the second closes the database and returns 0. Paths
 * match as exact strings.
 */
#include "common/zelo/zelo_db_cache.h"

#include "common/zelo/zelo_db.h"

namespace kelf::zelo {

ZeloDBCache::~ZeloDBCache() {
    for (const auto& [handle, path] : pathOfHandle_) ZELO_DB_Close(handle);
}

int ZeloDBCache::Open(const std::string& path, int mode) {
    std::scoped_lock lock(lock_);
    // A path already open keeps the mode of its first Open.
    if (auto it = handleOfPath_.find(path); it != handleOfPath_.end()) {
        ++count_[it->second];
        return it->second;
    }
    const int handle = ZELO_DB_Open(path, mode);
    if (handle == -1) return -1;
    handleOfPath_[path] = handle;
    pathOfHandle_[handle] = path;
    count_[handle] = 1;
    return handle;
}

int ZeloDBCache::Close(int handle) {
    std::scoped_lock lock(lock_);
    if (auto it = count_.find(handle); it != count_.end() && it->second > 1) return --it->second;
    ZELO_DB_Close(handle);
    if (auto it = pathOfHandle_.find(handle); it != pathOfHandle_.end()) {
        // Needs the path stored in the entry that the next line erases.
        handleOfPath_.erase(it->second);
        pathOfHandle_.erase(it);
    }
    count_.erase(handle);
    return 0;
}

}  // namespace kelf::zelo
