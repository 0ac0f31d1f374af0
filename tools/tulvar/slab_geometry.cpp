/*
 * Turns the points, lines and loops of a slab input into a checked SlabGeometry, or returns the
 * first error found. One Validator serves one call: its run() copies the points and lines the
 * loops use, chains lines into closed loops, attaches points that lie on lines, then tests
 * spacing, crossings, orientation, line use and containment before it assigns interior lines and
 * points to plates. The order matters, because later stages read positions, loops and polygons
 * that earlier ones stored and rely on what those have ruled out. The distance and location
 * helpers compare against one tolerance, so nearly touching counts as touching.
 */
#include "tools/tulvar/slab_geometry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace kelf::tulvar {
namespace {

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
// Positive when b points to the left of a, negative to the right, 0 when they are parallel;
// orientation, area and crossing tests all build on this sign.
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// Projects p onto the line through a and b and clamps the foot to the segment, so beyond an end
// the distance is to that end. A segment of length 0 skips the division and gives the distance to
// a.
double pointSegmentDistance(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double len2 = dot(ab, ab);
    double t = len2 > 0.0 ? dot(p - a, ab) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const Vec q{a.x + t * ab.x, a.y + t * ab.y};
    return std::hypot(p.x - q.x, p.y - q.y);
}

int sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// 0 when the closed segments meet, otherwise their smallest distance.
double segmentDistance(Vec a, Vec b, Vec c, Vec d) {
    // Each pair of signs tells on which side of one segment the ends of the other lie. For
    // (0,0)-(4,0) and (2,-1)-(2,1) they are -1, 1 and 1, -1, so both products are negative and the
    // segments cross.
    const int o1 = sign(cross(b - a, c - a));
    const int o2 = sign(cross(b - a, d - a));
    const int o3 = sign(cross(d - c, a - c));
    const int o4 = sign(cross(d - c, b - c));
    // A true crossing needs its own test because the end points may be far away: in the example
    // above the smallest end point distance is 1. Touching or collinear segments give a product of
    // 0 and are left to the distances below, where an end on the other segment yields 0.
    if (o1 * o2 < 0 && o3 * o4 < 0) return 0.0;
    return std::min({pointSegmentDistance(a, c, d), pointSegmentDistance(b, c, d),
                     pointSegmentDistance(c, a, b), pointSegmentDistance(d, a, b)});
}

enum class Where { Outside, Border, Inside };

// A closed corner list, last corner joined to the first, with its bounding box for quick
// rejection.
struct Polygon {
    std::vector<Vec> v;
    Vec lo{}, hi{};
};

// Needs at least one corner, since the box starts from the first; loops from buildLoop have three
// or more.
Polygon makePolygon(const std::vector<Vec>& v) {
    Polygon p{v, v.front(), v.front()};
    for (Vec q : v) {
        p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y)};
        p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y)};
    }
    return p;
}

// Border is a band of the tolerance's width on either side of the outline and takes precedence
// over Inside and Outside. Other points are decided by counting the edges crossed by a ray towards
// larger x: an odd count means inside.
Where locate(Vec p, const Polygon& poly) {
    const double tol = kSamePointTolerance;
    // The box is widened by the tolerance, so a point just outside the outline can still be
    // reported as Border.
    if (p.x < poly.lo.x - tol || p.x > poly.hi.x + tol || p.y < poly.lo.y - tol || p.y > poly.hi.y + tol) {
        return Where::Outside;
    }
    bool inside = false;
    const std::size_t n = poly.v.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec a = poly.v[j], b = poly.v[i];
        if (pointSegmentDistance(p, a, b) < tol) return Where::Border;
        // Exactly one end has to lie above the ray, so a corner at the ray's height is not counted
        // twice where the outline passes through it. Horizontal edges never qualify, which also
        // keeps the divisor below from being 0.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < xCross) inside = !inside;
        }
    }
    return inside ? Where::Inside : Where::Outside;
}

