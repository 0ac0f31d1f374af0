/*
 * Keeps a polygon as flat (u, v) pairs on top of its plane and answers area, centroid,
 * containment, border and line queries. The setters all end in SetLocal, which replaces plane and
 * coordinates before Validate cleans them and decides the valid flag. Containment, border and line
 * queries depend on that flag, while area and centroid work from the coordinates alone, which lets
 * Validate use the area itself.
 */
#include "foundation/geometry/geo_polygon.h"

#include <cmath>
#include <utility>

CGeoPolygon::CGeoPolygon(const CGeoPolygon& p) : CGeoPlanarObject(GEO_POLYGON, p), m_Coords(p.m_Coords) {
    Validate();
}

CGeoPolygon& CGeoPolygon::operator=(const CGeoPolygon& p) {
    if (this != &p) {
        CopyPlane(p);
        m_Coords = p.m_Coords;
    }
    Validate();
    return *this;
}

void CGeoPolygon::SetLocal(const CGeoPlane& plane, std::vector<double> coords) {
    CopyPlane(plane);
    m_Coords = std::move(coords);
    Validate();
}

void CGeoPolygon::SetVertices(const CGeoPlane& plane, const double* u, const double* v, int n) {
    std::vector<double> coords;
    if (u != nullptr && v != nullptr && n > 0) {
        coords.reserve(2 * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            coords.push_back(u[i]);
            coords.push_back(v[i]);
        }
    }
    // Null or empty input still gets here, so the former vertices are replaced and the polygon
    // becomes invalid instead of keeping its old shape.
    SetLocal(plane, std::move(coords));
}

void CGeoPolygon::SetVertices(const CGeoPlane& plane, const std::vector<double>& u,
                              const std::vector<double>& v) {
    const std::size_t n = std::min(u.size(), v.size());
    SetVertices(plane, u.data(), v.data(), static_cast<int>(n));
}

void CGeoPolygon::SetVertices(const CGeoPlane& plane, const CGeoPoint* points, int n) {
    std::vector<double> coords;
    if (points != nullptr && n > 0) {
        coords.reserve(2 * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            CGeoPoint local;
            // A degenerate plane converts nothing; Validate then refuses the polygon.
            plane.GlobalToLocal(points[i], local);
            coords.push_back(local.x);
            coords.push_back(local.y);
        }
    }
    SetLocal(plane, std::move(coords));
}

void CGeoPolygon::SetVertices(const CGeoPlane& plane, const CGeoPointArray& points) {
    SetVertices(plane, points.data(), static_cast<int>(points.size()));
}

void CGeoPolygon::SetVertices(const CGeoPlane& plane, const CGeoValuePointArray& points) {
    CGeoPointArray plain(points.begin(), points.end());
    SetVertices(plane, plain);
}

CGeoPoint CGeoPolygon::GetVertex(int i) const {
    const int n = GetVertexCount();
    if (n == 0) return CGeoPoint();
    // Index n gives vertex 0, which closes the last edge. Larger indices also give vertex 0,
    // unlike U and V, which wrap by modulo.
    if (i < 0 || i >= n) i = 0;
    return CGeoPoint(U(i), V(i), 0.0);
}

CGeoPoint CGeoPolygon::GetVertexGlobal(int i) const {
    CGeoPoint global;
    LocalToGlobal(GetVertex(i), global);
    return global;
}

CGeoLine CGeoPolygon::LocalEdge(int k) const {
    return CGeoLine(GetVertex(k), GetVertex(k + 1));
}

void CGeoPolygon::Validate() {
    // Cleared first, so that each early return below leaves the polygon invalid.
    m_nValid = 0;
    int n = GetVertexCount();
    if (IsPlaneDegenerate() || n < 3) return;
    // Coordinates that are no numbers would slip through every comparison below.
    for (double c : m_Coords)
        if (!std::isfinite(c)) return;

    // Consecutive duplicates (the last vertex compared with the first).
    for (int i = 0; i < n;) {
        // After an erase i stays put, so a run of duplicates collapses into one vertex: (0,0),
        // (0,0), (1,0), (1,1) becomes a triangle. At i = n − 1 the neighbour is vertex 0, which
        // removes an explicitly repeated closing vertex.
        if (GetVertex(i) == GetVertex(i + 1)) {
            m_Coords.erase(m_Coords.begin() + 2 * i, m_Coords.begin() + 2 * i + 2);
            --n;
            if (n < 3) return;
        } else {
            ++i;
        }
    }

    // e_k runs from vertex k − 1 to vertex k, k = 1..n (vertex n is vertex 0).
    auto edge = [this](int k) { return CGeoLine(GetVertex(k - 1), GetVertex(k)); };
    for (int g = 1; g <= n - 1; ++g) {
        const CGeoLine eg = edge(g);
        for (int h = g + 1; h <= n; ++h) {
            const CGeoLine eh = edge(h);
            CGeoLine hull;
            // A merged length below the sum of both lengths means a shared stretch: edges 0–4 and
            // 3–6 on one line give 6 − 4 − 3 = −1 and are refused, while 0–4 and 4–6 give 0 and
            // may stay.
            if (eg.Merge(eh, hull) && hull.GetLength() - eg.GetLength() - eh.GetLength() < -GEO_TOL) return;
            // Neighbouring edges share a vertex and would otherwise count as touching; edges 1 and
            // n share vertex 0.
            const bool adjacent = (h == g + 1) || (g == 1 && h == n);
            if (!adjacent) {
                CGeoPoint meet;
                double t = 0.0;
                if (eg.Intersect(eh, meet) && eg.IsPointOn(meet, t, 1) && eh.IsPointOn(meet, t, 1)) return;
            }
        }
    }

    const double area = GetArea();
    if (std::fabs(area) <= GEO_TOL) return;
    // Reversing the order makes the area positive but renumbers the vertices: (0,0), (0,1), (1,1),
    // (1,0) has area −1 and is stored as (1,0), (1,1), (0,1), (0,0).
    if (area < 0.0) {
        for (int i = 0; i < n / 2; ++i) {
            const int j = n - 1 - i;
            std::swap(m_Coords[2 * i], m_Coords[2 * j]);
            std::swap(m_Coords[2 * i + 1], m_Coords[2 * j + 1]);
        }
    }
    m_nValid = 1;
}

