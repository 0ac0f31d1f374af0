#pragma once
// A file written beside its target and renamed onto it once it is whole, so that no reader ever
// sees half a file under the target's name and a failure leaves the previous file as it was.
//
// The side file is made in the target's folder with O_CREAT | O_EXCL (which never follows a link)
// under a name no other user can foresee ("<target name>.XXXXXX.part", six random characters): a
// link or file planted beside the target is never followed, written through or replaced. The rename replaces
// the target's directory entry: a link standing under the target's name is replaced, not
// followed. Until Commit the side file is removed when the object ends, and when SIGINT, SIGTERM
// or SIGHUP ends the process meanwhile.
//
// The new file gets the permission bits of the regular file it replaces, else the usual ones
// (0666 less the umask).

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/exit_cleanup.h"
#include "platform/os/unique_fd.h"

namespace os {

// How far a committed file is kept: flushed to the disk before it takes the target's name
// (Synced), or only as far as every other process sees it whole (Visible): after a crash of the
// machine such a target may be empty or the old one. Visible suits the files of a temporary work
// folder, which no crash of the machine outlives in use.
enum class Durability { Synced, Visible };

class SideFile {
public:
    // Creates the side file of `target`; valid() false with error() when it cannot be made.
    explicit SideFile(const std::filesystem::path& target);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    bool valid() const { return fd_.valid(); }
    // The system's reason of the last failure, "" while none.
    const std::string& error() const { return error_; }
    // The side file, for writers that name it (the file exists and belongs to this object).
    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_.get(); }

    // Appends the bytes; false (and the side file given up) on a failure.
    bool Write(std::string_view bytes);
    // Appends the contents of the regular file `source`; false as Write.
    bool Append(const std::filesystem::path& source);
    // Flushes the side file to the disk (Synced) and renames it onto the target; false when that
    // fails (the target then stays as it was).
    bool Commit(Durability durability = Durability::Synced);

private:
    void Discard() noexcept;
    bool Fail(const std::string& what, int err);

    std::filesystem::path target_;
    std::filesystem::path path_;
    UniqueFd fd_;
    std::string error_;
    ExitCleanup cleanup_;
};

// Writes `bytes` to `target` through a side file; false with the reason in `error`.
bool WriteReplacing(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                    Durability durability = Durability::Synced);

}  // namespace os
