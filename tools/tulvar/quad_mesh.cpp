/*
 * Turns a raw mesh of triangles and quadrilaterals into a checked mesh of quadrilaterals, and
 * writes such a mesh as text. Index checks come first, since every later step uses node indices
 * unchecked; then come the optional split, orientation, the corner and area checks, and the tables
 * of edges and line edges. Numbering and edge codes come last, because they read those tables and
 * rely on exactly four corners per element. Edges are recognised throughout by one key made from
 * their two node indices. The first check that fails ends the assembly with an error, which can
 * leave the output partly filled.
 */
#include "tools/tulvar/quad_mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace kelf::tulvar {
namespace {

// Both directions of an edge give the same key: the larger index goes in the upper 32 bits, the
// smaller in the lower. Edges 3-7 and 7-3 both become 7 * 2^32 + 3. Negative indices must be
// excluded beforehand.
std::uint64_t edgeKey(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    return (std::uint64_t{hi} << 32) | lo;
}

// The edges of a mesh by their keys (node indices, never negative): one flat table, open
// addressing, half full at most. Only found and added, never walked, so its order cannot reach
// the mesh; it spares the node allocation per edge of a standard map, a good part of the time
// between meshing and writing.
template <typename Value>
class EdgeMap {
public:
    explicit EdgeMap(std::size_t expected) { rehash(expected); }

    // The value of `key`, added as `fresh` when it is new (second: true). Valid until the next add.
    std::pair<Value*, bool> tryEmplace(std::uint64_t key, const Value& fresh) {
        // Growing before the search keeps at least half the slots free, so the probe loops here
        // and in find() reach a free slot and end. With 16 slots the ninth entry triggers growth:
        // rehash(18) needs 36 slots and takes 64.
        if (2 * (count_ + 1) > keys_.size()) rehash(2 * count_ + 2);
        std::size_t i = slot(key);
        for (; keys_[i] != kFree; i = (i + 1) & mask_)
            if (keys_[i] == key) return {&values_[i], false};
        keys_[i] = key;
        values_[i] = fresh;
        ++count_;
        return {&values_[i], true};
    }
    // An entry is found only by probing from its own slot up to the first free one, so taking out
    // single entries would break the chains behind them.
    const Value* find(std::uint64_t key) const {
        for (std::size_t i = slot(key); keys_[i] != kFree; i = (i + 1) & mask_)
            if (keys_[i] == key) return &values_[i];
        return nullptr;
    }
    std::size_t size() const { return count_; }

private:
    static constexpr std::uint64_t kFree = ~std::uint64_t{0};  // no key: indices are below 2^31

    std::size_t slot(std::uint64_t key) const {
        // The top bits of the product choose the slot. With 32 slots the shift is 59, which leaves
        // 5 bits, a value from 0 to 31.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    void rehash(std::size_t expected) {
        // The capacity stays a power of two, so that mask_ can wrap the probe around and bits can
        // set the shift. An expected count of 10 gives 32 slots and 5 bits; 0 gives the minimum of
        // 16.
        std::size_t capacity = 16;
        int bits = 4;
        while (capacity < 2 * expected) {
            capacity *= 2;
            ++bits;
        }
        std::vector<std::uint64_t> keys(capacity, kFree);
        std::vector<Value> values(capacity);
        keys.swap(keys_);
        values.swap(values_);
        mask_ = capacity - 1;
        shift_ = 64 - bits;
        // Adding the old entries again counts them anew. The new table is large enough for them,
        // so these calls to tryEmplace do not start another rehash.
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kFree) tryEmplace(keys[i], values[i]);
    }

    std::vector<std::uint64_t> keys_;
    std::vector<Value> values_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t count_ = 0;
};

