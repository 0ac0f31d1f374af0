#include "platform/os/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace os {

std::filesystem::path FileLock::LockPath(const std::filesystem::path& document) {
    std::filesystem::path abs = std::filesystem::absolute(document);
    // A symbolic link shares the lock of the file it leads to, which its save writes.
    std::error_code ec;
    if (std::filesystem::is_symlink(abs, ec))
        if (std::filesystem::path ziel = std::filesystem::weakly_canonical(abs, ec); !ec)
            abs = std::move(ziel);
    // Appended piece by piece: "literal" + string trips a false -Wrestrict in GCC 12.
    std::string name = ".";
    name += abs.filename().string();
    name += ".lock";
    return abs.parent_path() / name;
}

FileLock::FileLock(const std::filesystem::path& document, std::chrono::milliseconds wait) {
    path_ = LockPath(document).string();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // A link planted under the lock's name is refused, not followed to create or open its target.
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error_ = "Die Sperrdatei " + path_ + " kann nicht angelegt werden: " + std::strerror(errno);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before may have removed the file after this one opened it: a lock on a
            // removed file locks nothing.
            struct stat held {
            }, named{};
            if (::fstat(fd, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
                fd_ = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            error_ = "Die Sperrdatei " + path_ + " kann nicht gesperrt werden: " + std::strerror(err);
            return;
        }
        waited_ = true;
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = "Die Datei " + document.string() +
                     " wird gerade von einem anderen Vorgang bearbeitet (Sperrdatei " + path_ + ")";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(other.fd_), waited_(other.waited_), path_(std::move(other.path_)), error_(std::move(other.error_)) {
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        waited_ = other.waited_;
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release() noexcept {
    if (fd_ < 0) return;
    // Removed while still held: a waiting process then finds its lock on a removed file and
    // takes a new one.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace os
