// CGeoPlane: a plane with a local coordinate system.
//
// origin is the point with local coordinates (0, 0, 0); the first and second
// axes may have any length and need not be perpendicular. The local frame is
// orthonormal whatever the axes: local x along the first axis, local z along
// the normal n = first × second, local y along n × first (in the plane, on the
// side of the second axis). Local coordinates therefore measure true lengths and
// a point's local z is its signed distance from the plane (positive on the side
// of the normal).
//
// The plane is degenerate when an axis is null or the two are collinear; every
// int operation then answers 0 and writes nothing. The two matrices are rebuilt
// whenever origin or axes change. The binary form is origin, first axis, second
// axis (72 bytes); the matrices are never stored.
#pragma once

#include <vector>

#include "foundation/geometry/geo_line.h"
#include "foundation/geometry/geo_matrix.h"
#include "foundation/geometry/geo_vector.h"

class CGeoPlane : public CGeoObject {
public:
    CGeoPlane() : CGeoObject(GEO_PLANE) {}
    CGeoPlane(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2) : CGeoObject(GEO_PLANE) {
        Set3Points(o, p1, p2);
    }
    CGeoPlane(const CGeoVector& origin, const CGeoVector& axis1, const CGeoVector& axis2)
        : CGeoObject(GEO_PLANE) {
        Set(origin, axis1, axis2);
    }
    // Kind 0: XY plane, 1: ZX plane, any other: YZ plane, through origin.
    CGeoPlane(int kind, const CGeoPoint& origin) : CGeoObject(GEO_PLANE) { SetKind(kind, origin); }
    CGeoPlane(const CGeoPlane& p) : CGeoObject(GEO_PLANE) { CopyPlane(p); }
    CGeoPlane& operator=(const CGeoPlane& p) {
        CopyPlane(p);
        return *this;
    }

    int Set3Points(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2);
    int Set(const CGeoVector& origin, const CGeoVector& axis1, const CGeoVector& axis2);
    int SetKind(int kind, const CGeoPoint& origin);

    const CGeoVector& GetOrigin() const { return m_Origin; }
    const CGeoVector& GetFirstAxis() const { return m_Axis1; }
    const CGeoVector& GetSecondAxis() const { return m_Axis2; }
    // first axis × second axis (not normalised).
    CGeoVector GetNormal() const { return m_Axis1.Cross(m_Axis2); }
    const CGeoMatrix& GetLocalToGlobal() const { return m_LocalToGlobal; }
    const CGeoMatrix& GetGlobalToLocal() const { return m_GlobalToLocal; }

    int IsDegenerate() const;
    int UpdateMatrices();

    int LocalToGlobal(const CGeoPoint& local, CGeoPoint& global) const;
    int LocalToGlobal(CGeoPoint& point) const;
    int GlobalToLocal(const CGeoPoint& global, CGeoPoint& local) const;
    int GlobalToLocal(CGeoPoint& point) const;

    // origin + s · first axis + t · second axis (axes as stored).
    CGeoPoint GetPoint(double s, double t) const;
    // 1 when the point lies in the plane, with point = origin + s · first + t · second.
    int ContainsPoint(const CGeoPoint& p, double& s, double& t) const;
    int ContainsPoint(const CGeoPoint& p) const;
    // Meeting point of the infinite line with the plane; 0 when parallel.
    int IntersectLine(const CGeoLine& line, CGeoPoint& point) const;
    // The line from the point to its foot point on the plane.
    int GetPerpendicularFrom(const CGeoPoint& p, CGeoLine& out) const;
    int GetNormalAt(double s, double t, CGeoLine& out) const;
    // Signed distance (local z).
    int GetDistance(const CGeoPoint& p, double& distance) const;
    // 0 when the line meets the plane, else the distance of its base point.
    int GetDistance(const CGeoLine& line, double& distance) const;
    // Angle between a line and the plane, 0..π/2.
    int AngleTo(const CGeoLine& line, double& angle) const;
    int ProjectLine(const CGeoLine& line, CGeoLine& out) const;
    // Projects every line into the plane and merges overlapping or touching collinear ones.
    int ProjectLines(std::vector<CGeoLine>& lines) const;
    // The four edges of the parallelogram spanned by the axes at the origin.
    int GetOutline(std::vector<CGeoLine>& lines) const;
    // 1 when the segment p–q does not reach the plane.
    int SegmentMissesPlane(const CGeoPoint& p, const CGeoPoint& q) const;
    // The line in which this plane meets the other; 0 for parallel planes.
    int IntersectPlane(const CGeoPlane& other, CGeoLine& out) const;

    void Translate(double tx, double ty, double tz);
    void Translate(const CGeoPoint& p) { Translate(p.x, p.y, p.z); }
    void Scale(double sx, double sy, double sz);
    void Rotate(double ax, double ay, double az);
    int Transform(const CGeoMatrix& m);

    std::size_t GetBinarySize() const override { return 72; }

protected:
    explicit CGeoPlane(std::int32_t type) : CGeoObject(type) {}
    CGeoPlane(std::int32_t type, const CGeoPlane& p) : CGeoObject(type) { CopyPlane(p); }
    void CopyPlane(const CGeoPlane& p);
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;

    CGeoVector m_Origin;
    CGeoVector m_Axis1;
    CGeoVector m_Axis2;
    CGeoMatrix m_LocalToGlobal;
    CGeoMatrix m_GlobalToLocal;
};
