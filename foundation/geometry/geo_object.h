// CGeoObject: abstract root of the geometry kernel's objects.
//
// Every kernel class carries a type tag (GeoType), set by its constructors and
// never copied by assignment, and a binary form read and written through the
// four persistence operations. The binary form is little-endian, field by field:
// doubles as 8-byte IEEE 754 binary64, counts as 4-byte signed integers, with no
// header, version or type tag in the stream.
//
// Persistence reports its outcome: 1 when the whole record was transferred, 0 on
// a short read, a write error or a corrupt record (a non-finite number, a
// negative count). A failed read leaves the object exactly as it was.
//
// Tolerances are absolute (never relative to the size of the values): GEO_TOL for
// coordinates, lengths, determinants and angles, GEO_MATRIX_TOL for the pivots of
// the matrix inversion and the clean-up of transformed coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CGeoMemFile;
class CGeoInput;
class CGeoOutput;

// Geometric tolerance: equality of coordinates, null vectors, parallelism, slack.
inline constexpr double GEO_TOL = 1e-6;
// Matrix tolerance: inversion pivots and tiny results of a point transform.
inline constexpr double GEO_MATRIX_TOL = 1e-15;

// Type tags of the kernel classes (3 and 10 are not used).
enum GeoType : std::int32_t {
    GEO_OBJECT = 0,
    GEO_POINT = 1,
    GEO_VALUEPOINT = 2,
    GEO_VECTOR = 4,
    GEO_LINE = 5,
    GEO_PLANE = 6,
    GEO_CONTOUR = 7,
    GEO_PLANAROBJECT = 8,
    GEO_ARC = 9,
    GEO_POLYGON = 11,
};

class CGeoObject {
public:
    virtual ~CGeoObject() = default;

    // Binary persistence; 1 on success, 0 on failure (object unchanged).
    virtual int Read(std::FILE* file);
    virtual int Read(CGeoMemFile& file);
    virtual int Write(std::FILE* file) const;
    virtual int Write(CGeoMemFile& file) const;

    // The class identifier (GeoType).
    std::int32_t GetType() const { return m_nType; }

    // Size in bytes of this object's binary form.
    virtual std::size_t GetBinarySize() const { return 0; }

protected:
    explicit CGeoObject(std::int32_t type = GEO_OBJECT) : m_nType(type) {}
    // A copy is tagged by the constructor of the class being built, and an
    // assignment copies values only: the tag never travels.
    CGeoObject(const CGeoObject&) : m_nType(GEO_OBJECT) {}
    CGeoObject& operator=(const CGeoObject&) { return *this; }

    // Field-level persistence that the four public operations route through.
    // ReadFields must leave the object unchanged when it returns 0.
    virtual int ReadFields(CGeoInput& in);
    virtual int WriteFields(CGeoOutput& out) const;

    std::int32_t m_nType;
};
