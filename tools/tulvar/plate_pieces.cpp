/*
 * Cuts a plate into strips across its longer side and joins the meshes of the strips into one.
 * cutPlate has a Cutter place the cuts at equal shares of the area, shift them to where the plate
 * allows a cut, and build one SlabGeometry per strip; joinPieces later needs the same PlatePieces.
 * Both sides rely on the numbering: points from firstNewPoint on are shared between strips, and
 * lineOrigin leads each new line back to its input line, or to 0 for a cut. An empty PlatePieces
 * means that the plate is not cut.
 */
#include "tools/tulvar/plate_pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelf::tulvar {
namespace {

// A cut crossing an outline line flatter than this (the sine of its angle to
// the line) would leave a sharp corner in one strip.
constexpr double kSteepCrossing = 0.8;
// New lines are numbered from here: far above every input line number.
constexpr int kFirstNewLine = 1'000'000;

// A cut is the line u = c, and v runs along it. With alongY false, u is x and the cuts are
// vertical.
struct Axis {
    bool alongY = false;
    double u(const GeoPoint& p) const { return alongY ? p.y : p.x; }
    double v(const GeoPoint& p) const { return alongY ? p.x : p.y; }
};

std::vector<GeoPoint> loopPoints(const SlabGeometry& g, const SlabLoop& loop) {
    std::vector<GeoPoint> v;
    for (int p : loop.vertices) v.push_back(g.points.at(p));
    return v;
}

// Shoelace sum: positive for a counter-clockwise loop, negative for a clockwise one.
double signedArea(const std::vector<GeoPoint>& v) {
    double s = 0.0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) s += v[j].x * v[i].y - v[i].x * v[j].y;
    return 0.5 * s;
}

