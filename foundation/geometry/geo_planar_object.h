// CGeoPlanarObject: base of the flat figures of the kernel (polygon, arc): a
// plane plus the five operations every figure answers. The base answers 0 and,
// for the centre, the plane's origin. Persistence is the plane's (72 bytes).
#pragma once

#include "foundation/geometry/geo_plane.h"

class CGeoPlanarObject : public CGeoPlane {
public:
    CGeoPlanarObject() : CGeoPlane(GEO_PLANAROBJECT) {}
    explicit CGeoPlanarObject(const CGeoPlane& plane) : CGeoPlane(GEO_PLANAROBJECT, plane) {}
    CGeoPlanarObject(const CGeoPlanarObject& o) : CGeoPlane(GEO_PLANAROBJECT, o) {}
    CGeoPlanarObject& operator=(const CGeoPlanarObject& o) {
        CopyPlane(o);
        return *this;
    }

    // The plane's own forms stay reachable beside the figure's.
    using CGeoPlane::IntersectLine;

    // 1 when the figure is unusable (the plane test is CGeoPlane::IsDegenerate).
    virtual int IsDegenerate() const { return 0; }
    // Whether the point lies on the figure's border; pParam receives the
    // figure's parameter of the point when given.
    virtual int IsOnBorder(const CGeoPoint& p, double* pParam = nullptr, int flag = 0) const;
    // Points where the infinite line meets the figure's border; returns their count.
    virtual int IntersectLine(const CGeoLine& line, CGeoPointArray& points) const;
    virtual int Contains(const CGeoPoint& p) const;
    virtual CGeoPoint GetCenter() const { return m_Origin; }

    int IsPlaneDegenerate() const { return CGeoPlane::IsDegenerate(); }

protected:
    explicit CGeoPlanarObject(std::int32_t type) : CGeoPlane(type) {}
    CGeoPlanarObject(std::int32_t type, const CGeoPlane& plane) : CGeoPlane(type, plane) {}
};
