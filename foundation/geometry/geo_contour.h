// CGeoContour: an open or closed chain of vertices in a plane whose segments are
// straight or circular.
//
// Vertices hold local coordinates of the contour plane (x, y, z) and in w the
// bulge of the segment to the next vertex: the ratio of the arc's sagitta to
// half its chord; |w| ≤ GEO_TOL is a straight segment, w > 0 puts the arc to the
// right of the chord direction, w < 0 to the left. Segment i runs from vertex i
// to vertex i + 1; the last vertex's bulge is unused. Points handed out
// (GetPointOnSegment, GetPoints, lines) are global. The binary form is the plane,
// an int32 vertex count and the vertices (76 + 32 n bytes).
#pragma once

#include <vector>

#include "foundation/geometry/geo_arc.h"
#include "foundation/geometry/geo_value_point.h"

class CGeoContour : public CGeoPlane {
public:
    CGeoContour() : CGeoPlane(GEO_CONTOUR) {}
    CGeoContour(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2) : CGeoPlane(GEO_CONTOUR) {
        Set3Points(o, p1, p2);
    }
    CGeoContour(const CGeoVector& origin, const CGeoVector& axis1, const CGeoVector& axis2)
        : CGeoPlane(GEO_CONTOUR) {
        Set(origin, axis1, axis2);
    }
    explicit CGeoContour(const CGeoPlane& plane) : CGeoPlane(GEO_CONTOUR, plane) {}
    CGeoContour(int kind, const CGeoPoint& origin) : CGeoPlane(GEO_CONTOUR) { SetKind(kind, origin); }
    CGeoContour(const CGeoContour& c) : CGeoPlane(GEO_CONTOUR, c), m_Vertices(c.m_Vertices) {}
    CGeoContour& operator=(const CGeoContour& c) {
        CopyPlane(c);
        m_Vertices = c.m_Vertices;
        return *this;
    }

    int GetLastIndex() const { return static_cast<int>(m_Vertices.size()) - 1; }
    // The arc of segment i, starting at vertex i + 1 and sweeping through the
    // bulge side to vertex i; 0 for a straight segment or an index outside 0..count − 2.
    int GetArc(int i, CGeoArc& arc) const;
    // Sets vertex i's bulge so that segment i becomes the minor arc of radius |R|
    // (R ≥ 0: to the left of the chord, R < 0: to the right).
    int SetRadius(int i, double radius);
    // GEO_ARC, GEO_LINE, or 0 for a null chord or an index outside the range.
    int GetSegmentKind(int i) const;
    double GetSegmentLength(int i) const;
    // The global point at t (0 at vertex i, 1 at vertex i + 1) on segment i.
    int GetPointOnSegment(int i, double t, CGeoPoint& point) const;
    // Appends the polygonised contour (global points, n segments per full circle
    // for arcs); returns the number of points appended.
    int GetPoints(CGeoPointArray& points, int n) const;
    // The shortest extension of the line (from its end with bAtEnd, else from
    // its start) to any segment.
    int GetExtension(const CGeoLine& line, int bAtEnd, CGeoLine& out) const;
    // The straight segment nearest to the point among those onto which it projects.
    int GetNearestStraightSegment(const CGeoPoint& p, CGeoLine& out) const;

    std::size_t GetBinarySize() const override { return 76 + 32 * m_Vertices.size(); }

    CGeoValuePointArray m_Vertices;

protected:
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;

private:
    int IsValidSegment(int i) const { return i >= 0 && i + 1 < static_cast<int>(m_Vertices.size()); }
    int IsArcSegment(int i) const;
    CGeoPoint GlobalVertex(int i) const;
    static int ArcExtension(const CGeoArc& arc, const CGeoLine& line, int bAtEnd, CGeoLine& out);
};
