// CGeoPolygon: a closed polygon in a plane, stored as local (u, v) pairs.
//
// Vertex i is the local point (u_i, v_i, 0); edge k runs from vertex k to
// vertex k + 1, the last back to vertex 0. Every SetVertices, copy and
// assignment validates: consecutive duplicate vertices are dropped, and the
// polygon is valid only with at least 3 vertices, no overlapping or crossing
// (or touching non-adjacent) edges and an area above GEO_TOL; a valid polygon
// is stored counter-clockwise (positive area). Invalid input is never an error:
// the polygon stays invalid and Contains, ContainsLocal, IsOnBorder and
// IntersectLine answer 0. A point on an edge counts as contained.
// The binary form is the plane's only (72 bytes); vertices and the valid flag
// are neither written nor changed by a read.
#pragma once

#include <vector>

#include "foundation/geometry/geo_planar_object.h"
#include "foundation/geometry/geo_value_point.h"

class CGeoPolygon : public CGeoPlanarObject {
public:
    CGeoPolygon() : CGeoPlanarObject(GEO_POLYGON) {}
    CGeoPolygon(const CGeoPlane& plane, const double* u, const double* v, int n)
        : CGeoPlanarObject(GEO_POLYGON) {
        SetVertices(plane, u, v, n);
    }
    CGeoPolygon(const CGeoPlane& plane, const CGeoPointArray& points) : CGeoPlanarObject(GEO_POLYGON) {
        SetVertices(plane, points);
    }
    CGeoPolygon(const CGeoPlane& plane, const CGeoValuePointArray& points) : CGeoPlanarObject(GEO_POLYGON) {
        SetVertices(plane, points);
    }
    CGeoPolygon(const CGeoPlane& plane, const CGeoPoint* points, int n) : CGeoPlanarObject(GEO_POLYGON) {
        SetVertices(plane, points, n);
    }
    CGeoPolygon(const CGeoPolygon& p);
    CGeoPolygon& operator=(const CGeoPolygon& p);

    // n local pairs (u[i], v[i]).
    void SetVertices(const CGeoPlane& plane, const double* u, const double* v, int n);
    void SetVertices(const CGeoPlane& plane, const std::vector<double>& u, const std::vector<double>& v);
    // Global points, converted to local coordinates (the local z is dropped).
    void SetVertices(const CGeoPlane& plane, const CGeoPointArray& points);
    void SetVertices(const CGeoPlane& plane, const CGeoValuePointArray& points);
    void SetVertices(const CGeoPlane& plane, const CGeoPoint* points, int n);

    // Clean-up and validity check; sets the valid flag.
    void Validate();
    int IsValid() const { return m_nValid; }

    int GetVertexCount() const { return static_cast<int>(m_Coords.size() / 2); }
    // The local point of vertex i; an index at or beyond the count gives vertex 0.
    CGeoPoint GetVertex(int i) const;
    CGeoPoint GetVertexGlobal(int i) const;
    // Signed shoelace area, positive counter-clockwise; needs no validity.
    double GetArea() const;

    // 1 when the valid flag is 0.
    int IsDegenerate() const override { return m_nValid ? 0 : 1; }
    // pParam receives the parameter on the first edge found (0 at its first vertex).
    int IsOnBorder(const CGeoPoint& p, double* pParam = nullptr, int flag = 0) const override;
    int IntersectLine(const CGeoLine& line, CGeoPointArray& points) const override;
    using CGeoPlane::IntersectLine;
    int Contains(const CGeoPoint& p) const override;
    // Area centroid in global coordinates; (0, 0, 0) for an area within GEO_TOL of 0.
    CGeoPoint GetCenter() const override;
    virtual int ContainsLocal(double u, double v) const;

private:
    void SetLocal(const CGeoPlane& plane, std::vector<double> coords);
    double U(int i) const { return m_Coords[2 * static_cast<std::size_t>(i % GetVertexCount())]; }
    double V(int i) const { return m_Coords[2 * static_cast<std::size_t>(i % GetVertexCount()) + 1]; }
    CGeoLine LocalEdge(int k) const;

    std::int32_t m_nValid = 0;
    std::vector<double> m_Coords;
};
