#pragma once
// What one position document can hold: a reader refuses larger files and binary data (they bound
// the memory a hostile file can make it take), so a writer must not produce them.
#include <cstddef>

namespace qxdom {

inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 31;    // 2 GiB
inline constexpr std::size_t kMaxBinaryBytes = std::size_t{1} << 30;  // 1 GiB of binary data per document

}  // namespace qxdom