// Every element split through its edge midpoints and centroid: a quadrilateral
// into four, a triangle into three quadrilaterals. Splitting all elements keeps
// the mesh conforming.
void splitAll(RawMesh& raw) {
    // The expected count is an estimate: in a mesh of quadrilaterals most edges are shared by two
    // elements, about two edges per element. The table grows if it is exceeded.
    EdgeMap<int> midpoint(2 * raw.elements.size() + raw.lineEdges.size());
    raw.nodes.reserve(raw.nodes.size() + 3 * raw.elements.size() + raw.lineEdges.size());
    auto mid = [&](int a, int b) {
        // The size of the node list is the index the new midpoint will get. The second element at
        // this edge finds that index and shares the node, which is what joins the two without a
        // gap.
        const auto [node, fresh] = midpoint.tryEmplace(edgeKey(a, b), static_cast<int>(raw.nodes.size()));
        if (fresh) {
            raw.nodes.push_back(
                {0.5 * (raw.nodes[a].x + raw.nodes[b].x), 0.5 * (raw.nodes[a].y + raw.nodes[b].y), 0});
        }
        return *node;
    };
    std::vector<RawElement> split;
    split.reserve(4 * raw.elements.size());
    for (const RawElement& e : raw.elements) {
        const std::size_t n = e.corners.size();
        RawNode c{0.0, 0.0, 0};
        for (int k : e.corners) {
            c.x += raw.nodes[k].x / static_cast<double>(n);
            c.y += raw.nodes[k].y / static_cast<double>(n);
        }
        const int centre = static_cast<int>(raw.nodes.size());
        // New nodes are appended, so the corner indices of elements not yet split stay valid. They
        // carry input point 0 and get their numbers later.
        raw.nodes.push_back(c);
        for (std::size_t i = 0; i < n; ++i) {
            const int prev = e.corners[(i + n - 1) % n], here = e.corners[i], next = e.corners[(i + 1) % n];
            // Each corner yields one quadrilateral: corner, midpoint ahead, centroid, midpoint
            // behind. This keeps the element's direction of rotation. Triangle 0-1-2 gives at
            // corner 0 the element 0, mid(0,1), centroid, mid(2,0).
            split.push_back({e.plate, {here, mid(here, next), centre, mid(prev, here)}});
        }
    }
    raw.elements = std::move(split);
    std::vector<RawLineEdge> edges;
    for (const RawLineEdge& le : raw.lineEdges) {
        // For a line edge that is an element edge this returns the midpoint already made.
        // Otherwise a new node arises that no element uses, and the halves later fail the lookup
        // among the element edges.
        const int m = mid(le.a, le.b);
        edges.push_back({le.a, m, le.line});
        edges.push_back({m, le.b, le.line});
    }
    raw.lineEdges = std::move(edges);
}

// Cross product of the edge to the next corner with the edge to the previous one, positive for a
// left turn. With prev (0,1), here (0,0) and next (1,0) it is 1.
double cornerCross(const RawNode& prev, const RawNode& here, const RawNode& next) {
    return (next.x - here.x) * (prev.y - here.y) - (next.y - here.y) * (prev.x - here.x);
}

// A corner of a counter-clockwise element is sound when it turns left and its
// angle is at most kMaxCornerAngle.
bool cornerSound(const RawNode& prev, const RawNode& here, const RawNode& next) {
    static const double cosLimit = std::cos(kMaxCornerAngle * std::numbers::pi / 180.0);
    const double ux = next.x - here.x, uy = next.y - here.y;
    const double vx = prev.x - here.x, vy = prev.y - here.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    // The cosine falls as the angle grows to 180 degrees, so the angle limit becomes a lower
    // bound. The cosine alone cannot tell 60 from 300 degrees; the cross product rules out the
    // reflex corner. The lengths are tested first so that a collapsed edge does not divide by
    // zero.
    return lu > 0.0 && lv > 0.0 && cornerCross(prev, here, next) > 0.0 &&
           (ux * vx + uy * vy) / (lu * lv) >= cosLimit;
}

