// CGeoLine: a straight line P(t) = base + t · direction, and the segment 0 ≤ t ≤ 1.
//
// The segment a–b is the line with base a and direction b − a, so its length is
// the length of the direction. A line whose direction is null (length at most
// GEO_TOL) is degenerate and every operation needing a direction fails on it.
// The segment test accepts −GEO_TOL ≤ t ≤ 1 + GEO_TOL. Operations in a plane
// take left and right, and polar angles, from the plane's local frame.
// The binary form is the base point, then the direction (48 bytes).
#pragma once

#include <vector>

#include "foundation/geometry/geo_vector.h"

class CGeoPlane;

class CGeoLine : public CGeoObject {
public:
    CGeoLine() : CGeoObject(GEO_LINE) {}
    CGeoLine(const CGeoPoint& a, const CGeoPoint& b) : CGeoObject(GEO_LINE) { SetPoints(a, b); }
    CGeoLine(const CGeoVector& base, const CGeoVector& direction)
        : CGeoObject(GEO_LINE), m_Base(base), m_Dir(direction) {}
    CGeoLine(const CGeoLine& l) : CGeoObject(GEO_LINE), m_Base(l.m_Base), m_Dir(l.m_Dir) {}
    CGeoLine& operator=(const CGeoLine& l) {
        m_Base = l.m_Base;
        m_Dir = l.m_Dir;
        return *this;
    }

    void SetPoints(const CGeoPoint& a, const CGeoPoint& b);
    void Set(const CGeoVector& base, const CGeoVector& direction);

    const CGeoVector& GetBase() const { return m_Base; }
    const CGeoVector& GetDirection() const { return m_Dir; }

    int IsNull() const { return m_Dir.IsNull(); }
    double GetLength(double f = 1.0) const { return m_Dir.GetLength(f); }
    CGeoPoint GetPointAt(double t) const;
    CGeoPoint GetStartPoint() const { return GetPointAt(0.0); }
    CGeoPoint GetEndPoint() const { return GetPointAt(1.0); }
    CGeoLine GetReversed() const;
    void Reverse();
    int GetAngle(double& angle, const CGeoPlane& plane) const { return m_Dir.GetAngle(angle, plane); }
    int AngleTo(const CGeoLine& other, double& angle) const { return m_Dir.AngleTo(other.m_Dir, angle); }

    // Parameter on this line of the meeting point with other, solved from two of
    // the three coordinate equations (skew lines also give a t).
    int IntersectParam(const CGeoLine& other, double& t) const;
    // Meeting point of the two infinite lines, checked in all three coordinates.
    int Intersect(const CGeoLine& other, CGeoPoint& point) const;
    int Intersect(const CGeoLine& other, CGeoPoint& point, double tolerance) const;
    // Whether q lies on the line; t is its parameter (written once the
    // collinearity test ran). With bSegment only −GEO_TOL ≤ t ≤ 1 + GEO_TOL counts.
    int IsPointOn(const CGeoPoint& q, double& t, int bSegment) const;
    // out = the line from q to its foot point (written whenever this line is not null);
    // 1 when q lies off the line.
    int GetPerpendicularFrom(const CGeoPoint& q, CGeoLine& out) const;
    int Project(const CGeoPoint& q, double& t, double* pDistance = nullptr) const;
    int GetFootPoint(const CGeoPoint& q, CGeoPoint& foot, double* pDistance = nullptr) const;
    int IsNearerToEnd(const CGeoPoint& q, int& flag) const;
    // Signed distance of two non-parallel lines (D1, D2, B1 − B2 triple product
    // over |D1 × D2|), else the distance between the parallels.
    int GetDistance(const CGeoLine& other, double& distance) const;
    int GetDistance(const CGeoPoint& q, double& distance) const;
    // Meeting point with z = 0 (kind 0), y = 0 (kind 1) or x = 0 (kind 2).
    int IntersectCoordinatePlane(CGeoPoint& point, int kind) const;
    // 1 when this infinite line meets the other segment.
    int IntersectsSegment(const CGeoLine& other) const;

    int IsParallel(const CGeoLine& other, const CGeoPlane& plane) const;
    int IsPerpendicular(const CGeoLine& other, const CGeoPlane& plane) const;
    // The line shifted by d to the left of its direction (negative d: right).
    int GetParallel(CGeoLine& out, double d, const CGeoPlane& plane) const;
    // The segment from P(t) of length L to the left (negative L: right).
    int GetPerpendicularAt(CGeoLine& out, double t, double length, const CGeoPlane& plane) const;
    // Both ends turned about P(t) by angle.
    void Rotate(double t, double angle, const CGeoPlane& plane);
    // The hull of two collinear segments, in this line's direction.
    int Merge(const CGeoLine& other, CGeoLine& out) const;
    // The piece that extends the other segment to this line: from its end
    // (bAtEnd) or from its start to the meeting point.
    int GetExtension(const CGeoLine& other, int bAtEnd, CGeoLine& out, int bWithinThis) const;

    std::size_t GetBinarySize() const override { return 48; }

protected:
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;

private:
    int OffsetPoint(const CGeoPoint& p, double s, const CGeoPlane& plane, CGeoPoint& out) const;

    CGeoVector m_Base;
    CGeoVector m_Dir;
};

using CGeoLineArray = std::vector<CGeoLine>;
