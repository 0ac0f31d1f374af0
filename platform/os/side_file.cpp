#include "platform/os/side_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace os {

namespace {

namespace fs = std::filesystem;

// Long enough to tell the target; short enough that the side file's name stays within NAME_MAX.
constexpr std::size_t kLaengsterStamm = 100;
constexpr std::string_view kZufall = ".XXXXXX";
constexpr std::string_view kEndung = ".part";

std::string Stamm(const fs::path& target) {
    std::string name = target.filename().string();
    if (name.size() <= kLaengsterStamm) return name;
    std::size_t n = kLaengsterStamm;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;  // not inside UTF-8
    return name.substr(0, n);
}

// Read where the kernel shows it: setting the mask to learn it would, for a moment, let files
// that other threads create meanwhile come out writable for everyone.
mode_t UsualMode() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("Umask:", 0) != 0) continue;
        const unsigned long mask = std::strtoul(zeile.c_str() + 6, nullptr, 8);
        return static_cast<mode_t>(0666 & ~mask);
    }
    return 0644;
}

}  // namespace

SideFile::SideFile(const fs::path& target) : target_(target) {
    if (target.filename().empty()) {
        error_ = std::strerror(EISDIR);
        return;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (folder / Stamm(target)).string();
    tmpl += kZufall;
    tmpl += kEndung;
    const int fd = ::mkostemps(tmpl.data(), static_cast<int>(kEndung.size()), O_CLOEXEC);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    fd_.reset(fd);
    path_ = tmpl;
    cleanup_ = ExitCleanup(ExitCleanup::Kind::File, tmpl);
    struct stat st {};
    const bool ersetzt = ::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (::fchmod(fd, ersetzt ? (st.st_mode & 07777) : UsualMode()) != 0) Fail("chmod", errno);
}

SideFile::~SideFile() {
    Discard();
}

void SideFile::Discard() noexcept {
    fd_.reset();
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
    cleanup_.release();
}

bool SideFile::Fail(const std::string& what, int err) {
    error_ = what + ": " + std::strerror(err);
    Discard();
    return false;
}

bool SideFile::Write(std::string_view bytes) {
    if (!valid()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("write", n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SideFile::Append(const fs::path& source) {
    if (!valid()) return false;
    UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) return Fail(source.string(), errno);
    std::vector<char> puffer(std::size_t{1} << 20);
    for (;;) {
        const ssize_t n = ::read(in.get(), puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(source.string(), errno);
        if (n == 0) return true;
        if (!Write(std::string_view(puffer.data(), static_cast<std::size_t>(n)))) return false;
    }
}

bool SideFile::Commit(Durability durability) {
    if (!valid()) return false;
    if (durability == Durability::Synced && ::fsync(fd_.get()) != 0) return Fail("fsync", errno);
    const int fd = fd_.release();
    if (::close(fd) != 0) return Fail("close", errno);
    if (::rename(path_.c_str(), target_.c_str()) != 0) return Fail("rename", errno);
    path_.clear();
    cleanup_.release();
    return true;
}

bool WriteReplacing(const fs::path& target, std::string_view bytes, std::string& error,
                    Durability durability) {
    SideFile datei(target);
    if (datei.Write(bytes) && datei.Commit(durability)) return true;
    error = datei.error();
    return false;
}

}  // namespace os
