#include "platform/vistra/object2d.h"

#include <cmath>

namespace vistra {

Box Bounds(const Object2D& o) {
    Box b;
    switch (o.kind) {
        case ObjectKind::Circle:
        case ObjectKind::Arc: {
            const Pt c = o.Points()[0];
            double r = o.radius;
            if (o.kind == ObjectKind::Arc) r = std::hypot(o.Points()[1].x - c.x, o.Points()[1].y - c.y);
            b.Add(Pt{c.x - r, c.y - r});
            b.Add(Pt{c.x + r, c.y + r});
            break;
        }
        case ObjectKind::Field: {
            const auto& t = o.field->triangles;
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) b.Add(Pt{t[i], t[i + 1]});
            break;
        }
        default:
            for (const auto& contour : o.contours)
                for (const Pt p : contour) b.Add(p);
            if (o.kind == ObjectKind::Dimension) {
                const Pt n{-o.direction.y, o.direction.x};
                for (const Pt p : o.Points()) b.Add(Pt{p.x + n.x * o.offset, p.y + n.y * o.offset});
            }
    }
    return b;
}

}  // namespace vistra