// The sum is twice the signed area, negative for a clockwise element. Reversing also changes which
// corner comes first, so corner positions must not be remembered across this call.
void orientCounterClockwise(const RawMesh& raw, RawCorners& c) {
    double area2 = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const RawNode& a = raw.nodes[c[i]];
        const RawNode& b = raw.nodes[c[(i + 1) % c.size()]];
        area2 += a.x * b.y - b.x * a.y;
    }
    if (area2 < 0.0) std::reverse(c.begin(), c.end());
}

// Before the global split: a quadrilateral with an unsound corner (a
// recombination at a nearly straight or reflex input corner) becomes two
// triangles along the diagonal from that corner, which halves the angle.
void divideUnsoundQuads(RawMesh& raw) {
    std::vector<RawElement> out;
    out.reserve(raw.elements.size() + 16);
    for (RawElement& e : raw.elements) {
        if (e.corners.size() == 4) {
            orientCounterClockwise(raw, e.corners);
            const auto& c = e.corners;
            for (int i = 0; i < 4; ++i) {
                if (!cornerSound(raw.nodes[c[(i + 3) % 4]], raw.nodes[c[i]], raw.nodes[c[(i + 1) % 4]])) {
                    // For i = 1 in A B C D the triangles are B C D and B D A. The outer edges stay
                    // as they were, so neighbours still fit; only the diagonal is new.
                    out.push_back({e.plate, {c[i], c[(i + 1) % 4], c[(i + 2) % 4]}});
                    out.push_back({e.plate, {c[i], c[(i + 2) % 4], c[(i + 3) % 4]}});
                    // Empty corners mark the element as replaced, so it is not copied below. The
                    // reference c sees the same emptied list, hence the break at once.
                    e.corners.clear();
                    break;
                }
            }
        }
        if (!e.corners.empty()) out.push_back(std::move(e));
    }
    raw.elements = std::move(out);
}

// Six decimals with a point, whatever the locale: 1.5 becomes 1.500000. If the conversion fails,
// nothing is appended.
void appendFixed(std::string& out, double v) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    out.append(buf, ec == std::errc() ? ptr : buf);
}

}  // namespace

bool RawMesh::hasTriangles() const {
    return std::any_of(elements.begin(), elements.end(),
                       [](const RawElement& e) { return e.corners.size() != 4; });
}