double CGeoPolygon::GetArea() const {
    const int n = GetVertexCount();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += U(i) * V(i + 1) - U(i + 1) * V(i);
    return 0.5 * sum;
}

CGeoPoint CGeoPolygon::GetCenter() const {
    const double area = GetArea();
    if (std::fabs(area) <= GEO_TOL) return CGeoPoint(0.0, 0.0, 0.0);
    const int n = GetVertexCount();
    double cu = 0.0;
    double cv = 0.0;
    for (int i = 0; i < n; ++i) {
        const double c = U(i) * V(i + 1) - U(i + 1) * V(i);
        cu += (U(i) + U(i + 1)) * c;
        cv += (V(i) + V(i + 1)) * c;
    }
    // The signed area cancels the sign of the sums, so a clockwise order gives the same centre.
    // For the unit square cu is 3 and the area 1, so local u is 0.5.
    const CGeoPoint local(cu / (6.0 * area), cv / (6.0 * area), 0.0);
    CGeoPoint global;
    if (!LocalToGlobal(local, global)) return CGeoPoint(0.0, 0.0, 0.0);
    return global;
}

int CGeoPolygon::Contains(const CGeoPoint& p) const {
    // The plane test must come first, because ContainsLocal sees only u and v and would accept
    // points above or below the polygon.
    if (!m_nValid || !ContainsPoint(p)) return 0;
    CGeoPoint local;
    if (!GlobalToLocal(p, local)) return 0;
    return ContainsLocal(local.x, local.y);
}

int CGeoPolygon::ContainsLocal(double u, double v) const {
    if (!m_nValid) return 0;
    const int n = GetVertexCount();
    const CGeoPoint q(u, v, 0.0);
    for (int k = 0; k < n; ++k) {
        double t = 0.0;
        if (LocalEdge(k).IsPointOn(q, t, 1)) return 1;
    }
    // Winding count by quadrants about (u, v): 0 lower left, 1 lower right,
    // 2 upper right, 3 upper left; a full counter-clockwise turn counts 4.
    auto quadrant = [u, v](double x, double y) {
        if (y > v) return x > u ? 2 : 3;
        return x > u ? 1 : 0;
    };
    double px = U(n - 1);
    double py = V(n - 1);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const double cx = U(i);
        const double cy = V(i);
        // The mask wraps the step into 0..3, so going from quadrant 3 to 0 counts as +1. Around
        // (0.5, 0.5) the unit square's corners lie in quadrants 0, 1, 2, 3 and count to 4; around
        // (2, 0.5) they lie in 0, 0, 3, 3 and cancel to 0.
        const int d = (quadrant(cx, cy) - quadrant(px, py)) & 3;
        if (d == 1) {
            ++count;
        } else if (d == 3) {
            --count;
        } else if (d == 2) {
            if (std::fabs(cy - py) <= GEO_TOL) return 0;
            // A jump to the opposite quadrant may pass the point on either side, so the edge's
            // crossing at height v decides the sign: an upward edge crossing to the right of the
            // point turns counter-clockwise and adds 2.
            const double xi = px + (cx - px) * (v - py) / (cy - py);
            if (xi == u) return 1;
            if ((u > xi) == (cy > py))
                count -= 2;
            else
                count += 2;
        }
        px = cx;
        py = cy;
    }
    if (count == 0 || count % 4 != 0) return 0;
    return 1;
}

int CGeoPolygon::IsOnBorder(const CGeoPoint& p, double* pParam, int) const {
    if (!m_nValid || !ContainsPoint(p)) return 0;
    const int n = GetVertexCount();
    for (int k = 0; k < n; ++k) {
        double t = 0.0;
        if (CGeoLine(GetVertexGlobal(k), GetVertexGlobal(k + 1)).IsPointOn(p, t, 1)) {
            if (pParam != nullptr) *pParam = t;
            return 1;
        }
    }
    return 0;
}

int CGeoPolygon::IntersectLine(const CGeoLine& line, CGeoPointArray& points) const {
    if (!m_nValid || line.IsNull()) return 0;
    // Cleared only after the checks above, so an invalid polygon or a null line leaves the
    // caller's array as it was.
    points.clear();
    const int n = GetVertexCount();
    for (int k = 0; k < n; ++k) {
        const CGeoLine e(GetVertexGlobal(k), GetVertexGlobal(k + 1));
        CGeoPoint meet;
        double t = 0.0;
        if (e.Intersect(line, meet) && e.IsPointOn(meet, t, 1)) points.push_back(meet);
    }
    // A line through a corner meets both edges there: a square's diagonal gives four hits but two
    // points. The remaining points follow edge order, not the direction of the line.
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size();) {
            if (points[j] == points[i])
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    }
    return static_cast<int>(points.size());
}
