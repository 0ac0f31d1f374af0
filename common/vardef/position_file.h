#pragma once
// Where another position of the same project is found on disk.
//
// Positions name each other by a file name relative to the project folder
// (a taken value's varPath, a load take-over's "position"). Such a name comes
// from a document, so it is outside input: it is accepted only when it stays
// inside the project folder. An empty name, an absolute path (also a Windows
// drive or UNC form), a ".." component, or a path that leaves the folder
// through a symbolic link is refused with a reason the caller can show.
// Backslashes in the name are folder separators.

#include <filesystem>
#include <string>
#include <string_view>

struct PositionFile {
    bool accepted = false;
    std::filesystem::path path;  // the file inside the project folder when accepted
    std::string reason;          // German text for the user when refused
};

// `fileName` includes its extension (".qxx").
PositionFile ResolvePositionFile(const std::filesystem::path& projectFolder, std::string_view fileName);