// Signed area of the part of a polygon with u <= c (clipping by a half-plane
// keeps the area right also for a polygon that is not convex).
double areaBelow(const std::vector<GeoPoint>& poly, const Axis& axis, double c) {
    // For the square (0,0), (2,0), (2,2), (0,2) with u = x and c = 1 this collects (0,0), (1,0),
    // (1,2), (0,2): area 2 of 4.
    std::vector<GeoPoint> clipped;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const GeoPoint& a = poly[i];
        const GeoPoint& b = poly[(i + 1) % poly.size()];
        const bool aIn = axis.u(a) <= c, bIn = axis.u(b) <= c;
        if (aIn) clipped.push_back(a);
        // The ends lie on different sides of c here, so their u values differ and the divisor is
        // not zero.
        if (aIn != bIn) {
            const double t = (c - axis.u(a)) / (axis.u(b) - axis.u(a));
            clipped.push_back({0, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return clipped.size() < 3 ? 0.0 : signedArea(clipped);
}

class Cutter {
public:
    Cutter(const SlabGeometry& g, double size) : g_(g), size_(size) {}

    PlatePieces run(int pieceCount);

private:
    // Hole areas are added with their sign, so they reduce the sum only if the hole loops run
    // clockwise, against the outline.
    double materialBelow(double c) const {
        double a = areaBelow(loopPoints(g_, plate().outline), axis_, c);
        for (const SlabLoop& hole : plate().holes) a += areaBelow(loopPoints(g_, hole), axis_, c);
        return a;
    }
    // Needs at least one plate; run returns before the first use unless there is exactly one.
    const SlabPlate& plate() const { return g_.plates.front(); }
    bool fits(double c) const;
    bool buildPieces(PlatePieces& out);

    // Held by reference: the geometry must outlive the Cutter.
    const SlabGeometry& g_;
    double size_;
    Axis axis_;
    double lo_ = 0.0, hi_ = 0.0;  // extent of the outline along the axis
    // Ascending, since run measures each new cut upwards from the previous one; the upper_bound
    // calls in buildPieces need this order.
    std::vector<double> cuts_;
};

// Decides whether a cut at c is allowed. buildPieces relies on the answer: it assigns a hole or an
// interior line to a strip by one of its points and expects two outline crossings per cut.
bool Cutter::fits(double c) const {
    const double clearance = kCutClearance * size_;
    for (const auto& [n, p] : g_.points) {
        // Covers every point of the geometry, so a cut also stays away from outline corners, where
        // it would leave a very short piece of line.
        if (std::abs(axis_.u(p) - c) < clearance) return false;
    }
    auto side = [&](int point) { return axis_.u(g_.points.at(point)) < c; };
    for (const SlabLoop& hole : plate().holes) {
        for (int p : hole.vertices) {
            // A vertex on the other side than the first one means that the cut runs through the
            // hole.
            if (side(p) != side(hole.vertices.front())) return false;
        }
    }
    for (int l : plate().interiorLines) {
        if (side(g_.lines.at(l).startPoint) != side(g_.lines.at(l).endPoint)) return false;
    }
    const auto& v = plate().outline.vertices;
    int crossings = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const GeoPoint& a = g_.points.at(v[i]);
        const GeoPoint& b = g_.points.at(v[(i + 1) % v.size()]);
        if (side(v[i]) == side(v[(i + 1) % v.size()])) continue;
        const double du = axis_.u(b) - axis_.u(a);
        // |du| / length is the sine of the angle between line and cut, so 0.8 asks for about 53
        // degrees or more. A line of length 5 with du = 3 gives 0.6 and rules the cut out.
        if (std::abs(du) < kSteepCrossing * std::hypot(b.x - a.x, b.y - a.y)) return false;
        ++crossings;
    }
    // A concave outline can be crossed four times or more. The walk in buildPieces knows just one
    // other end for each crossing and could not follow that.
    return crossings == 2;
}

// Looks for up to pieceCount - 1 cuts. A cut without an allowed position is left out, so there may
// be fewer strips than asked for; if no cut is found or buildPieces fails, the result is empty.
PlatePieces Cutter::run(int pieceCount) {
    if (g_.plates.size() != 1 || pieceCount < 2 || !(size_ > 0.0)) return {};
    double xlo = INFINITY, xhi = -INFINITY, ylo = INFINITY, yhi = -INFINITY;
    for (int p : plate().outline.vertices) {
        const GeoPoint& q = g_.points.at(p);
        xlo = std::min(xlo, q.x);
        xhi = std::max(xhi, q.x);
        ylo = std::min(ylo, q.y);
        yhi = std::max(yhi, q.y);
    }
    // Cutting across the longer extent keeps the cuts short, and so the number of points that
    // strips must share. Equal extents are cut along x.
    axis_.alongY = yhi - ylo > xhi - xlo;
    lo_ = axis_.alongY ? ylo : xlo;
    hi_ = axis_.alongY ? yhi : xhi;
    // Narrow strips would be made mostly of the elements that fit the fixed
    // division of their cuts.
    pieceCount = std::min(pieceCount, static_cast<int>((hi_ - lo_) / (kMinStripWidth * size_)));
    if (pieceCount < 2) return {};
    const double total = materialBelow(hi_);
    const double clearance = kCutClearance * size_;
    const double reach = 0.5 * (hi_ - lo_) / pieceCount;  // how far a cut may move from its share
    double previous = lo_;
    for (int k = 1; k < pieceCount; ++k) {
        // Equal shares of the area by bisection.
        double a = lo_, b = hi_;
        // Bisection needs the area below m to grow with m. Sixty halvings shrink the interval to
        // about the precision of a double; for k = 1 of 4 it closes in on the place with a quarter
        // of the area below it.
        for (int it = 0; it < 60; ++it) {
            const double m = 0.5 * (a + b);
            (materialBelow(m) < total * k / pieceCount ? a : b) = m;
        }
        const double target = 0.5 * (a + b);
        const double step = 0.25 * size_;
        // Tries places outwards from the target, the upper one first: target 10 and size 0.4 give
        // 10, 10.1, 9.9, 10.2 and so on, as far as reach.
        for (int s = 0; s * step <= reach; ++s) {
            bool found = false;
            for (double c : {target + s * step, target - s * step}) {
                // Measuring from the previous cut and from the far end leaves every strip at least
                // two clearances wide; the first cut is measured from lo_.
                if (c - previous >= 2.0 * clearance && hi_ - c >= 2.0 * clearance && fits(c)) {
                    cuts_.push_back(c);
                    previous = c;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    }
    PlatePieces out;
    if (cuts_.empty() || !buildPieces(out)) return {};
    return out;
}

// Creates all new points and lines first, then walks the outline strip by strip. It returns false
// as soon as the walk does not work out, and run then drops all cuts.
bool Cutter::buildPieces(PlatePieces& out) {
    out.alongY = axis_.alongY;
    out.cuts = cuts_;
    // Starts above both the recorded highest number and every number present, so a new point never
    // takes the number of an input point and joinPieces can tell it by a comparison with
    // firstNewPoint.
    int nextPoint = g_.highestPointNumber;
    for (const auto& [n, p] : g_.points) nextPoint = std::max(nextPoint, n);
    out.firstNewPoint = ++nextPoint;
    int nextLine = kFirstNewLine;
    std::map<int, GeoPoint> newPoints;
    std::map<int, GeoLine> newLines;
    auto addPoint = [&](double x, double y) {
        newPoints[nextPoint] = {nextPoint, x, y};
        return nextPoint++;
    };
    // origin is the input line that the new one is a part of, or 0 for a segment of a cut.
    auto addLine = [&](int a, int b, int origin) {
        newLines[nextLine] = {nextLine, a, b};
        out.lineOrigin[nextLine] = origin;
        if (origin == 0) out.cutLines.insert(nextLine);
        return nextLine++;
    };
    auto point = [&](int n) -> const GeoPoint& {
        auto it = newPoints.find(n);
        return it != newPoints.end() ? it->second : g_.points.at(n);
    };

    // Stations around the outline: its vertices and, on each line, the
    // crossings of the cuts in walking order.
    struct Station {
        int point = 0;
        int cut = -1;  // cut crossed here, or -1 at a vertex
    };
    const SlabLoop& outline = plate().outline;
    const std::size_t m = outline.vertices.size();
    std::vector<Station> stations;
    std::vector<int> edgeOfStation;  // outline line index the station starts on
    // For each cut, the indices of the stations where it meets the outline.
    std::vector<std::vector<std::size_t>> crossingsOfCut(cuts_.size());
    for (std::size_t k = 0; k < m; ++k) {
        const GeoPoint& a = g_.points.at(outline.vertices[k]);
        const GeoPoint& b = g_.points.at(outline.vertices[(k + 1) % m]);
        stations.push_back({outline.vertices[k], -1});
        edgeOfStation.push_back(static_cast<int>(k));
        std::vector<std::pair<double, int>> along;
        for (std::size_t i = 0; i < cuts_.size(); ++i) {
            const double ua = axis_.u(a) - cuts_[i], ub = axis_.u(b) - cuts_[i];
            // With cuts at 3 and 6, a line from u = 10 to u = 0 gives t = 0.7 and t = 0.4; sorting
            // by t puts cut 6 first, as the walk meets it.
            if ((ua < 0.0) != (ub < 0.0)) along.push_back({ua / (ua - ub), static_cast<int>(i)});
        }
        std::sort(along.begin(), along.end());
        for (const auto& [t, i] : along) {
            crossingsOfCut[i].push_back(stations.size());
            stations.push_back({addPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)), i});
            edgeOfStation.push_back(static_cast<int>(k));
        }
    }
    const std::size_t n = stations.size();

    // Each cut divided into segments of about twice the element size, from
    // its crossing lower along the other axis to the upper one.
    std::vector<std::vector<int>> cutPoints(cuts_.size()), cutSegments(cuts_.size());
    std::vector<std::size_t> lowerStation(cuts_.size());
    for (std::size_t i = 0; i < cuts_.size(); ++i) {
        if (crossingsOfCut[i].size() != 2) return false;
        std::size_t s0 = crossingsOfCut[i][0], s1 = crossingsOfCut[i][1];
        // A fixed direction for the cut lets the walk tell from lowerStation whether it follows
        // the segments forwards or backwards.
        if (axis_.v(point(stations[s0].point)) > axis_.v(point(stations[s1].point))) std::swap(s0, s1);
        lowerStation[i] = s0;
        const GeoPoint p = point(stations[s0].point), q = point(stations[s1].point);
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // The strips on both sides get these same points, which is what joins their meshes. Length
        // 10 at size 0.6 gives 8.33, hence 8 segments of 1.25; a short cut still gets one.
        const int segments = std::max(1, static_cast<int>(std::lround(length / (2.0 * size_))));
        cutPoints[i].push_back(stations[s0].point);
        for (int s = 1; s < segments; ++s) {
            const double t = static_cast<double>(s) / segments;
            cutPoints[i].push_back(addPoint(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)));
        }
        cutPoints[i].push_back(stations[s1].point);
        for (std::size_t s = 1; s < cutPoints[i].size(); ++s)
            cutSegments[i].push_back(addLine(cutPoints[i][s - 1], cutPoints[i][s], 0));
    }

    // The outline between stations: whole input lines or parts of them (new lines).
    struct Stretch {
        int line = 0;
        bool reversed = false;
        int piece = 0;
    };
    std::vector<Stretch> stretches(n);
    for (std::size_t s = 0; s < n; ++s) {
        const Station& from = stations[s];
        const Station& to = stations[(s + 1) % n];
        const int k = edgeOfStation[s];
        if (from.cut < 0 && to.cut < 0) {
            // Between two vertices no cut was met, so the input line keeps its number and
            // direction.
            stretches[s] = {outline.lines[k], outline.reversed[k], 0};
        } else {
            // The new line is laid in walking direction, hence never reversed.
            stretches[s] = {addLine(from.point, to.point, outline.lines[k]), false, 0};
        }
        // The middle decides, since an end may lie on a cut. With cuts at 3 and 6, a middle of 4.5
        // has one cut below it and belongs to strip 1.
        const double mid = 0.5 * (axis_.u(point(from.point)) + axis_.u(point(to.point)));
        stretches[s].piece =
            static_cast<int>(std::upper_bound(cuts_.begin(), cuts_.end(), mid) - cuts_.begin());
    }

    // Each strip's outline: along the plate's outline, across a cut where
    // the walk meets one, on along the outline from the cut's other end.
    const int pieceCount = static_cast<int>(cuts_.size()) + 1;
    // Kept across all strips, because a stretch may belong to one strip only.
    std::vector<bool> walked(n, false);
    out.pieces.assign(pieceCount, SlabGeometry{});
    for (int j = 0; j < pieceCount; ++j) {
        SlabGeometry& piece = out.pieces[j];
        std::size_t start = n;
        for (std::size_t s = 0; s < n && start == n; ++s) {
            if (stretches[s].piece == j) start = s;
        }
        if (start == n) return false;
        SlabPlate plate{};
        plate.outline.number = this->plate().outline.number;
        std::size_t s = start;
        for (std::size_t guard = 0; guard <= 2 * n + 4 * cutPoints.size() * n; ++guard) {
            // Ends a walk that returns to a used stretch or strays into another strip. As each
            // pass uses up a stretch, it also bounds the loop.
            if (walked[s] || stretches[s].piece != j) return false;
            walked[s] = true;
            plate.outline.lines.push_back(stretches[s].line);
            plate.outline.reversed.push_back(stretches[s].reversed);
            plate.outline.vertices.push_back(stations[s].point);
            std::size_t next = (s + 1) % n;
            if (const int i = stations[next].cut; i >= 0) {
                const bool upwards = next == lowerStation[i];
                const auto& pts = cutPoints[i];
                const auto& segs = cutSegments[i];
                for (std::size_t q = 0; q < segs.size(); ++q) {
                    const std::size_t seg = upwards ? q : segs.size() - 1 - q;
                    plate.outline.lines.push_back(segs[seg]);
                    plate.outline.reversed.push_back(!upwards);
                    // Each line is stored with the point where the walk enters it. Three segments
                    // walked downwards give segments 2, 1, 0 with points 3, 2, 1; point 0 is the
                    // station from which the walk goes on, or the start, which is stored already.
                    plate.outline.vertices.push_back(upwards ? pts[seg] : pts[seg + 1]);
                }
                const std::size_t other =
                    crossingsOfCut[i][0] == next ? crossingsOfCut[i][1] : crossingsOfCut[i][0];
                next = other;
            }
            if (next == start) break;
            s = next;
        }
        for (std::size_t k = 0; k < plate.outline.lines.size(); ++k) {
            const int l = plate.outline.lines[k];
            auto it = newLines.find(l);
            piece.lines[l] = it != newLines.end() ? it->second : g_.lines.at(l);
        }
        for (int p : plate.outline.vertices) piece.points[p] = point(p);
        std::vector<GeoPoint> loop;
        for (int p : plate.outline.vertices) loop.push_back(point(p));
        // A strip must run counter-clockwise; zero or negative area, or NaN, gives up the cutting.
        if (!(signedArea(loop) > 0.0)) return false;
        // Holes, interior lines and points lie wholly on one side of every cut.
        auto pieceOf = [&](int p) {
            const double u = axis_.u(g_.points.at(p));
            return static_cast<int>(std::upper_bound(cuts_.begin(), cuts_.end(), u) - cuts_.begin());
        };
        for (const SlabLoop& hole : this->plate().holes) {
            if (pieceOf(hole.vertices.front()) != j) continue;
            plate.holes.push_back(hole);
            for (int l : hole.lines) piece.lines[l] = g_.lines.at(l);
            for (int p : hole.vertices) piece.points[p] = g_.points.at(p);
        }
        for (int l : this->plate().interiorLines) {
            const GeoLine& line = g_.lines.at(l);
            if (pieceOf(line.startPoint) != j) continue;
            plate.interiorLines.push_back(l);
            piece.lines[l] = line;
            piece.points[line.startPoint] = g_.points.at(line.startPoint);
            piece.points[line.endPoint] = g_.points.at(line.endPoint);
        }
        for (int p : this->plate().interiorPoints) {
            if (pieceOf(p) != j) continue;
            plate.interiorPoints.push_back(p);
            piece.points[p] = g_.points.at(p);
        }
        piece.plates.push_back(std::move(plate));
        // One past the last new number, and the same for every strip, because all new points were
        // created before this loop.
        piece.highestPointNumber = nextPoint;
    }
    // A stretch that no strip took would be a part of the outline missing from the mesh.
    if (std::find(walked.begin(), walked.end(), false) != walked.end()) return false;
    // Counts crossings and division points of all cuts; joinPieces expects to meet exactly this
    // many.
    out.newPointCount = nextPoint - out.firstNewPoint;
    return true;
}

}  // namespace

// With a threshold of 50,000, an estimate of 50,000 gives 1, 80,000 half of kMaxPlatePieces and
// 120,000 all of it. The negated comparisons send NaN to 1 as well.
int platePieceCount(double estimatedNodes, double threshold) {
    if (!(estimatedNodes > threshold) || !(threshold > 0.0)) return 1;
    return estimatedNodes > 2.0 * threshold ? kMaxPlatePieces : kMaxPlatePieces / 2;
}

PlatePieces cutPlate(const SlabGeometry& geometry, double elementSize, int pieceCount) {
    // The strips take whole outline lines and their end points; a line split by a point on it is
    // meshed with the plate whole.
    if (!geometry.pointsOnLines.empty()) return {};
    return Cutter(geometry, elementSize).run(pieceCount);
}

// Merges nodes by new point number only: any other node gets its own entry in out, even if it lies
// where a node of another strip does. On an error out holds what was joined up to then.
MeshError joinPieces(std::vector<RawMesh> parts, const PlatePieces& cut, RawMesh& out) {
    out = RawMesh{};
    out.splitAll = true;
    struct Shared {
        int node = 0;
        int strips = 0;
    };
    std::map<int, Shared> shared;  // new point number -> joined node
    for (RawMesh& part : parts) {
        if (!part.splitAll) return {err::kLinkListsWrong, "Teilnetz nicht in doppelter Groesse"};
        // Maps a node index of this strip to its index in out; elements and line edges are
        // renumbered through it.
        std::vector<int> index(part.nodes.size());
        for (std::size_t k = 0; k < part.nodes.size(); ++k) {
            RawNode node = part.nodes[k];
            if (node.inputPoint >= cut.firstNewPoint) {
                auto [it, fresh] =
                    shared.try_emplace(node.inputPoint, Shared{static_cast<int>(out.nodes.size())});
                ++it->second.strips;
                if (!fresh) {
                    const RawNode& there = out.nodes[it->second.node];
                    // Compared without a tolerance, since buildPieces gave both strips the same
                    // coordinates for this number.
                    if (there.x != node.x || there.y != node.y) {
                        return {err::kLinkListsWrong, "Schnittpunkt bei x=" + std::to_string(node.x) +
                                                          " y=" + std::to_string(node.y) +
                                                          " in zwei Teilen verschieden"};
                    }
                    index[k] = it->second.node;
                    continue;
                }
                // The number exists only in the strips, not in the input geometry, so it must not
                // reach the joined mesh.
                node.inputPoint = 0;
            }
            index[k] = static_cast<int>(out.nodes.size());
            out.nodes.push_back(node);
        }
        for (RawElement& e : part.elements) {
            // at() throws on a corner outside the strip's nodes instead of reading past the end.
            for (int& c : e.corners) c = index.at(c);
            out.elements.push_back(std::move(e));
        }
        for (RawLineEdge le : part.lineEdges) {
            if (auto it = cut.lineOrigin.find(le.line); it != cut.lineOrigin.end()) {
                if (it->second == 0) continue;  // on a cut
                // A part of an outline line gets the number of its input line back; lines without
                // an entry keep their own.
                le.line = it->second;
            }
            le.a = index.at(le.a);
            le.b = index.at(le.b);
            out.lineEdges.push_back(le);
        }
    }
    // Fewer entries than created points mean that some point came back in no strip mesh.
    if (static_cast<int>(shared.size()) != cut.newPointCount) {
        return {err::kLinkListsWrong, "Schnittpunkt fehlt im Teilnetz"};
    }
    for (const auto& [number, s] : shared) {
        // A cut has one strip on either side, so each of its points must be met twice; met once,
        // the meshes would stay apart there.
        if (s.strips != 2) return {err::kLinkListsWrong, "Schnittpunkt nicht in zwei Teilnetzen"};
    }
    return {};
}

}  // namespace kelf::tulvar
