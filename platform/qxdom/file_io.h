#pragma once
// Whole-file reading and atomic file replacement for the document library.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/exit_cleanup.h"
#include "platform/qxdom/byte_buffer.h"

namespace qxdom {

// Reads a regular file of at most `maxBytes`. On failure returns false with a
// reason in `error` (the system's message where there is one).
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<char>& out, std::string& error);

// A file read into memory for parsing in place. Read, not mapped: a file cut
// short by another process while it is parsed must not bring the reader down.
class LoadedFile {
public:
    LoadedFile() = default;
    LoadedFile(const LoadedFile&) = delete;
    LoadedFile& operator=(const LoadedFile&) = delete;
    // Reads a regular file of at most `maxBytes`; false with a reason in `error`.
    bool load(const std::string& path, std::size_t maxBytes, std::string& error);
    char* data() { return reinterpret_cast<char*>(data_.data()); }
    std::size_t size() const { return size_; }

private:
    ByteBuffer data_;
    std::size_t size_ = 0;
};

// Writes a file under a temporary name beside the target and renames it over
// the target on commit(); ending without commit() removes the temporary file, so
// an existing target stays untouched. An existing target keeps its permission
// bits (and, for root, its owner); a symbolic link is followed. A target the
// user may not write (no write bit for the user's class, another user's file)
// is refused at open(). The temporary file is removed when SIGINT, SIGTERM or
// SIGHUP ends the process during the save; temporary files of earlier saves of
// the same target whose process is gone are removed at open().
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool open(const std::string& path, std::string& error);
    bool write(const void* data, std::size_t size, std::string& error);
    // Syncs the data, renames it over the target and syncs the folder. A target with other names
    // (hard links) keeps its inode: the complete copy is written into it in place instead, so that
    // every name sees the new content.
    bool commit(std::string& error);

private:
    void abort() noexcept;

    int fd_ = -1;
    // Copies the complete temporary file into the target's own inode (the target has other names).
    bool CopyInPlace(std::string& error);

    bool inPlace_ = false;
    std::string tmpPath_;
    std::string target_;
    std::string folder_;
    std::size_t written_ = 0;
    // Written bytes up to here are on their way to the disk.
    std::size_t started_ = 0;
    static constexpr std::size_t kStartWritingEvery = std::size_t{2} << 20;
    os::ExitCleanup cleanup_;
};

// Replaces `path` by `size` bytes: writes a temporary file in the same folder,
// syncs it, renames it over the target and syncs the folder. A failure at any
// step removes the temporary file and leaves an existing target untouched.
// An existing target keeps its permission bits; a symbolic link is followed.
bool ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size, std::string& error);

}  // namespace qxdom
