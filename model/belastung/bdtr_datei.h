#pragma once
// The bedding companion file of a position: beside "name.qxx" lies
// "name.bdtr" with the bedding combinations. It is derived only from a position
// file whose extension is ".qxx" (in any case); for any other name there is no
// companion, so nothing but that file is ever touched.

#include <filesystem>
#include <optional>

namespace kelf::belastung {

std::optional<std::filesystem::path> BdtrPfad(const std::filesystem::path& position);

// Removes the companion when it exists; true when a file was removed.
bool LoescheBdtr(const std::filesystem::path& position);

}  // namespace kelf::belastung