MeshError assembleQuadMesh(RawMesh raw, const SlabGeometry& geometry, QuadMesh& out) {
    out = QuadMesh{};
    // Counted before the split. The loop over input points further down can stop here, because
    // nodes added by the split belong to no input point.
    const int nodeCount = static_cast<int>(raw.nodes.size());
    for (const RawElement& e : raw.elements) {
        if (e.corners.size() != 3 && e.corners.size() != 4) {
            return {err::kLinkListsWrong, "Element mit " + std::to_string(e.corners.size()) + " Ecken"};
        }
        for (int k : e.corners) {
            if (k < 0 || k >= nodeCount) return {err::kLinkListsWrong, "Elementecke ohne Knoten"};
        }
    }
    for (const RawLineEdge& le : raw.lineEdges) {
        if (le.a < 0 || le.a >= nodeCount || le.b < 0 || le.b >= nodeCount) {
            return {err::kLinkListsWrong, "Linienkante ohne Knoten"};
        }
    }
    if (raw.elements.empty()) return {err::kLinkListsWrong, "keine Elemente"};
    // One triangle is enough to split the whole mesh, since splitting single elements would leave
    // midpoints on their neighbours' edges. A mesh of quadrilaterals without the flag passes
    // unchanged, and an unsound corner in it is then an error instead of being divided.
    if (raw.splitAll || raw.hasTriangles()) {
        divideUnsoundQuads(raw);
        splitAll(raw);
    }

    // Counter-clockwise and strictly convex.
    for (RawElement& e : raw.elements) {
        // Orientation must come before the corner test, which takes every corner of a clockwise
        // convex element for a right turn.
        orientCounterClockwise(raw, e.corners);
        const auto& c = e.corners;
        for (int i = 0; i < 4; ++i) {
            const RawNode& here = raw.nodes[c[i]];
            if (!cornerSound(raw.nodes[c[(i + 3) % 4]], here, raw.nodes[c[(i + 1) % 4]])) {
                return {err::kBadAngle,
                        "Element bei x=" + std::to_string(here.x) + " y=" + std::to_string(here.y)};
            }
        }
    }

    // The elements cover the slab once: a tangled mesh covers some of it twice.
    double covered = 0.0;
    for (const RawElement& e : raw.elements) {
        const auto& c = e.corners;
        for (int i = 0; i < 4; ++i) {
            const RawNode& a = raw.nodes[c[i]];
            const RawNode& b = raw.nodes[c[(i + 1) % 4]];
            covered += 0.5 * (a.x * b.y - b.x * a.y);
        }
    }
    // All elements are counter-clockwise by now, so their areas are positive and overlaps cannot
    // cancel out. The tolerance is relative above 1 and absolute below: an area of 200 allows a
    // difference of 2e-7.
    if (std::abs(covered - geometry.area) > 1.0e-9 * std::max(1.0, std::abs(geometry.area))) {
        return {err::kLinkListsWrong, "Elemente ueberlappen"};
    }

    // Element edges: at most two elements, which run through the edge in
    // opposite directions.
    struct Side {
        int element = -1;
        int edge = -1;
    };
    EdgeMap<std::array<Side, 2>> sides(raw.elements.size() * 3);
    for (int k = 0; k < static_cast<int>(raw.elements.size()); ++k) {
        const auto& c = raw.elements[k].corners;
        for (int i = 0; i < 4; ++i) {
            auto& s = *sides.tryEmplace(edgeKey(c[i], c[(i + 1) % 4]), {}).first;
            if (s[0].element < 0) {
                s[0] = {k, i};
            } else if (s[1].element < 0) {
                const auto& o = raw.elements[s[0].element].corners;
                // Two counter-clockwise neighbours run along their common edge in opposite
                // directions. If both start at the same node, they lie on the same side of it.
                if (o[s[0].edge] == c[i]) return {err::kLinkListsWrong, "Elemente ueberlappen"};
                s[1] = {k, i};
            } else {
                return {err::kLinkListsWrong, "Kante an mehr als zwei Elementen"};
            }
        }
    }
    EdgeMap<int> onLine(raw.lineEdges.size());
    std::map<int, double> lineLength;
    for (const RawLineEdge& le : raw.lineEdges) {
        if (sides.find(edgeKey(le.a, le.b)) == nullptr)
            return {err::kLinkListsWrong, "Linie " + std::to_string(le.line)};
        *onLine.tryEmplace(edgeKey(le.a, le.b), 0).first = le.line;
        // Lengths are summed per line, so a missing or repeated piece shows up in the comparison
        // below. A line without edges counts as 0 there.
        lineLength[le.line] +=
            std::hypot(raw.nodes[le.b].x - raw.nodes[le.a].x, raw.nodes[le.b].y - raw.nodes[le.a].y);
    }
    for (const auto& [number, line] : geometry.lines) {
        const GeoPoint& a = geometry.points.at(line.startPoint);
        const GeoPoint& b = geometry.points.at(line.endPoint);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (std::abs(lineLength[number] - len) > 1.0e-6 * std::max(1.0, len)) {
            return {err::kLinkListsWrong, "Linie " + std::to_string(number) + " nicht vernetzt"};
        }
    }

    // Node numbers: input points keep theirs, the others follow the highest.
    std::vector<int> numberOf(raw.nodes.size(), 0);
    for (const RawElement& e : raw.elements) {
        for (int k : e.corners) numberOf[k] = -1;  // used
    }
    std::map<int, int> pointNode;
    for (int k = 0; k < nodeCount; ++k) {
        if (raw.nodes[k].inputPoint != 0 && numberOf[k] == -1) {
            if (!pointNode.emplace(raw.nodes[k].inputPoint, k).second) {
                return {err::kLinkListsWrong,
                        "Punkt " + std::to_string(raw.nodes[k].inputPoint) + " doppelt"};
            }
            numberOf[k] = raw.nodes[k].inputPoint;
        }
    }
    // A point whose node is used by no element is missing from pointNode and fails here, just like
    // one that was moved.
    for (const auto& [number, p] : geometry.points) {
        auto it = pointNode.find(number);
        if (it == pointNode.end() || std::abs(raw.nodes[it->second].x - p.x) > kSamePointTolerance ||
            std::abs(raw.nodes[it->second].y - p.y) > kSamePointTolerance) {
            return {err::kLinkListsWrong, "Punkt " + std::to_string(number) + " ist kein Knoten"};
        }
    }
    int next = geometry.highestPointNumber;
    out.nodes.reserve(raw.nodes.size());
    for (int k = 0; k < static_cast<int>(raw.nodes.size()); ++k) {
        // Follows the order of the raw nodes. With 12 as the highest point number, the first node
        // that is not an input point becomes 13.
        if (numberOf[k] == -1) numberOf[k] = ++next;
        if (numberOf[k] > 0) out.nodes.push_back({numberOf[k], raw.nodes[k].x, raw.nodes[k].y});
    }
    std::sort(out.nodes.begin(), out.nodes.end(),
              [](const QuadNode& a, const QuadNode& b) { return a.number < b.number; });

    out.elements.reserve(raw.elements.size());
    for (int k = 0; k < static_cast<int>(raw.elements.size()); ++k) {
        const auto& c = raw.elements[k].corners;
        QuadElement q;
        q.number = k + 1;
        q.region = raw.elements[k].plate;
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = numberOf[c[i]];
            const std::uint64_t key = edgeKey(c[i], c[(i + 1) % 4]);
            // The line takes precedence over the neighbour, so on a line inside the plate the
            // elements on both sides carry the line's code.
            if (const int* line = onLine.find(key)) {
                q.codes[i] = *line - kEdgeCodeBase;
                continue;
            }
            const auto& s = *sides.find(key);  // every element edge was added above
            // An edge with one element is the rim of the mesh or of a hole and must lie on a line.
            if (s[1].element < 0) return {err::kLinkListsWrong, "freier Elementrand ohne Linie"};
            q.codes[i] = s[0].element == k ? s[1].element : s[0].element;
        }
        out.elements.push_back(q);
    }
    out.edgeCount = static_cast<int>(sides.size());
    out.regionCount = static_cast<int>(geometry.plates.size());
    return {};
}

