/*
 * Computes the boxes of scene objects and the lines of dimensions in drawing units. Bounds picks
 * the data that span an object by its kind, and takes a dimension's line from MeasureDimension.
 */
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
            // An arc's radius comes from its start point, not from o.radius, and the box holds the
            // full circle however short the arc is.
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
                // The line and the ends of the extension lines past it, where its text stands.
                const DimensionLine l = MeasureDimension(o);
                const double len = std::hypot(o.direction.x, o.direction.y);
                // The offset as a multiple of direction: offset 2 with direction (0, 10) gives
                // 0.2, which moves each end 2 units on.
                const double past = len > 0.0 ? std::abs(o.offset) / len : 0.0;
                for (const Pt p : {l.a, l.b})
                    b.Add(Pt{p.x + o.direction.x * past, p.y + o.direction.y * past});
                b.Add(l.a);
                b.Add(l.b);
            }
    }
    return b;
}

DimensionLine MeasureDimension(Pt p1, Pt p2, Pt direction) {
    const double len = std::hypot(direction.x, direction.y);
    if (!(len > 0.0)) return {p1, p2, std::hypot(p2.x - p1.x, p2.y - p1.y)};
    // Unit vector of the dimension line: square to the extension lines.
    const Pt m{-direction.y / len, direction.x / len};
    // The signed part of p1 to p2 along m: (0, 0) to (3, 4) with direction (0, 5) gives m (-1, 0)
    // and along -3, so the line runs from (0, 5) to (3, 5) and measures 3.
    const double along = (p2.x - p1.x) * m.x + (p2.y - p1.y) * m.y;
    const Pt a{p1.x + direction.x, p1.y + direction.y};
    return {a, {a.x + m.x * along, a.y + m.y * along}, std::abs(along)};
}

DimensionLine MeasureDimension(const Object2D& o) {
    return MeasureDimension(o.Points()[0], o.Points()[1], o.direction);
}

}  // namespace vistra