// Half the sum of the cross products of successive corners: positive counter-clockwise, negative
// clockwise. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; an empty list gives 0
// because the loop does not run.
double signedArea(const std::vector<Vec>& v) {
    double s = 0.0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) s += cross(v[j], v[i]);
    return 0.5 * s;
}

std::string num(int n) {
    return std::to_string(n);
}

class Validator {
public:
    Validator(const GeoInput& in, SlabGeometry& out) : in_(in), out_(out) {}

    MeshError run();

private:
    // The point must already be in out_.points, otherwise at() throws; checkLineRefs and the
    // interior point stage put it there first.
    Vec pos(int point) const {
        const GeoPoint& p = out_.points.at(point);
        return {p.x, p.y};
    }
    MeshError checkLineRefs(const GeoLoop& loop);
    MeshError buildLoop(const GeoLoop& g, const char* kind, SlabLoop& out) const;
    std::vector<Vec> coords(const SlabLoop& loop) const {
        std::vector<Vec> v;
        for (int p : loop.vertices) v.push_back(pos(p));
        return v;
    }
    // Index of the plate whose material holds p strictly, or -1.
    int plateHolding(Vec p) const;
    bool inMaterial(std::size_t plate, Vec p) const;

    const GeoInput& in_;
    SlabGeometry& out_;
    // Lookup by number over the whole input, used or not. The pointers lead into in_, so the input
    // must stay unchanged while the validator runs.
    std::map<int, const GeoPoint*> allPoints_;
    std::map<int, const GeoLine*> allLines_;
    // Both polygon lists run parallel to out_.plates and stay empty until run() has passed the
    // line use check; inMaterial and plateHolding must not be called before that.
    std::vector<Polygon> outlinePoly_;            // per plate
    std::vector<std::vector<Polygon>> holePoly_;  // per plate
};

// Copies the lines of a loop and their end points to the result, which is what makes them used.
// Later stages look lines up with at() and depend on this having succeeded for every loop.
MeshError Validator::checkLineRefs(const GeoLoop& loop) {
    for (int number : loop.lines) {
        auto it = allLines_.find(number);
        if (it == allLines_.end()) return {err::kWrongEdgeIndex, "Linie " + num(number) + " nicht definiert"};
        if (number >= kEdgeCodeBase) {
            return {err::kWrongEdgeIndex, "Liniennummer " + num(number) + " ueber " + num(kEdgeCodeBase - 1)};
        }
        const GeoLine& line = *it->second;
        for (int p : {line.startPoint, line.endPoint}) {
            auto pt = allPoints_.find(p);
            if (pt == allPoints_.end()) {
                return {err::kEdgeWithNode,
                        "Linie " + num(number) + ", Punkt " + num(p) + " nicht definiert"};
            }
            out_.points[p] = *pt->second;
        }
        if (line.startPoint == line.endPoint) return {err::kSameNodeBothEnds, "Linie " + num(number)};
        out_.lines[number] = line;
    }
    return {};
}

