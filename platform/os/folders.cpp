#include "platform/os/folders.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace os {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    if (const char* dir = std::getenv("KELF_PROGRAM_DIR"); dir && *dir) return fs::path(dir);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path DataFolder() {
    if (const char* dir = std::getenv("KELF_DATA_DIR"); dir && *dir) return fs::path(dir);
    const fs::path beside = ProgramFolder() / "data";
    std::error_code ec;
    if (!fs::is_directory(beside, ec)) {
        if (const char* source = std::getenv("KELF_SOURCE_DIR"); source && *source) {
            const fs::path repo = fs::path(source) / "data";
            if (fs::is_directory(repo, ec)) return repo;
        }
    }
    return beside;
}

fs::path FindIgnoringCase(const fs::path& folder, const std::string& name) {
    const auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return folder / name;
    const std::string wanted = lower(name);
    fs::path found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The smallest matching name, so that the choice does not depend on the
        // order in which the system lists the folder.
        if (lower(entry) == wanted && (found.empty() || entry < found.filename().string()))
            found = it->path();
    }
    return found;
}

namespace {

// The start time of a process (clock ticks after boot, /proc/PID/stat field 22); 0 when the
// process does not exist.
unsigned long long StartTime(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return 0;
    const std::size_t paren = line.rfind(')');
    if (paren == std::string::npos) return 0;
    std::istringstream rest(line.substr(paren + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long start = 0;
    rest >> start;
    return start;
}

// "PID.START" of this process, as the folders it makes carry it in their names.
std::string OwnerTag() {
    return std::to_string(::getpid()) + "." + std::to_string(StartTime(::getpid()));
}

// Removes the private folders of our earlier runs whose process is gone (a killed run never
// removes its own): names "kelf…-PID.START-XXXXXX" in the temporary folder, owned by this user,
// whose PID is not running with that start time. Once per process.
void RemoveStaleFolders(const fs::path& base) {
    // Per process, not per program image: a forked child sweeps for itself.
    static pid_t sweptBy = 0;
    if (sweptBy == ::getpid()) return;
    sweptBy = ::getpid();
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("kelf", 0) != 0 || name.size() < 7 || name[name.size() - 7] != '-') continue;
        const std::string head = name.substr(0, name.size() - 7);
        const std::size_t dash = head.rfind('-');
        const std::size_t dot = head.rfind('.');
        if (dash == std::string::npos || dot == std::string::npos || dot < dash) continue;
        long pid = 0;
        unsigned long long start = 0;
        const char* a = head.data() + dash + 1;
        const char* b = head.data() + dot;
        if (std::from_chars(a, b, pid).ptr != b || pid <= 0) continue;
        const char* c = head.data() + dot + 1;
        const char* d = head.data() + head.size();
        if (std::from_chars(c, d, start).ptr != d) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        if (start == 0 || StartTime(pid) == start) continue;  // unknown owner, or its run still goes on
        std::error_code rm;
        fs::remove_all(it->path(), rm);
    }
}

}  // namespace

// The folder's name is "PREFIX-PID.START-XXXXXX" (this process and its start time): the first
// such folder a process makes removes the folders "kelf…" of earlier runs of this user whose
// process is gone, which a killed run leaves behind.
PrivateTempFolder::PrivateTempFolder(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    RemoveStaleFolders(base);
    std::string tmpl = (base / (prefix + "-" + OwnerTag() + "-XXXXXX")).string();
    if (::mkdtemp(tmpl.data())) {
        path_ = tmpl;
        cleanup_ = ExitCleanup(ExitCleanup::Kind::Folder, tmpl);
    } else {
        error_ = std::strerror(errno);
    }
}

PrivateTempFolder::PrivateTempFolder(Taken, const fs::path& path) : path_(path) {
    if (!path_.empty()) cleanup_ = ExitCleanup(ExitCleanup::Kind::Folder, path_.string());
}

PrivateTempFolder PrivateTempFolder::Adopt(const fs::path& path) {
    return PrivateTempFolder(Taken{}, path);
}

void PrivateTempFolder::Release() noexcept {
    cleanup_.release();
    path_.clear();
}

PrivateTempFolder::~PrivateTempFolder() {
    remove();
}

PrivateTempFolder::PrivateTempFolder(PrivateTempFolder&& other) noexcept
    : path_(std::move(other.path_)), error_(std::move(other.error_)), cleanup_(std::move(other.cleanup_)) {
    other.path_.clear();
}

PrivateTempFolder& PrivateTempFolder::operator=(PrivateTempFolder&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
        cleanup_ = std::move(other.cleanup_);
        other.path_.clear();
    }
    return *this;
}

void PrivateTempFolder::remove() noexcept {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    cleanup_.release();
    path_.clear();
}

}  // namespace os
