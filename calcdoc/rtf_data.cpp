#include "calcdoc/rtf_data.h"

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
    if (size > 0 && bytes != nullptr) std::memcpy(block, bytes, size);
}

void CRtfData::Merge() {
    std::vector<std::uint8_t> merged;
    for (const auto& block : blocks_) merged.insert(merged.end(), block.begin(), block.end());
    blocks_.clear();
    blocks_.push_back(std::move(merged));
}

void CRtfData::Copy(const CRtfData& other) {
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
    int& pos = readPos_[static_cast<std::size_t>(i)];
    std::uint8_t* at = blocks_[static_cast<std::size_t>(i)].data() + pos;
    pos += n;
    return at;
}