MeshError Validator::buildLoop(const GeoLoop& g, const char* kind, SlabLoop& out) const {
    const std::string name = std::string(kind) + " " + num(g.number);
    if (g.lines.size() < 3) return {err::kFewerThanThree, name};
    std::set<int> seen;
    for (int l : g.lines) {
        if (!seen.insert(l).second) return {err::kEdgeTwiceInRegion, name + ", Linie " + num(l)};
    }
    out = SlabLoop{g.number, g.lines, {}, {}};
    const GeoLine& first = out_.lines.at(g.lines[0]);
    const GeoLine& second = out_.lines.at(g.lines[1]);
    auto touches = [&](int p) { return p == second.startPoint || p == second.endPoint; };
    int start = 0, current = 0;
    // The first line has no predecessor to fix its direction, so the second decides: the end that
    // both share becomes the current point and the other end the start.
    if (touches(first.endPoint)) {
        start = first.startPoint;
        current = first.endPoint;
        out.reversed.push_back(false);
    } else if (touches(first.startPoint)) {
        start = first.endPoint;
        current = first.startPoint;
        out.reversed.push_back(true);
    } else {
        return {err::kRegionNotClosed, name + ", Linien " + num(first.number) + " und " + num(second.number)};
    }
    out.vertices.push_back(start);
    std::set<int> visited{start};
    for (std::size_t k = 1; k < g.lines.size(); ++k) {
        const GeoLine& line = out_.lines.at(g.lines[k]);
        int next = 0;
        if (line.startPoint == current) {
            next = line.endPoint;
            out.reversed.push_back(false);
        } else if (line.endPoint == current) {
            next = line.startPoint;
            out.reversed.push_back(true);
        } else {
            return {err::kRegionNotClosed, name + ", Linie " + num(line.number)};
        }
        // A point reached a second time, the start included, means that the chain closes early or
        // touches itself, so it is not a simple loop. The final return to the start is not
        // inserted here; it is checked after the loop.
        if (!visited.insert(current).second) return {err::kRegionNotClosed, name + ", Punkt " + num(current)};
        out.vertices.push_back(current);
        current = next;
    }
    if (current != start) return {err::kRegionNotClosed, name};
    return {};
}

// Strict on both sides: a point within the tolerance of the outline or of a hole's edge is not in
// the material.
bool Validator::inMaterial(std::size_t plate, Vec p) const {
    if (locate(p, outlinePoly_[plate]) != Where::Inside) return false;
    for (const Polygon& hole : holePoly_[plate]) {
        if (locate(p, hole) != Where::Outside) return false;
    }
    return true;
}

// Returns the first match in plate order. Once the overlap check has passed, at most one plate can
// match.
int Validator::plateHolding(Vec p) const {
    for (std::size_t i = 0; i < out_.plates.size(); ++i) {
        if (inMaterial(i, p)) return static_cast<int>(i);
    }
    return -1;
}

