#pragma once
// What one position document can hold: a reader refuses larger files and binary data (they bound
// the memory a hostile file can make it take), so a writer must not produce them.
//
// Packed binary data unpacks to more than the file holds. Up to kUnbackedBinaryBytes a document
// may unpack as it likes (every document before the million-node slabs stayed there); beyond it
// each unpacked byte must be backed by packed bytes actually present in the file, at most
// kMaxPackRatio unpacked bytes to one packed byte. So a small file cannot make the reader allocate
// gigabytes, while a large result set (which packs about 3 : 1) reads back whole.
#include <cstddef>

namespace qxdom {

inline constexpr std::size_t kMaxBinaryBytes = std::size_t{4} << 30;  // 4 GiB of binary data per document
// Every binary byte written out plain (Base64, 4 characters for 3 bytes) and the rest of the tree.
inline constexpr std::size_t kMaxFileBytes = kMaxBinaryBytes / 3 * 4 + (std::size_t{1} << 30);
inline constexpr std::size_t kUnbackedBinaryBytes = std::size_t{1} << 30;
inline constexpr std::size_t kMaxPackRatio = 16;

// The part of `unpacked` bytes not backed by `packed` bytes at kMaxPackRatio.
constexpr std::size_t UnbackedBytes(std::size_t unpacked, std::size_t packed) {
    return packed * kMaxPackRatio >= unpacked ? 0 : unpacked - packed * kMaxPackRatio;
}

}  // namespace qxdom
