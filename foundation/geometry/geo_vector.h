// CGeoVector: a direction or displacement (x, y, z) with the vector algebra.
//
// A vector is null when its length is at most GEO_TOL. Angles are radians; the
// polar angle in a plane runs from the plane's first axis towards its second
// (0 ≤ angle < 2π). The binary form is that of a point (24 bytes).
#pragma once

#include "foundation/geometry/geo_point.h"

class CGeoVector : public CGeoPoint {
public:
    CGeoVector() : CGeoPoint(GEO_VECTOR, 0.0, 0.0, 0.0) {}
    CGeoVector(double x, double y, double z) : CGeoPoint(GEO_VECTOR, x, y, z) {}
    explicit CGeoVector(const CGeoPoint& p) : CGeoPoint(GEO_VECTOR, p.x, p.y, p.z) {}
    CGeoVector(const CGeoVector& v) : CGeoPoint(GEO_VECTOR, v.x, v.y, v.z) {}

    CGeoVector& operator=(const CGeoPoint& p) {
        CGeoPoint::operator=(p);
        return *this;
    }
    CGeoVector& operator=(const CGeoVector& v) {
        CGeoPoint::operator=(v);
        return *this;
    }

    CGeoVector operator+(const CGeoVector& v) const { return CGeoVector(x + v.x, y + v.y, z + v.z); }
    CGeoVector operator-(const CGeoVector& v) const { return CGeoVector(x - v.x, y - v.y, z - v.z); }
    CGeoVector operator-() const { return CGeoVector(-x, -y, -z); }
    CGeoVector operator*(double f) const { return CGeoVector(x * f, y * f, z * f); }
    // The scaled copy as a point (points along a line).
    CGeoPoint ScaledPoint(double f) const { return CGeoPoint(x * f, y * f, z * f); }

    double Dot(const CGeoVector& v) const { return x * v.x + y * v.y + z * v.z; }
    CGeoVector Cross(const CGeoVector& v) const;

    // Length of f times this vector.
    double GetLength(double f = 1.0) const;
    int IsNull() const;
    // Scales to length L; 0 (unchanged) when null or L ≤ GEO_TOL.
    int SetLength(double length);
    // Angle between the two vectors, 0..π.
    int AngleTo(const CGeoVector& v, double& angle) const;
    // 1 when other = factor · this within GEO_TOL per coordinate.
    int IsCollinear(const CGeoVector& other, double& factor) const;
    // The same factor, compared with the given tolerance (strictly less).
    int IsCollinear(const CGeoVector& other, double& factor, double tolerance) const;
    // 1 when at most one coordinate exceeds GEO_TOL in absolute value.
    int IsAxisParallel() const;
    // Polar angle in the plane, 0 ≤ angle < 2π.
    int GetAngle(double& angle, const CGeoPlane& plane) const;
    // side = 0 when other turns 0..π counter-clockwise from this, else 2.
    int GetSide(const CGeoVector& other, int& side, const CGeoPlane& plane) const;
    // out = this turned by +π/2 (s > 0) or −π/2 about the plane's normal, length |s|.
    int GetPerpendicular(CGeoVector& out, double s, const CGeoPlane& plane) const;

private:
    int FactorOf(const CGeoVector& other, double& factor) const;
};

inline CGeoVector operator*(double f, const CGeoVector& v) {
    return v * f;
}

// a · (b × c): the determinant of the rows a, b, c.
double TripleProduct(const CGeoVector& a, const CGeoVector& b, const CGeoVector& c);

// Polar angle of (x, y) in the global XY plane, 0 ≤ angle < 2π; 0 when (x, y) is null.
int GeoPolarAngleXY(double x, double y, double& angle);
