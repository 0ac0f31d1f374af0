/*
 * Keeps byte blocks and a separate list of read positions, tied only by index. Because the two
 * lists grow and empty independently, Advance extends the positions on demand and fits a stored
 * one to the block's present size before using it. Copy goes through AddCopy, and that through
 * AddBlock, so each copied block owns its bytes.
 */
#include "common/calcdoc/rtf_data.h"

#include <algorithm>
#include <cstring>

std::uint8_t* CRtfData::GetBlock(int i) {
    if (i < 0 || i >= GetCount()) return nullptr;
    return blocks_[static_cast<std::size_t>(i)].data();
}

const std::uint8_t* CRtfData::GetBlock(int i) const {
    if (i < 0 || i >= GetCount()) return nullptr;
    return blocks_[static_cast<std::size_t>(i)].data();
}

std::size_t CRtfData::GetBlockSize(int i) const {
    if (i < 0 || i >= GetCount()) return 0;
    return blocks_[static_cast<std::size_t>(i)].size();
}

std::uint8_t* CRtfData::AddBlock(std::size_t size) {
    blocks_.emplace_back(size, std::uint8_t{0});
    return blocks_.back().data();
}

void CRtfData::AddCopy(const void* bytes, std::size_t size) {
    std::uint8_t* block = AddBlock(size);
    // Null bytes with a size leave the block zero-filled.
    if (size > 0 && bytes != nullptr) std::memcpy(block, bytes, size);
}

void CRtfData::Merge() {
    std::vector<std::uint8_t> merged;
    // Bytes are joined as they are, terminating zeros included. With no blocks the result is one
    // empty block, so the count is 1 afterwards.
    for (const auto& block : blocks_) merged.insert(merged.end(), block.begin(), block.end());
    blocks_.clear();
    blocks_.push_back(std::move(merged));
}

void CRtfData::Copy(const CRtfData& other) {
    // Copying onto itself would otherwise empty the source before it is read.
    if (this == &other) return;
    RemoveAll();
    for (const auto& block : other.blocks_) AddCopy(block.data(), block.size());
}

void CRtfData::ResetReadPos(int i) {
    if (i < 0) return;
    if (readPos_.size() <= static_cast<std::size_t>(i)) readPos_.resize(static_cast<std::size_t>(i) + 1, 0);
    readPos_[static_cast<std::size_t>(i)] = 0;
}

std::uint8_t* CRtfData::Advance(int i, int n) {
    if (i < 0 || i >= GetCount()) return nullptr;
    if (readPos_.size() <= static_cast<std::size_t>(i)) readPos_.resize(static_cast<std::size_t>(i) + 1, 0);
    // The read position stays inside the block: a reader that asks for more
    // than is left gets the block's end, never an address past it.
    int& pos = readPos_[static_cast<std::size_t>(i)];
    const long size = static_cast<long>(blocks_[static_cast<std::size_t>(i)].size());
    // The position may date from an earlier, longer block, as RemoveAll keeps positions.
    pos = static_cast<int>(std::clamp<long>(pos, 0, size));
    std::uint8_t* at = blocks_[static_cast<std::size_t>(i)].data() + pos;
    // With 10 bytes, position 8 and n = 5, the caller gets byte 8 and the position becomes 10, not
    // 13.
    pos = static_cast<int>(std::clamp<long>(static_cast<long>(pos) + n, 0, size));
    return at;
}