std::string formatQuadMesh(const QuadMesh& mesh) {
    std::string out;
    out.reserve(64 * mesh.nodes.size() + 64 * mesh.elements.size() + 256);
    out += "tulvar Vierecksnetz Format 1 0\n";
    out += "Einheit Meter 2D\n";
    out += "Anzahl c " + std::to_string(mesh.nodes.size()) + "\n";
    out += "Anzahl e " + std::to_string(mesh.edgeCount) + "\n";
    out += "Anzahl r " + std::to_string(mesh.regionCount) + "\n";
    out += "Anzahl q " + std::to_string(mesh.elements.size()) + "\n";
    out += "Knoten Nummer x y z\n";
    out += "Daten folgen\n";
    for (const QuadNode& n : mesh.nodes) {
        out += "c ";
        out += std::to_string(n.number);
        out += ' ';
        appendFixed(out, n.x);
        out += " ";
        appendFixed(out, n.y);
        out += " 0.000000\n";
    }
    for (const QuadElement& e : mesh.elements) {
        out += "q ";
        out += std::to_string(e.number);
        out += ' ';
        out += std::to_string(e.region);
        for (int c : e.corners) {
            out += ' ';
            out += std::to_string(c);
        }
        for (int c : e.codes) {
            out += ' ';
            out += std::to_string(c);
        }
        out += " 0\n";
    }
    return out;
}

}  // namespace kelf::tulvar
