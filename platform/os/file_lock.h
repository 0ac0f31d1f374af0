#pragma once
// An advisory lock of a document while a command works on it: a lock file
// beside the document (".NAME.lock" in its folder), held with flock. A second
// command on the same document waits for the first instead of reading a state
// that the first is about to replace. The lock file is removed when the lock
// ends; a lock taken on a file that was removed in between is taken again.

#include <chrono>
#include <filesystem>
#include <string>

namespace os {

class FileLock {
public:
    FileLock() = default;
    // Locks `document`, waiting at most `wait`; valid() false with the reason in error() when
    // the lock was not had in time or the lock file cannot be made.
    FileLock(const std::filesystem::path& document, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool valid() const { return fd_ >= 0; }
    // True when another process held the lock at first and this one waited for it.
    bool waited() const { return waited_; }
    const std::string& error() const { return error_; }
    // The lock file of a document.
    static std::filesystem::path LockPath(const std::filesystem::path& document);

private:
    void release() noexcept;

    int fd_ = -1;
    bool waited_ = false;
    std::string path_;
    std::string error_;
};

}  // namespace os
