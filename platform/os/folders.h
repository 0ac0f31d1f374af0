#pragma once
// Program folder and private temporary folders.

#include <filesystem>
#include <string>

#include "platform/os/exit_cleanup.h"

namespace os {

// Folder of the running executable, or $KELF_PROGRAM_DIR when it is set.
// Data files are found relative to it.
std::filesystem::path ProgramFolder();

// A new folder under the system's temporary folder ($TMPDIR or /tmp), readable
// only by this user, removed with its contents when the object ends (and when
// SIGINT, SIGTERM or SIGHUP ends the process while it exists). A folder
// that could not be made leaves valid() false and error() with the system's
// message. Movable, not copyable.
class PrivateTempFolder {
public:
    explicit PrivateTempFolder(const std::string& prefix = "kelf");
    ~PrivateTempFolder();
    PrivateTempFolder(PrivateTempFolder&& other) noexcept;
    PrivateTempFolder& operator=(PrivateTempFolder&& other) noexcept;
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    bool valid() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    void remove() noexcept;

    std::filesystem::path path_;
    std::string error_;
    ExitCleanup cleanup_;
};

}  // namespace os
