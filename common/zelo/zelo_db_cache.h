#pragma once
// Shares one open database handle per database path among all users, with a reference count.
// Open of a path already open raises its count and returns its handle; Close lowers the count
// and closes the database when the last user leaves. The destructor closes what is still open.

#include <map>
#include <mutex>
#include <string>

namespace kelf::zelo {

class ZeloDBCache {
public:
    ZeloDBCache() = default;
    ZeloDBCache(const ZeloDBCache&) = delete;
    ZeloDBCache& operator=(const ZeloDBCache&) = delete;
    ~ZeloDBCache();

    // The handle, or -1 when the database does not open (then nothing is recorded).
    int Open(const std::string& path, int mode);
    // The remaining count; 0 once the database is closed (also for an unknown handle, which
    // is handed to ZELO_DB_Close all the same).
    int Close(int handle);

private:
    std::mutex lock_;
    std::map<std::string, int> handleOfPath_;
    std::map<int, std::string> pathOfHandle_;
    std::map<int, int> count_;
};

}  // namespace kelf::zelo
