#include "platform/vistra/dimension_marks.h"

#include <cmath>

#include "platform/vistra/dimension_text.h"
#include "platform/vistra/text_box.h"
#include "platform/vistra/text_metrics.h"

namespace vistra {

DimensionMarks MeasureDimensionMarks(const Object2D& o, const ViewTransform& view, double fontScale) {
    DimensionMarks out;
    const Pt p1 = o.Points()[0], p2 = o.Points()[1];
    const DimensionLine line = MeasureDimension(o);
    const Pt pa = view.ToPixel(line.a), pb = view.ToPixel(line.b);
    const Pt q1 = view.ToPixel(p1), q2 = view.ToPixel(p2);
    // The extension lines run from the points to the line and on by the offset.
    const double reach = std::hypot(o.direction.x, o.direction.y);
    const double past = reach > 0.0 ? 1.0 + std::abs(o.offset) / reach : 1.0;
    const Pt e1 = view.ToPixel({p1.x + o.direction.x * past, p1.y + o.direction.y * past});
    const Pt e2 =
        view.ToPixel({line.b.x + o.direction.x * (past - 1.0), line.b.y + o.direction.y * (past - 1.0)});
    out.strokes = {{q1, e1}, {q2, e2}, {pa, pb}};
    // Oblique ticks at both ends.
    const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
    const double ux = len > 0.0 ? (pb.x - pa.x) / len : 1.0, uy = len > 0.0 ? (pb.y - pa.y) / len : 0.0;
    for (const Pt t : {pa, pb})
        out.strokes.push_back({Pt{t.x - 3.0 * (ux - uy), t.y - 3.0 * (uy + ux)},
                               Pt{t.x + 3.0 * (ux - uy), t.y + 3.0 * (uy + ux)}});
    // The value over the line, upright; past a tick where the line is shorter than it.
    out.textSize = TextPixelSize(o.text, view, fontScale);
    const DimensionTextPlace place =
        PlaceDimensionText(pa, pb, q1, o.side, MeasureText(o.text.text, out.textSize));
    out.textAt = place.at;
    out.textAngle = place.angle;
    out.textBox = place.corners;
    return out;
}

}  // namespace vistra
