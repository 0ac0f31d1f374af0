#pragma once
// RTF text held as a list of byte blocks, each with its size and a read
// position. A document text in use is one block; blocks made from text by
// this subsystem carry their terminating zero and count it in their size.
// Block addresses stay valid until the block is removed.

#include <cstddef>
#include <cstdint>
#include <vector>

class CRtfData {
public:
    int GetCount() const { return static_cast<int>(blocks_.size()); }
    // Address and size of block i; null and 0 out of range.
    std::uint8_t* GetBlock(int i);
    const std::uint8_t* GetBlock(int i) const;
    std::size_t GetBlockSize(int i) const;

    // Appends a block of `size` zero bytes and returns its address for the
    // caller to fill.
    std::uint8_t* AddBlock(std::size_t size);
    void AddCopy(const void* bytes, std::size_t size);
    // Replaces all blocks by one that holds their contents in order.
    void Merge();
    // Frees every block; the read positions stay.
    void RemoveAll() { blocks_.clear(); }
    void Copy(const CRtfData& other);

    // Makes the read-position list long enough for block i and sets its position to 0.
    void ResetReadPos(int i);
    // The address of block i at its read position, then moves the position on
    // by n; null when there is no such block.
    std::uint8_t* Advance(int i, int n);

private:
    std::vector<std::vector<std::uint8_t>> blocks_;
    std::vector<int> readPos_;
};