MeshError Validator::run() {
    // Starts from an empty result, but after an error the result keeps whatever was filled in
    // until then, so callers must look at the error first.
    out_ = SlabGeometry{};
    for (const GeoPoint& p : in_.points) {
        // When a number occurs twice, the later entry replaces the earlier one in the lookup.
        allPoints_[p.number] = &p;
        out_.highestPointNumber = std::max(out_.highestPointNumber, p.number);
    }
    for (const GeoLine& l : in_.lines) allLines_[l.number] = &l;
    if (in_.plates.empty()) return {err::kNoRegion, "keine Platte in der Geometrie"};

    // References and single lines.
    for (const auto* list : {&in_.plates, &in_.holes, &in_.interiorLines}) {
        // All references are resolved before any loop is built, because buildLoop reads the copied
        // lines.
        for (const GeoLoop& loop : *list) {
            if (MeshError e = checkLineRefs(loop); e.failed()) return e;
        }
    }
    std::map<int, std::size_t> plateIndex;
    for (const GeoLoop& g : in_.plates) {
        SlabPlate plate;
        if (MeshError e = buildLoop(g, "Platte", plate.outline); e.failed()) return e;
        plateIndex[g.number] = out_.plates.size();
        out_.plates.push_back(std::move(plate));
    }
    std::set<int> holeNumbers;
    for (const GeoLoop& g : in_.holes) {
        auto it = plateIndex.find(g.region);
        if (it == plateIndex.end()) {
            return {err::kWrongRegionIndex, "Loch " + num(g.number) + " in Platte " + num(g.region)};
        }
        SlabLoop loop;
        if (MeshError e = buildLoop(g, "Loch", loop); e.failed()) return e;
        out_.plates[it->second].holes.push_back(std::move(loop));
        holeNumbers.insert(g.number);
    }
    // Only asks whether the region exists. Which plate receives the line or point is decided by
    // position at the end of run().
    auto regionKnown = [&](int r) { return plateIndex.count(r) > 0 || holeNumbers.count(r) > 0; };
    for (const GeoLoop& g : in_.interiorLines) {
        if (g.lines.empty()) return {err::kInputFile, "Innenlinie " + num(g.number) + " ohne Linie"};
        if (!regionKnown(g.region)) {
            return {err::kWrongRegionIndex, "Innenlinie " + num(g.number) + " in Region " + num(g.region)};
        }
    }
    for (const GeoInteriorPoint& ip : in_.interiorPoints) {
        auto pt = allPoints_.find(ip.point);
        if (pt == allPoints_.end())
            return {err::kInputFile, "Innenpunkt " + num(ip.point) + " nicht definiert"};
        if (!regionKnown(ip.region)) {
            return {err::kWrongRegionIndex, "Punkt " + num(ip.point) + " in Region " + num(ip.region)};
        }
        out_.points[ip.point] = *pt->second;
    }

    // Points on a line between its end points: a column or a load on the line between two fields or
    // on an edge. The calculation lists such a point as an interior point where the line lies inside
    // a plate, and gives it only as a node where the line is a boundary (it is on no plate's
    // interior there); either way the point splits the line and becomes a node of it, so that what
    // stands on it finds its node. A point given only as a node that lies on a line's end point, or
    // on a point taken already, stays unused as before.
    std::set<int> onLines;
    {
        std::set<int> ends, listed;
        for (const auto& [n, l] : out_.lines) {
            ends.insert(l.startPoint);
            ends.insert(l.endPoint);
        }
        for (const GeoInteriorPoint& ip : in_.interiorPoints) listed.insert(ip.point);
        const auto near = [](Vec a, Vec b) {
            return std::abs(a.x - b.x) < kSamePointTolerance && std::abs(a.y - b.y) < kSamePointTolerance;
        };
        for (const GeoPoint& p : in_.points) {
            if (ends.count(p.number) || onLines.count(p.number)) continue;
            const Vec q{p.x, p.y};
            // Listed interior points are already among the used points and would find themselves
            // in the search below, so only unlisted ones are compared. Since accepted points join
            // the used ones, a second unlisted point at the same place is passed over.
            const bool frei = !listed.count(p.number);
            if (frei && std::any_of(out_.points.begin(), out_.points.end(), [&](const auto& u) {
                    return near(q, {u.second.x, u.second.y});
                }))
                continue;
            for (const auto& [n, l] : out_.lines) {
                const Vec a = pos(l.startPoint), b = pos(l.endPoint);
                if (pointSegmentDistance(q, a, b) >= kSamePointTolerance) continue;
                // Concerns a listed point at the end of a line: it is not made a split, and the
                // check for distinct positions then reports it with kNodeExists.
                if (near(q, a) || near(q, b)) break;  // one place with a used point: not a split
                out_.pointsOnLines[n].push_back(p.number);
                out_.points[p.number] = p;
                onLines.insert(p.number);
                // A point splits one line at most, the first by number that it lies on.
                break;
            }
        }
    }

    // Distinct positions of the used points.
    {
        std::vector<const GeoPoint*> sorted;
        for (const auto& [n, p] : out_.points) sorted.push_back(&p);
        // Sorting by x lets the inner loop stop at the first point that is a tolerance or more
        // further right. With x at 0, 0.00005 and 2, the first point is compared with the second
        // only.
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            for (std::size_t j = i + 1;
                 j < sorted.size() && sorted[j]->x - sorted[i]->x < kSamePointTolerance; ++j) {
                if (std::abs(sorted[j]->y - sorted[i]->y) < kSamePointTolerance) {
                    return {err::kNodeExists,
                            "Punkte " + num(std::min(sorted[i]->number, sorted[j]->number)) + " und " +
                                num(std::max(sorted[i]->number, sorted[j]->number)) + " liegen aufeinander"};
                }
            }
        }
    }

    // Lines meet only at shared end points.
    {
        struct Seg {
            const GeoLine* line;
            Vec a, b, lo, hi;
        };
        std::vector<Seg> segs;
        for (const auto& [n, l] : out_.lines) {
            Seg s{&l, pos(l.startPoint), pos(l.endPoint), {}, {}};
            s.lo = {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y)};
            s.hi = {std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)};
            segs.push_back(s);
        }
        // Sorted by left end, so the inner loop can stop at the first segment that starts right of
        // s; the boxes in y then discard most of what could not meet anyway.
        std::sort(segs.begin(), segs.end(), [](const Seg& s, const Seg& t) { return s.lo.x < t.lo.x; });
        const double tol = kSamePointTolerance;
        for (std::size_t i = 0; i < segs.size(); ++i) {
            const Seg& s = segs[i];
            for (std::size_t j = i + 1; j < segs.size() && segs[j].lo.x <= s.hi.x + tol; ++j) {
                const Seg& t = segs[j];
                if (t.lo.y > s.hi.y + tol || t.hi.y < s.lo.y - tol) continue;
                const int ls[2] = {s.line->startPoint, s.line->endPoint};
                const int lt[2] = {t.line->startPoint, t.line->endPoint};
                // Counts common end points by number, not by position; distinct numbers at one
                // place were refused above.
                int shared = 0;
                for (int p : ls) shared += (p == lt[0] || p == lt[1]);
                bool bad = false;
                if (shared == 0) {
                    bad = segmentDistance(s.a, s.b, t.a, t.b) < tol;
                } else if (shared == 1) {
                    // Straight lines from one point meet again only when they overlap.
                    const int sp = (ls[0] == lt[0] || ls[0] == lt[1]) ? ls[1] : ls[0];
                    const int tp = (lt[0] == ls[0] || lt[0] == ls[1]) ? lt[1] : lt[0];
                    bad = pointSegmentDistance(pos(sp), t.a, t.b) < tol ||
                          pointSegmentDistance(pos(tp), s.a, s.b) < tol;
                } else {
                    // Two straight lines between the same two points coincide.
                    bad = true;
                }
                if (bad) {
                    const int a = std::min(s.line->number, t.line->number);
                    const int b = std::max(s.line->number, t.line->number);
                    return {err::kEdgesCross, "Linien " + num(a) + " und " + num(b)};
                }
            }
        }
        for (const GeoInteriorPoint& ip : in_.interiorPoints) {
            if (onLines.count(ip.point)) continue;  // a node of its line
            const Vec p = pos(ip.point);
            for (const Seg& s : segs) {
                if (ip.point == s.line->startPoint || ip.point == s.line->endPoint) continue;
                if (pointSegmentDistance(p, s.a, s.b) < tol) {
                    return {err::kNodeOnEdge, "Punkt " + num(ip.point) + " auf Linie " + num(s.line->number)};
                }
            }
        }
    }

    // Orientation: plates counter-clockwise, holes clockwise.
    for (const SlabPlate& plate : out_.plates) {
        // Written as a negation so that an area of 0 or NaN is refused too; the hole test below
        // does the same.
        if (!(signedArea(coords(plate.outline)) > 0.0)) {
            return {err::kNotCounterClockwise, "Platte " + num(plate.outline.number)};
        }
        for (const SlabLoop& hole : plate.holes) {
            if (!(signedArea(coords(hole)) < 0.0)) {
                return {err::kNotCounterClockwise, "Loch " + num(hole.number) + " nicht im Uhrzeigersinn"};
            }
        }
    }

    // Each line bounds at most two regions, from opposite sides, and never two holes.
    {
        // One side of a line taken by a region. Region 0 marks an interior line.
        struct Use {
            int region;
            bool hole;
            bool reversed;
        };
        std::map<int, std::vector<Use>> uses;
        for (const SlabPlate& plate : out_.plates) {
            for (std::size_t i = 0; i < plate.outline.lines.size(); ++i) {
                uses[plate.outline.lines[i]].push_back(
                    {plate.outline.number, false, plate.outline.reversed[i]});
            }
            for (const SlabLoop& hole : plate.holes) {
                for (std::size_t i = 0; i < hole.lines.size(); ++i) {
                    uses[hole.lines[i]].push_back({hole.number, true, hole.reversed[i]});
                }
            }
        }
        for (const GeoLoop& g : in_.interiorLines) {
            for (int l : g.lines) {
                // Outlines and holes are recorded first, so a hit means a boundary line. The
                // entries made below also let this catch an interior line that is listed twice.
                if (uses.count(l))
                    return {err::kEdgeInRegionWrong, "Innenlinie " + num(l) + " ist Randlinie"};
                uses[l].push_back({0, false, false});
                uses[l].push_back({0, false, false});  // an interior line takes both sides
            }
        }
        for (const auto& [line, u] : uses) {
            if (u.size() > 2) return {err::kEdgeInManyRegions, "Linie " + num(line)};
            if (u.size() == 2 && u[0].region != 0) {
                if (u[0].hole && u[1].hole) {
                    return {err::kEdgeInRegionWrong, "Linie " + num(line) + " trennt Loecher " +
                                                         num(u[0].region) + " und " + num(u[1].region)};
                }
                // Relies on the orientation check. With the material on the left of every walk,
                // two neighbours run along their common line in opposite directions; the same
                // direction puts both on one side. A hole and the plate that fills it also run
                // opposite, one clockwise and one counter-clockwise.
                if (u[0].reversed == u[1].reversed) {
                    return {err::kEdgeInRegionWrong, "Regionen " + num(u[0].region) + " und " +
                                                         num(u[1].region) + " ueberlappen an Linie " +
                                                         num(line)};
                }
            }
        }
    }

    for (const SlabPlate& plate : out_.plates) {
        outlinePoly_.push_back(makePolygon(coords(plate.outline)));
        holePoly_.emplace_back();
        for (const SlabLoop& hole : plate.holes) holePoly_.back().push_back(makePolygon(coords(hole)));
    }
    // Vertices and line midpoints of a loop: enough to decide containment of
    // loops whose lines neither cross nor touch.
    auto probes = [&](const SlabLoop& loop) {
        std::vector<std::pair<Vec, bool>> pts;  // (position, is a vertex)
        const auto v = coords(loop);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Vec a = v[i], b = v[(i + 1) % v.size()];
            pts.push_back({a, true});
            pts.push_back({{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)}, false});
        }
        return pts;
    };

    // Holes inside their plate and apart from each other.
    for (std::size_t i = 0; i < out_.plates.size(); ++i) {
        const SlabPlate& plate = out_.plates[i];
        for (std::size_t h = 0; h < plate.holes.size(); ++h) {
            for (const auto& [p, vertex] : probes(plate.holes[h])) {
                const Where w = locate(p, outlinePoly_[i]);
                // A corner of the hole may touch the outline, but the middle of a line must be
                // strictly inside; otherwise the line would run along or outside the outline.
                if (w == Where::Outside || (!vertex && w != Where::Inside)) {
                    return {err::kEdgeInRegionWrong, "Loch " + num(plate.holes[h].number) +
                                                         " liegt nicht in Platte " +
                                                         num(plate.outline.number)};
                }
                for (std::size_t k = 0; k < plate.holes.size(); ++k) {
                    // Border is accepted here, so two holes may meet at a corner.
                    if (k != h && locate(p, holePoly_[i][k]) == Where::Inside) {
                        return {err::kEdgeInRegionWrong, "Loecher " + num(plate.holes[h].number) + " und " +
                                                             num(plate.holes[k].number) + " ueberlappen"};
                    }
                }
            }
        }
    }

    // Plates do not overlap.
    for (std::size_t i = 0; i < out_.plates.size(); ++i) {
        // Both orders of a pair are needed. When a small plate lies within a large one, only the
        // small one's probes fall into the other's material; the large outline has none in the
        // small plate.
        for (std::size_t j = 0; j < out_.plates.size(); ++j) {
            if (i == j) continue;
            const Polygon& a = outlinePoly_[i];
            const Polygon& b = outlinePoly_[j];
            if (b.lo.x > a.hi.x || b.hi.x < a.lo.x || b.lo.y > a.hi.y || b.hi.y < a.lo.y) continue;
            for (const auto& [p, vertex] : probes(out_.plates[j].outline)) {
                // Tests the material and not just the outline, so a plate that fills a hole of
                // plate i passes: its probes are in the hole or on its border.
                if (inMaterial(i, p)) {
                    const int n1 = std::min(out_.plates[i].outline.number, out_.plates[j].outline.number);
                    const int n2 = std::max(out_.plates[i].outline.number, out_.plates[j].outline.number);
                    return {err::kEdgeInRegionWrong,
                            "Platten " + num(n1) + " und " + num(n2) + " ueberlappen"};
                }
            }
        }
    }

    // Interior lines and points go to the plate whose material holds them; a
    // region named by the calculation may be a hole or the plate around a hole
    // that another plate fills.
    for (const GeoLoop& g : in_.interiorLines) {
        for (int l : g.lines) {
            const GeoLine& line = out_.lines.at(l);
            const Vec a = pos(line.startPoint), b = pos(line.endPoint);
            const Vec mid{0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
            // The midpoint selects the plate and both ends must lie strictly in the same material,
            // so an interior line that ends on an outline or a hole's edge is refused. The test
            // for -1 comes first because the plate is used as an index.
            const int plate = plateHolding(mid);
            if (plate < 0 || !inMaterial(plate, a) || !inMaterial(plate, b)) {
                return {
                    err::kEdgeNotInRegion,
                    "Linie " + num(l) + " liegt nicht im Innern einer Platte (Region " + num(g.region) + ")"};
            }
            out_.plates[plate].interiorLines.push_back(l);
        }
    }
    std::set<int> linePoints;
    for (const auto& [n, l] : out_.lines) {
        linePoints.insert(l.startPoint);
        linePoints.insert(l.endPoint);
    }
    linePoints.insert(onLines.begin(), onLines.end());
    for (const GeoInteriorPoint& ip : in_.interiorPoints) {
        // Ends of lines and points that split a line become nodes through their lines. They are
        // skipped even on a boundary, where plateHolding would return -1.
        if (linePoints.count(ip.point)) continue;  // already a node of the mesh
        const int plate = plateHolding(pos(ip.point));
        if (plate < 0) {
            return {err::kUserInput, "Punkt " + num(ip.point) +
                                         " liegt nicht im Innern einer Platte (Region " + num(ip.region) +
                                         ")"};
        }
        auto& list = out_.plates[plate].interiorPoints;
        if (std::find(list.begin(), list.end(), ip.point) == list.end()) list.push_back(ip.point);
        // Makes a second listing of the same point pass without effect.
        linePoints.insert(ip.point);
    }

    out_.shortestLine = 0.0;
    // The minimum cannot start from 0, which would always win, so the first length is taken as it
    // is. Lengths run between the end points of a line; points that split it do not shorten them.
    bool firstLine = true;
    for (const auto& [n, l] : out_.lines) {
        const Vec d = pos(l.endPoint) - pos(l.startPoint);
        const double len = std::hypot(d.x, d.y);
        out_.shortestLine = firstLine ? len : std::min(out_.shortestLine, len);
        firstLine = false;
    }
    out_.area = 0.0;
    for (const SlabPlate& plate : out_.plates) {
        out_.area += signedArea(coords(plate.outline));
        // Holes run clockwise and have negative areas, so adding them subtracts: a 10 by 10 plate
        // with a 2 by 2 hole gives 100 - 4 = 96. A plate that fills the hole adds its own area
        // again.
        for (const SlabLoop& hole : plate.holes) out_.area += signedArea(coords(hole));
    }
    return {};
}

}  // namespace

// Writes to out from the start, so out must not be shared with other users during the call, and
// its content is complete only when the returned error has not failed.
MeshError validateGeometry(const GeoInput& input, SlabGeometry& out) {
    return Validator(input, out).run();
}

}  // namespace kelf::tulvar
