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
