// Byte sources and sinks of the kernel's binary persistence (internal).
//
// Values are encoded little-endian whatever the host's byte order: doubles as
// binary64 bit patterns, counts as two's-complement int32. A read of a
// non-finite double is reported as a corrupt record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CGeoMemFile;

class CGeoInput {
public:
    virtual ~CGeoInput() = default;
    // True when exactly n bytes were delivered.
    virtual bool ReadBytes(std::uint8_t* dst, std::size_t n) = 0;
    // Upper bound of bytes still available, when known (memory files).
    virtual bool KnowsRemaining(std::size_t& remaining) const {
        (void)remaining;
        return false;
    }

    bool ReadDouble(double& value);
    bool ReadDoubles(double* values, std::size_t n);
    bool ReadInt32(std::int32_t& value);
};

class CGeoOutput {
public:
    virtual ~CGeoOutput() = default;
    virtual bool WriteBytes(const std::uint8_t* src, std::size_t n) = 0;

    bool WriteDouble(double value);
    bool WriteDoubles(const double* values, std::size_t n);
    bool WriteInt32(std::int32_t value);
};

class CGeoFileInput final : public CGeoInput {
public:
    explicit CGeoFileInput(std::FILE* file) : m_pFile(file) {}
    bool ReadBytes(std::uint8_t* dst, std::size_t n) override;

private:
    std::FILE* m_pFile;
};

class CGeoFileOutput final : public CGeoOutput {
public:
    explicit CGeoFileOutput(std::FILE* file) : m_pFile(file) {}
    bool WriteBytes(const std::uint8_t* src, std::size_t n) override;

private:
    std::FILE* m_pFile;
};

class CGeoMemInput final : public CGeoInput {
public:
    explicit CGeoMemInput(CGeoMemFile& file) : m_File(file) {}
    bool ReadBytes(std::uint8_t* dst, std::size_t n) override;
    bool KnowsRemaining(std::size_t& remaining) const override;

private:
    CGeoMemFile& m_File;
};

class CGeoMemOutput final : public CGeoOutput {
public:
    explicit CGeoMemOutput(CGeoMemFile& file) : m_File(file) {}
    bool WriteBytes(const std::uint8_t* src, std::size_t n) override;

private:
    CGeoMemFile& m_File;
};
