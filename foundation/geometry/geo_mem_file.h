// CGeoMemFile: an in-memory byte file for the kernel's binary persistence.
//
// Writes append at the current position (growing the buffer), reads consume
// from it; Read returns the number of bytes actually delivered, so a short
// buffer shows as a short count and never as a read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CGeoMemFile {
public:
    CGeoMemFile() = default;
    explicit CGeoMemFile(std::vector<std::uint8_t> bytes) : m_Data(std::move(bytes)) {}

    // Copies up to n bytes into dst; returns the count copied.
    std::size_t Read(void* dst, std::size_t n);
    // Writes n bytes at the current position.
    void Write(const void* src, std::size_t n);

    std::size_t GetLength() const { return m_Data.size(); }
    std::size_t GetPosition() const { return m_nPos; }
    std::size_t GetRemaining() const { return m_Data.size() - m_nPos; }
    // Moves the position, clamped to the end of the data.
    void Seek(std::size_t pos) { m_nPos = pos < m_Data.size() ? pos : m_Data.size(); }
    void SeekToBegin() { m_nPos = 0; }

    const std::vector<std::uint8_t>& GetData() const { return m_Data; }

private:
    std::vector<std::uint8_t> m_Data;
    std::size_t m_nPos = 0;
};
