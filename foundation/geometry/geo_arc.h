// CGeoArc: a circular arc (or full circle) in a plane.
//
// The plane's origin is the centre; angles (radians) are measured in the
// plane's local frame from its first axis towards its second. The point at
// angle a from the start is the local point (r cos(a + start), r sin(a + start), 0).
// Invariants: radius ≥ 0; 0 ≤ start < 2π; 0 < sweep ≤ 2π (a sweep within
// GEO_TOL of 0 is the full circle). An arc is degenerate when its plane is or
// its radius is at most GEO_TOL; a default arc has radius 0 (degenerate),
// start 0 and a full sweep. The binary form is the plane, then radius, start
// and sweep (96 bytes); read values are taken as they are.
#pragma once

#include <array>

#include "foundation/geometry/geo_planar_object.h"

class CGeoArc : public CGeoPlanarObject {
public:
    CGeoArc() : CGeoPlanarObject(GEO_ARC) {}
    CGeoArc(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2, double radius, double start,
            double sweep)
        : CGeoPlanarObject(GEO_ARC) {
        SetByPoints(o, p1, p2, radius, start, sweep);
    }
    CGeoArc(const CGeoPlane& plane, double radius, double start, double sweep) : CGeoPlanarObject(GEO_ARC) {
        SetInPlane(plane, radius, start, sweep);
    }
    CGeoArc(const CGeoArc& a) : CGeoPlanarObject(GEO_ARC) { Assign(a); }
    CGeoArc(const CGeoPlane& plane, const CGeoPoint& p, const CGeoPoint& q, const CGeoPoint& r)
        : CGeoPlanarObject(GEO_ARC) {
        SetThroughPoints(plane, p, q, r);
    }
    CGeoArc& operator=(const CGeoArc& a) {
        Assign(a);
        return *this;
    }

    double GetRadius() const { return m_dRadius; }
    double GetStartAngle() const { return m_dStart; }
    double GetSweep() const { return m_dSweep; }

    virtual void Assign(const CGeoArc& a);
    virtual void SetInPlane(const CGeoPlane& plane, double radius, double start, double sweep);
    virtual int SetByPoints(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2, double radius,
                            double start, double sweep);
    // radius = |radius|; start and sweep normalised to [0, 2π); a sweep within
    // GEO_TOL of 0 becomes 2π.
    virtual void SetArc(double radius, double start, double sweep);
    // The arc counter-clockwise from p to r on the circle through p, q, r; with a
    // degenerate plane the plane through the three points is used, else the points
    // are projected into the given plane. 0 (arc unchanged) when no circle exists.
    int SetThroughPoints(const CGeoPlane& plane, const CGeoPoint& p, const CGeoPoint& q, const CGeoPoint& r);

    int IsDegenerate() const override;
    int IsFullCircle() const;
    CGeoPoint GetCenter() const override { return m_Origin; }
    CGeoPoint GetPointAtAngle(double a) const;
    CGeoPoint GetStartPoint() const { return GetPointAtAngle(0.0); }
    CGeoPoint GetEndPoint() const { return GetPointAtAngle(m_dSweep); }
    // Whether p lies on the circle (GEO_TOL); pParam receives its angle from the
    // start. With flag set, the angle must also lie within the sweep.
    int IsOnBorder(const CGeoPoint& p, double* pParam = nullptr, int flag = 0) const override;
    // The whole disc (the angle range is not tested).
    int Contains(const CGeoPoint& p) const override;
    // |distance from the circle|; side 2 outside, 0 inside.
    int GetDistance(const CGeoPoint& p, double& distance, int* pSide = nullptr) const;
    int Project(const CGeoPoint& p, double& angle, double* pDistance = nullptr) const;
    int GetNearestPoint(const CGeoPoint& p, CGeoPoint& nearest, double* pDistance = nullptr) const;
    int IsInSecondHalf(const CGeoPoint& p, int& flag) const;
    int IsNearerToEnd(const CGeoPoint& p) const;
    // The segment of length L centred on the arc point at a, in the direction of increasing angle.
    int GetTangent(double a, double length, CGeoLine& out) const;
    // The angle subtended by a chord of length c.
    int GetChordAngle(double chord, double& angle) const;

    int IntersectLine(const CGeoLine& line, CGeoPointArray& points) const override;
    using CGeoPlane::IntersectLine;
    // Meeting points of a line with the circle (0, 1 or 2; the sweep is not tested).
    int IntersectLineCircle(const CGeoLine& line, std::array<CGeoPoint, 2>& points) const;
    // Meeting points of two coplanar circles.
    int IntersectCircle(const CGeoArc& other, std::array<CGeoPoint, 2>& points) const;
    // The meeting point nearer the start (bStart) or the end of this arc.
    int GetNearestLineIntersection(const CGeoLine& line, int bStart, CGeoPoint& point) const;
    int GetNearestCircleIntersection(const CGeoArc& other, int bStart, CGeoPoint& point) const;

    // Polygonisation with n segments per full circle (SegmentCount).
    int GetLines(std::vector<CGeoLine>& lines, int n) const;
    int GetPoints(CGeoPointArray& points, int n) const;

    std::size_t GetBinarySize() const override { return 96; }

protected:
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;

private:
    // The angle of p from the start, without the range test (NaN-free: 0 when p is off the circle).
    double AngleFromStart(const CGeoPoint& p) const;
    int ChoosePoint(const std::array<CGeoPoint, 2>& points, int count, int bStart, CGeoPoint& out) const;

    double m_dRadius = 0.0;
    double m_dStart = 0.0;
    double m_dSweep = 2.0 * 3.14159265358979323846;
};
