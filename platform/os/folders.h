#pragma once
// Program folder and private temporary folders.

#include <filesystem>
#include <string>

#include "platform/os/exit_cleanup.h"

namespace os {

// Folder of the running executable, or $KELF_PROGRAM_DIR when it is set.
// Data files are found relative to it.
std::filesystem::path ProgramFolder();

// The folder of the shipped data files (material databases, profiles, output
// templates): $KELF_DATA_DIR when it is set, else "data" beside the program.
// Programs and tests run from the build tree, which have no "data" beside
// them, use the repository's ($KELF_SOURCE_DIR/data) when that exists.
std::filesystem::path DataFolder();

// The entry of `folder` whose name equals `name` ignoring ASCII case; an exact
// match wins over others. Empty when there is none (or the folder cannot be read).
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, const std::string& name);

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

    // Lets the folder go without removing it, for an owner elsewhere in this process that has taken
    // it on (Adopt): this object no longer removes it, nor on a signal.
    void Release() noexcept;
    // Takes on a folder that a PrivateTempFolder of this process made.
    static PrivateTempFolder Adopt(const std::filesystem::path& path);

private:
    struct Taken {};
    PrivateTempFolder(Taken, const std::filesystem::path& path);
    void remove() noexcept;

    std::filesystem::path path_;
    std::string error_;
    ExitCleanup cleanup_;
};

}  // namespace os
