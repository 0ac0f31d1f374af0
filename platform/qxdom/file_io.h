#pragma once
// Whole-file reading and atomic file replacement for the document library.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qxdom {

// Reads a regular file of at most `maxBytes`. On failure returns false with a
// reason in `error` (the system's message where there is one).
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<char>& out, std::string& error);

// Replaces `path` by `size` bytes: writes a temporary file in the same folder,
// syncs it, renames it over the target and syncs the folder. A failure at any
// step removes the temporary file and leaves an existing target untouched.
// An existing target keeps its permission bits; a symbolic link is followed.
bool ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size, std::string& error);

}  // namespace qxdom
