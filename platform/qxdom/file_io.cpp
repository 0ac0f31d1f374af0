#include "platform/qxdom/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/os/unique_fd.h"

namespace qxdom {
namespace {

std::string SystemMessage(int err) {
    return std::strerror(err);
}

// Reads a regular file of at most `maxBytes` into the memory `allocate(size)`
// hands out; `done` is the count read (less than the size where the file
// shrank while it was read).
template <class Allocate>
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, Allocate&& allocate, std::size_t& done,
                     std::string& error) {
    // Opened without waiting: a FIFO under the name would block the open until someone writes.
    os::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        error = SystemMessage(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = SystemMessage(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "keine reguläre Datei";
        return false;
    }
    if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = "Datei zu groß (" + std::to_string(st.st_size) + " Bytes)";
        return false;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    char* buffer = allocate(size);
    done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd.get(), buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemMessage(errno);
            return false;
        }
        if (n == 0) break;  // shrank while reading: take what is there
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<char>& out,
                   std::string& error) {
    std::size_t done = 0;
    const bool ok = ReadRegularFile(
        path, maxBytes,
        [&out](std::size_t size) {
            out.resize(size);
            return out.data();
        },
        done, error);
    if (ok) out.resize(done);
    return ok;
}

bool LoadedFile::load(const std::string& path, std::size_t maxBytes, std::string& error) {
    std::size_t done = 0;
    if (!ReadRegularFile(
            path, maxBytes,
            [this](std::size_t size) {
                data_.resize(size);
                return data();
            },
            done, error))
        return false;
    size_ = done;
    return true;
}

AtomicFileWriter::~AtomicFileWriter() {
    abort();
}

void AtomicFileWriter::abort() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tmpPath_.empty()) ::unlink(tmpPath_.c_str());
    tmpPath_.clear();
    cleanup_.release();
}

namespace {

// Name of the temporary files of saves of `leaf`: ".<leaf>.tmp-<pid>-XXXXXX".
std::string TempPrefix(const std::string& leaf) {
    return "." + leaf + ".tmp-";
}

// Removes the temporary files an earlier save of `leaf` left behind when its process was killed:
// files of this user whose process is gone. A save running in another process keeps its file.
void RemoveStaleTemps(const std::filesystem::path& folder, const std::string& leaf) {
    namespace fs = std::filesystem;
    const std::string prefix = TempPrefix(leaf);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        long pid = 0;
        const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (r.ec != std::errc() || r.ptr == rest.data() || *r.ptr != '-' || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        ::unlink(it->path().c_str());
    }
}

// Why the user may not replace the existing file `st` ("" when the user may): the write bits of
// the class the user falls in decide, for the owner too, so that a document made read-only stays
// unchanged; a file of another owner is not taken over (the rename would make it the saver's).
std::string RefusalToReplace(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (!S_ISREG(st.st_mode)) return "keine reguläre Datei";
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0 ? "" : "schreibgeschützt";
    if (uid != 0) return "gehört einem anderen Benutzer";
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? "" : "schreibgeschützt";
}

// Reserves the blocks the open file `fd` needs to hold `size` bytes, without changing its content
// or size; the reason when they cannot be had ("" when they can). Where the file system reserves
// nothing ahead, its free space is checked instead.
std::string ReserveGrowth(int fd, std::size_t size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return SystemMessage(errno);
    if (static_cast<std::uint64_t>(st.st_size) >= size) return {};
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return {};
    const int err = errno;
    if (err != EOPNOTSUPP && err != ENOSYS) {
        (void)!::ftruncate(fd, st.st_size);  // gives back what was had of the blocks
        return SystemMessage(err);
    }
    struct statvfs fs {};
    if (::fstatvfs(fd, &fs) != 0) return {};
    const std::uint64_t frei = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    // The file system's own bookkeeping of the blocks takes some of it too.
    constexpr std::uint64_t kReserve = std::uint64_t{1} << 20;
    if (frei < size - static_cast<std::uint64_t>(st.st_size) + kReserve) return SystemMessage(ENOSPC);
    return {};
}

}  // namespace

