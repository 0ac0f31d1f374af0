// CGeoPoint: a position in space (x, y, z), in the caller's length unit.
//
// Equality is per coordinate within GEO_TOL (absolute). The binary form is
// x, y, z (24 bytes). Rotation, the point-on-segment and point-in-polygon tests
// rely on the plane, line and polygon classes.
#pragma once

#include <vector>

#include "foundation/geometry/geo_object.h"

class CGeoPlane;
class CGeoLine;
class CGeoPolygon;

class CGeoPoint : public CGeoObject {
public:
    CGeoPoint() : CGeoObject(GEO_POINT) {}
    CGeoPoint(double x, double y, double z) : CGeoObject(GEO_POINT), x(x), y(y), z(z) {}
    explicit CGeoPoint(const double xyz[3]) : CGeoObject(GEO_POINT), x(xyz[0]), y(xyz[1]), z(xyz[2]) {}
    CGeoPoint(const CGeoPoint& p) : CGeoObject(GEO_POINT), x(p.x), y(p.y), z(p.z) {}

    CGeoPoint& operator=(const CGeoPoint& p) {
        x = p.x;
        y = p.y;
        z = p.z;
        return *this;
    }

    bool operator==(const CGeoPoint& p) const;
    bool operator!=(const CGeoPoint& p) const { return !(*this == p); }

    CGeoPoint& operator+=(const CGeoPoint& p);
    CGeoPoint& operator-=(const CGeoPoint& p);
    CGeoPoint& operator*=(double f);
    CGeoPoint operator+(const CGeoPoint& p) const { return CGeoPoint(x + p.x, y + p.y, z + p.z); }
    CGeoPoint operator-(const CGeoPoint& p) const { return CGeoPoint(x - p.x, y - p.y, z - p.z); }
    // Coordinate-wise product.
    CGeoPoint operator*(const CGeoPoint& p) const { return CGeoPoint(x * p.x, y * p.y, z * p.z); }
    CGeoPoint operator*(double f) const { return CGeoPoint(x * f, y * f, z * f); }

    CGeoPoint& Set(double nx, double ny, double nz);
    CGeoPoint& Set(const double xyz[3]);
    void Get(double xyz[3]) const;

    // Distance from the origin.
    double GetLength() const;
    double GetDistance(const CGeoPoint& p) const;

    // Rotation by angle (radians) about the plane's normal through its origin,
    // counter-clockwise seen against the normal; unchanged when the plane is
    // degenerate or the point lies on that normal.
    void Rotate(double angle, const CGeoPlane& plane);
    void RotateAbout(const CGeoPoint& centre, double angle, const CGeoPlane& plane);
    // Dimetric drawing projection (x cos 7° + 0.7 y cos 42°, z − x sin 7° + 0.7 y sin 42°, 0).
    void ProjectDimetric();

    // 1 when the point lies on the segment a–b (ends included, GEO_TOL).
    int IsOnSegment(const CGeoPoint& a, const CGeoPoint& b) const;
    int IsOnSegment(const CGeoLine& segment) const;
    // CGeoPolygon::Contains of this point.
    int IsInPolygon(const CGeoPolygon& polygon) const;

    std::size_t GetBinarySize() const override { return 24; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

protected:
    CGeoPoint(std::int32_t type, double x, double y, double z) : CGeoObject(type), x(x), y(y), z(z) {}
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;
};

using CGeoPointArray = std::vector<CGeoPoint>;

// Sorts a and b per coordinate so that a is the minimum and b the maximum corner.
void SortMinMax(CGeoPoint& a, CGeoPoint& b);
// Shell sort ascending by x (selector 0), y (1) or z (any other); equal keys keep their order of the gaps.
void SortByCoordinate(CGeoPoint* points, int n, int selector);
