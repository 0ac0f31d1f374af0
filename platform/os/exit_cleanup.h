#pragma once
// What a process leaves behind when a signal ends it: temporary files and folders, and the
// programs it started.
//
// Objects that own such things register them here for as long as they exist. When SIGINT,
// SIGTERM or SIGHUP arrives (and the signal was not ignored when the first registration was
// made), the handler kills every registered child process group and waits for it, removes every
// registered file and folder (a folder with its contents), and then lets the signal take its
// earlier course: the earlier handler is called, or the default action ends the process with the
// signal's status. Everything the handler does is async-signal-safe: paths are kept in fixed
// slots, folders are read with getdents64.
//
// The normal exit paths stay with their owners (destructors); this covers the exits they never
// see. A process killed by SIGKILL runs no handler: children started by os::RunProcess also die
// by their parent-death signal, and the next save removes a stale temporary file.

#include <sys/types.h>

#include <string>

namespace os {

class ExitCleanup {
public:
    enum class Kind { File, Folder, ChildGroup };

    ExitCleanup() = default;
    // Registers `path` (File, Folder); false from registered() when every slot is taken or the
    // path is longer than a slot holds.
    ExitCleanup(Kind kind, const std::string& path);
    // Registers the process group `group` (ChildGroup).
    explicit ExitCleanup(pid_t group);
    ~ExitCleanup();
    ExitCleanup(ExitCleanup&& other) noexcept;
    ExitCleanup& operator=(ExitCleanup&& other) noexcept;
    ExitCleanup(const ExitCleanup&) = delete;
    ExitCleanup& operator=(const ExitCleanup&) = delete;

    bool registered() const { return slot_ >= 0; }
    // Ends the registration early (the thing is gone or handed on).
    void release() noexcept;

private:
    int slot_ = -1;
};

// Removes a folder with its contents without allocating (the handler's removal); false when
// something stayed.
bool RemoveTreeNoAlloc(const char* path) noexcept;

}  // namespace os