bool AtomicFileWriter::open(const std::string& pathIn, std::string& error) {
    namespace fs = std::filesystem;
    abort();
    std::error_code ec;
    fs::path target(pathIn);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string leaf = target.filename().string();

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (std::string why = RefusalToReplace(st); !why.empty()) {
            error = "Die Datei ist " + why + " und wird nicht ersetzt";
            return false;
        }
    }
    RemoveStaleTemps(folder, leaf);

    std::string tmpl = (folder / (TempPrefix(leaf) + std::to_string(::getpid()) + "-XXXXXX")).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        error = SystemMessage(errno);
        return false;
    }
    fd_ = fd;
    tmpPath_ = tmpl;
    cleanup_ = os::ExitCleanup(os::ExitCleanup::Kind::File, tmpl);
    target_ = target.string();
    folder_ = folder.string();
    written_ = 0;
    started_ = 0;
    // A renamed copy would leave the other names of a hard-linked file with the old content: such a
    // file is written in place once the copy is complete.
    inPlace_ = exists && st.st_nlink > 1;

    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
        // Replacing another user's file (as root) keeps its owner; a failure leaves the saver's.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)!::fchown(fd_, st.st_uid, st.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd_, mode) != 0) {
        error = SystemMessage(errno);
        abort();
        return false;
    }
    return true;
}

bool AtomicFileWriter::write(const void* data, std::size_t size, std::string& error) {
    if (fd_ < 0) {
        error = SystemMessage(EBADF);
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const std::size_t chunk = std::min<std::size_t>(size - done, std::size_t{1} << 24);
        const ssize_t n = ::write(fd_, bytes + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemMessage(errno);
            abort();
            return false;
        }
        done += static_cast<std::size_t>(n);
        written_ += static_cast<std::size_t>(n);
    }
    // The disk starts on what is written while the rest is made: the sync at the commit then
    // waits for the last part only, not for the whole file.
    if (written_ - started_ >= kStartWritingEvery) {
        (void)::sync_file_range(fd_, static_cast<off_t>(started_), static_cast<off_t>(written_ - started_),
                                SYNC_FILE_RANGE_WRITE);
        started_ = written_;
    }
    return true;
}

bool AtomicFileWriter::commit(std::string& error) {
    if (fd_ < 0) {
        error = SystemMessage(EBADF);
        return false;
    }
    if (::fsync(fd_) != 0) {
        error = SystemMessage(errno);
        abort();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = SystemMessage(errno);
        abort();
        return false;
    }
    if (inPlace_) return CopyInPlace(error);
    if (::rename(tmpPath_.c_str(), target_.c_str()) != 0) {
        error = SystemMessage(errno);
        abort();
        return false;
    }
    tmpPath_.clear();
    cleanup_.release();
    os::UniqueFd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // best effort: the data itself is already safe
    return true;
}

bool AtomicFileWriter::CopyInPlace(std::string& error) {
    os::UniqueFd from(::open(tmpPath_.c_str(), O_RDONLY | O_CLOEXEC));
    os::UniqueFd to(::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (from.get() < 0 || to.get() < 0) {
        error = SystemMessage(errno) + "; die Datei ist unverändert";
        abort();
        return false;
    }
    // Nothing of the file the links share changes before its new content is sure to fit: the blocks
    // it grows by are reserved first, and a full file system refuses them here, the file still whole.
    if (std::string why = ReserveGrowth(to.get(), written_); !why.empty()) {
        error = why + "; die Datei ist unverändert";
        abort();
        return false;
    }
    // From here the target may be half written: the complete copy outlives a kill.
    cleanup_.release();
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t copied = 0;
    bool ok = true;
    while (ok) {
        const ssize_t n = ::read(from.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(to.get(), buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
        copied += static_cast<std::size_t>(n);
    }
    ok = ok && copied == written_ && ::ftruncate(to.get(), static_cast<off_t>(copied)) == 0 &&
         ::fsync(to.get()) == 0;
    if (!ok) {
        // The target is half written now; the complete copy stays beside it for the user.
        error = SystemMessage(errno) + "; die vollständige Kopie liegt unter " + tmpPath_;
        tmpPath_.clear();
        return false;
    }
    ::unlink(tmpPath_.c_str());
    tmpPath_.clear();
    return true;
}

bool ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size, std::string& error) {
    AtomicFileWriter w;
    return w.open(path, error) && w.write(data, size, error) && w.commit(error);
}

}  // namespace qxdom
