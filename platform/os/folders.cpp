#include "platform/os/folders.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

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

PrivateTempFolder::PrivateTempFolder(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string tmpl = (base / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(tmpl.data())) {
        path_ = tmpl;
        cleanup_ = ExitCleanup(ExitCleanup::Kind::Folder, tmpl);
    } else {
        error_ = std::strerror(errno);
    }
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
