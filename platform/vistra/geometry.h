#pragma once
// Plane points and boxes of the 2D scene, in drawing units (the slab drawing
// uses metres). A box starts empty and grows by the points added to it;
// non-finite points are never added.

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistra {

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

inline bool IsFinite(Pt p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

struct Box {
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();

    bool Empty() const { return !(xmin <= xmax && ymin <= ymax); }
    void Add(Pt p) {
        if (!IsFinite(p)) return;
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
    }
    void Add(const Box& b) {
        if (b.Empty()) return;
        Add(Pt{b.xmin, b.ymin});
        Add(Pt{b.xmax, b.ymax});
    }
    bool Contains(Pt p, double tol = 0.0) const {
        return p.x >= xmin - tol && p.x <= xmax + tol && p.y >= ymin - tol && p.y <= ymax + tol;
    }
};

}  // namespace vistra
