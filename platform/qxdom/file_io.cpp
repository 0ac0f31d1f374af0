#include "platform/qxdom/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/qxdom/qxdom_testing.h"

namespace qxdom {
namespace {

std::atomic<std::int64_t> g_failAfter{-1};

std::string SystemMessage(int err) { return std::strerror(err); }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

}  // namespace

namespace testing {
void FailWritesAfter(std::int64_t bytes) { g_failAfter = bytes; }
}  // namespace testing

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<char>& out, std::string& error) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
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
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = "Datei zu groß (" + std::to_string(st.st_size) + " Bytes)";
        return false;
    }
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd.get(), out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemMessage(errno);
            return false;
        }
        if (n == 0) break;  // shrank while reading: take what is there
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return true;
}

bool ReplaceFileAtomically(const std::string& pathIn, const void* data, std::size_t size, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(pathIn);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string leaf = ".";
    leaf += target.filename().string();
    leaf += ".tmp-XXXXXX";
    std::string tmpl = (folder / leaf).string();
    Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = SystemMessage(errno);
        return false;
    }
    const std::string tmpPath = tmpl;
    auto fail = [&](const std::string& why) {
        ::unlink(tmpPath.c_str());
        error = why;
        return false;
    };

    struct stat st {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0) return fail(SystemMessage(errno));

    const auto* bytes = static_cast<const char*>(data);
    const std::int64_t failAfter = g_failAfter.load();
    std::size_t done = 0;
    while (done < size) {
        std::size_t chunk = std::min<std::size_t>(size - done, std::size_t{1} << 24);
        if (failAfter >= 0) {
            const auto allowed = static_cast<std::size_t>(failAfter);
            if (done >= allowed) return fail(SystemMessage(ENOSPC));
            chunk = std::min(chunk, allowed - done);
        }
        const ssize_t n = ::write(fd.get(), bytes + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(SystemMessage(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (failAfter >= 0 && done >= static_cast<std::size_t>(failAfter) && size > 0 &&
        static_cast<std::size_t>(failAfter) < size)
        return fail(SystemMessage(ENOSPC));
    if (::fsync(fd.get()) != 0) return fail(SystemMessage(errno));
    if (::close(fd.release()) != 0) return fail(SystemMessage(errno));
    if (::rename(tmpPath.c_str(), target.c_str()) != 0) return fail(SystemMessage(errno));

    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // best effort: the data itself is already safe
    return true;
}

}  // namespace qxdom
