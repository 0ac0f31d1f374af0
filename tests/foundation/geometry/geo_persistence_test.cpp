/*
 * Pins down the binary form of the geometry objects and the matrix: the size and byte layout of a
 * record, and what a read does to its target. Bytes() captures what an object writes to an
 * in-memory file, and PutDouble and PutInt build the bytes it is compared with, so a mistake
 * shared by writer and reader would still show. Writing and reading move one common file position,
 * hence the return to the beginning between the two. Calls return 1 on success and 0 on failure,
 * and a failed read must not alter the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/geometry/geo_arc.h"
#include "foundation/geometry/geo_contour.h"
#include "foundation/geometry/geo_line.h"
#include "foundation/geometry/geo_matrix.h"
#include "foundation/geometry/geo_mem_file.h"
#include "foundation/geometry/geo_polygon.h"
#include "foundation/geometry/geo_reference.h"
#include "foundation/geometry/geo_value_point.h"

namespace {

// Uses EXPECT because ASSERT can only leave a function that returns void; after a failed write the
// bytes stored so far are still returned.
std::vector<std::uint8_t> Bytes(const CGeoObject& o) {
    CGeoMemFile f;
    EXPECT_EQ(o.Write(f), 1);
    return f.GetData();
}

// Little-endian binary64, written out independently of the kernel's encoder.
void PutDouble(std::vector<std::uint8_t>& out, double d) {
    // Shifting the bit pattern gives the low byte first whatever the byte order of the host: 1.0
    // is 0x3FF0000000000000 and yields six zero bytes, then F0 and 3F.
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutInt(std::vector<std::uint8_t>& out, std::int32_t v) {
    // Unsigned, so that the shift brings in no sign bits; -1 becomes four bytes of FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

TEST(GeoPersistence, TypeTagsAndBinarySizes) {
    CGeoContour contour(0, theGeoOrigin);
    contour.m_Vertices = {CGeoValuePoint(0, 0, 0, 0), CGeoValuePoint(1, 0, 0, 0.5),
                          CGeoValuePoint(1, 1, 0, 0)};
    struct Case {
        const CGeoObject* object;
        std::int32_t tag;
        std::size_t bytes;
    };
    const CGeoPoint point;
    const CGeoValuePoint valuePoint;
    const CGeoVector vector;
    const CGeoLine line;
    const CGeoPlane plane;
    const CGeoPlanarObject planar;
    const CGeoArc arc;
    const CGeoPolygon polygon;
    const Case cases[] = {
        {&point, GEO_POINT, 24}, {&valuePoint, GEO_VALUEPOINT, 32}, {&vector, GEO_VECTOR, 24},
        {&line, GEO_LINE, 48},   {&plane, GEO_PLANE, 72},           {&planar, GEO_PLANAROBJECT, 72},
        {&arc, GEO_ARC, 96},     {&polygon, GEO_POLYGON, 72},       {&contour, GEO_CONTOUR, 76 + 3 * 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->GetType(), c.tag);
        EXPECT_EQ(Bytes(*c.object).size(), c.bytes) << "tag " << c.tag;
        // The announced size is held to the same number as the bytes really written, so the two
        // cannot drift apart.
        EXPECT_EQ(c.object->GetBinarySize(), c.bytes) << "tag " << c.tag;
    }
    CGeoMemFile f;
    EXPECT_EQ(CGeoMatrix().Write(f), 1);
    EXPECT_EQ(f.GetLength(), CGeoMatrix::kBinarySize);
}

TEST(GeoPersistence, TagsAreSetByConstructorsAndNeverCopied) {
    const CGeoVector v(1, 2, 3);
    CGeoPoint p(v);  // copy-constructs the point part of a vector
    EXPECT_EQ(p.GetType(), GEO_POINT);
    CGeoVector w;
    // Assignment brings over the coordinates but must leave the tag, or the vector would report
    // itself as a point.
    w = CGeoPoint(4, 5, 6);
    EXPECT_EQ(w.GetType(), GEO_VECTOR);
    EXPECT_EQ(w, CGeoVector(4, 5, 6));
    const CGeoPolygon poly;
    CGeoPlane asPlane(poly);
    EXPECT_EQ(asPlane.GetType(), GEO_PLANE);
}

TEST(GeoPersistence, DefaultObjectsWriteZerosAndLayoutIsFieldByFieldLittleEndian) {
    // Positive zero is eight zero bytes in binary64, so a stray -0.0, with its sign bit set, would
    // fail here too.
    EXPECT_EQ(Bytes(CGeoPoint()), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(Bytes(CGeoLine()), std::vector<std::uint8_t>(48, 0));
    EXPECT_EQ(Bytes(CGeoPlane()), std::vector<std::uint8_t>(72, 0));

    std::vector<std::uint8_t> expected;
    for (double d : {1.5, -2.0, 3.25, 0.125}) PutDouble(expected, d);
    EXPECT_EQ(Bytes(CGeoValuePoint(1.5, -2.0, 3.25, 0.125)), expected);

    CGeoContour contour(CGeoVector(1, 2, 3), CGeoVector(1, 0, 0), CGeoVector(0, 1, 0));
    contour.m_Vertices = {CGeoValuePoint(4, 5, 6, 0.25)};
    expected.clear();
    // Origin, first axis and second axis come first, then the vertex count, then x, y, z and the
    // fourth value of each vertex.
    for (double d : {1.0, 2.0, 3.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0}) PutDouble(expected, d);
    PutInt(expected, 1);
    for (double d : {4.0, 5.0, 6.0, 0.25}) PutDouble(expected, d);
    EXPECT_EQ(Bytes(contour), expected);

    CGeoMatrix m;
    // The translation makes the matrix unsymmetric, so writing columns instead of rows would be
    // noticed.
    m.SetTranslation(7, 8, 9);
    CGeoMemFile f;
    m.Write(f);
    expected.clear();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) PutDouble(expected, m.m[i][j]);
    EXPECT_EQ(f.GetData(), expected);
}

TEST(GeoPersistence, RoundTripThroughFileAndMemory) {
    CGeoArc arc(theGeoPlaneXY, 2.5, 0.5, 1.25);
    CGeoContour contour(1, CGeoPoint(1, 1, 1));
    contour.m_Vertices = {CGeoValuePoint(0, 0, 0, 1), CGeoValuePoint(2, 0, 0, 0), CGeoValuePoint(2, 2, 0, 0)};

    // With fclose as deleter the temporary file is closed even when an ASSERT leaves the test
    // early.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(arc.Write(file.get()), 1);
    ASSERT_EQ(contour.Write(file.get()), 1);
    // A C stream must be repositioned between writing and reading. The records carry no tag, so
    // they have to be read in the order they were written, arc first.
    std::rewind(file.get());
    CGeoArc arc2;
    CGeoContour contour2;
    ASSERT_EQ(arc2.Read(file.get()), 1);
    ASSERT_EQ(contour2.Read(file.get()), 1);
    EXPECT_EQ(arc2.GetRadius(), 2.5);
    EXPECT_EQ(arc2.GetStartAngle(), 0.5);
    EXPECT_EQ(arc2.GetSweep(), 1.25);
    EXPECT_EQ(arc2.GetStartPoint(), arc.GetStartPoint());
    ASSERT_EQ(contour2.m_Vertices.size(), 3u);
    EXPECT_EQ(contour2.m_Vertices[0], contour.m_Vertices[0]);
    EXPECT_EQ(contour2.GetOrigin(), CGeoVector(1, 1, 1));
    // At the end of the file a further read is short and fails.
    EXPECT_EQ(arc2.Read(file.get()), 0);

    CGeoMemFile mem;
    CGeoMatrix m;
    m.Rotate(0.3, 0.2, 0.1);
    ASSERT_EQ(m.Write(mem), 1);
    mem.SeekToBegin();
    CGeoMatrix m2;
    ASSERT_EQ(m2.Read(mem), 1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m2.m[i][j], m.m[i][j]);
}

TEST(GeoPersistence, ReadingAPlaneRebuildsItsMatrices) {
    // The record holds only the origin and axes. A default plane is degenerate and refuses
    // conversions, so GlobalToLocal can succeed only if Read derived the matrices again.
    CGeoMemFile f;
    theGeoPlaneXY.Write(f);
    f.SeekToBegin();
    CGeoPlane plane;
    ASSERT_EQ(plane.Read(f), 1);
    CGeoPoint local;
    ASSERT_EQ(plane.GlobalToLocal(CGeoPoint(3, -4, 5), local), 1);
    EXPECT_EQ(local, CGeoPoint(3, -4, 5));
}

TEST(GeoPersistence, PolygonPersistsOnlyItsPlane) {
    const double u[] = {0, 2, 2, 0};
    const double v[] = {0, 0, 2, 2};
    CGeoPolygon square(theGeoPlaneXY, u, v, 4);
    // Differs from the square in both height and vertex count, which shows afterwards which part
    // the read replaced.
    CGeoPolygon other(CGeoPlane(0, CGeoPoint(0, 0, 5)), u, v, 3);
    ASSERT_EQ(other.IsValid(), 1);
    CGeoMemFile f;
    square.Write(f);
    f.SeekToBegin();
    ASSERT_EQ(other.Read(f), 1);
    EXPECT_EQ(other.GetOrigin(), CGeoVector(0, 0, 0));  // the plane came across
    EXPECT_EQ(other.GetVertexCount(), 3);               // the vertices did not
    EXPECT_EQ(other.IsValid(), 1);
}

TEST(GeoPersistence, ContourWithCountZeroEmptiesItsVertices) {
    // Nine zero doubles form a complete plane record; it is degenerate, yet the read accepts it.
    std::vector<std::uint8_t> bytes(72, 0);
    PutInt(bytes, 0);
    CGeoMemFile f(bytes);
    CGeoContour contour;
    contour.m_Vertices.resize(5);
    ASSERT_EQ(contour.Read(f), 1);
    EXPECT_TRUE(contour.m_Vertices.empty());
}

TEST(GeoPersistence, ShortOrCorruptRecordsFailAndLeaveTheObjectUnchanged) {
    const CGeoLine line(CGeoPoint(1, 2, 3), CGeoPoint(4, 5, 6));
    const std::vector<std::uint8_t> full = Bytes(line);
    // Cuts at nothing, inside the first double, after the whole start point, and one byte before
    // the end. At 24 a reader that stored values as they arrived would already have changed the
    // start point.
    for (std::size_t cut : {0u, 7u, 24u, 47u}) {
        CGeoMemFile f(std::vector<std::uint8_t>(full.begin(), full.begin() + cut));
        CGeoLine target(CGeoPoint(9, 9, 9), CGeoPoint(8, 8, 8));
        EXPECT_EQ(target.Read(f), 0) << cut;
        EXPECT_EQ(target.GetStartPoint(), CGeoPoint(9, 9, 9)) << cut;
        EXPECT_EQ(target.GetEndPoint(), CGeoPoint(8, 8, 8)) << cut;
    }

    // Non-finite coordinates are no geometry.
    std::vector<std::uint8_t> bad;
    // The valid 1.0 comes before the NaN, so p.x would change if coordinates were taken over one
    // at a time.
    PutDouble(bad, 1.0);
    PutDouble(bad, std::numeric_limits<double>::quiet_NaN());
    PutDouble(bad, 3.0);
    CGeoMemFile nanFile(bad);
    CGeoPoint p(7, 7, 7);
    EXPECT_EQ(p.Read(nanFile), 0);
    EXPECT_EQ(p, CGeoPoint(7, 7, 7));

    // Announced count and actual vertices are separate parameters so that a record can contradict
    // itself.
    auto contourBytes = [](std::int32_t count, int vertices) {
        std::vector<std::uint8_t> b;
        for (double d : {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0}) PutDouble(b, d);
        PutInt(b, count);
        for (int k = 0; k < vertices; ++k)
            for (double d : {1.0 * k, 0.0, 0.0, 0.0}) PutDouble(b, d);
        return b;
    };
    struct Case {
        std::int32_t count;
        int vertices;
    } corrupt[] = {{-1, 0}, {3, 2}, {std::numeric_limits<std::int32_t>::max(), 1}};
    // The counts are negative, one more than the vertices present, and 2147483647, which would
    // announce about 64 GiB of vertices; that one too must end in a plain 0.
    for (const Case& c : corrupt) {
        CGeoMemFile f(contourBytes(c.count, c.vertices));
        CGeoContour contour(2, theGeoOrigin);
        contour.m_Vertices = {CGeoValuePoint(5, 5, 5, 5)};
        EXPECT_EQ(contour.Read(f), 0) << c.count;
        ASSERT_EQ(contour.m_Vertices.size(), 1u);
        // The plane part of the record is complete and has first axis (1,0,0). Still finding
        // (0,1,0) proves that it was not taken over before the vertices failed.
        EXPECT_EQ(contour.GetFirstAxis(), CGeoVector(0, 1, 0)) << c.count;
    }

    // One byte short of 16 doubles. The matrix starts as identity, so a partial load of these
    // zeros would turn m[0][0] into 0.
    std::vector<std::uint8_t> shortMatrix(127, 0);
    CGeoMemFile mf(shortMatrix);
    CGeoMatrix m;
    EXPECT_EQ(m.Read(mf), 0);
    EXPECT_EQ(m.m[0][0], 1.0);

    // A stream that refuses writes reports the failure.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> readOnly(std::fopen("/dev/null", "r"), &std::fclose);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(CGeoLine().Write(readOnly.get()), 0);
    EXPECT_EQ(CGeoMatrix().Write(readOnly.get()), 0);

    // A null stream is reported like any other failed transfer; the cast selects the FILE*
    // overload.
    EXPECT_EQ(p.Read(static_cast<std::FILE*>(nullptr)), 0);
    EXPECT_EQ(p.Write(static_cast<std::FILE*>(nullptr)), 0);
}

}  // namespace
