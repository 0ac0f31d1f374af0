/*
 * Turns the text of a mesh file into nodes and elements, then compares them with the slab they
 * were made for. The reader stops at the first record it cannot read and leaves a message in the
 * result, which the checker hands back as its only finding. Otherwise the checker goes through
 * nodes, then elements, then edges, and finally plates and interior points. The element pass
 * gathers the sides, areas and used nodes that the later checks depend on, so it has to come
 * before them.
 */
#include "tests/tools/tulvar/mesh_qua_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

namespace kelf::tulvar::test {
namespace {

using Pt = std::array<double, 2>;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the direction
// from o to a. For (0,0), (2,0), (0,2) it is 4.
double cross(Pt o, Pt a, Pt b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Shoelace sum, positive for counter-clockwise order. j trails i and starts at the last vertex, so
// the closing side is included. A 2 by 2 square gives 0.5 * 8 = 4.
double polygonArea(const std::vector<Pt>& v) {
    double s = 0.0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        s += v[j][0] * v[i][1] - v[i][0] * v[j][1];
    return 0.5 * s;
}

// Even-odd rule: each side crossed by the ray from p towards larger x flips the result. Comparing
// with > on both ends counts a vertex at the height of p once, and skips horizontal sides, whose
// height difference would be a zero divisor.
bool insidePolygon(Pt p, const std::vector<Pt>& v) {
    bool in = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i][1] > p[1]) != (v[j][1] > p[1]) &&
            p[0] < v[j][0] + (p[1] - v[j][1]) * (v[i][0] - v[j][0]) / (v[i][1] - v[j][1])) {
            in = !in;
        }
    }
    return in;
}

// Projects p onto the line through a and b and clamps the foot to the segment. For p = (3,1) and
// the segment (0,0) to (2,0), t = 1.5 becomes 1 and the distance is the square root of 2. The ends
// must differ, as their squared distance is the divisor.
double distanceToSegment(Pt p, Pt a, Pt b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    double t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// Same key for both directions of an edge: the larger node number goes into the upper 32 bits, so
// (2,5) and (5,2) meet in one map entry.
std::uint64_t key(int a, int b) {
    return (std::uint64_t(std::uint32_t(std::max(a, b))) << 32) | std::uint32_t(std::min(a, b));
}

}  // namespace

QuaFile readQua(const std::string& text) {
    QuaFile f;
    std::istringstream in(text);
    std::string w;
    // Passes over n words whatever they say; false when the text ends first.
    auto skip = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (!(in >> w)) return false;
        }
        return true;
    };
    if (!skip(5) || !skip(3)) return f.error = "header too short", f;
    // The four count lines must come in exactly this order, each as a word, a one-letter key and a
    // number.
    for (char expected : {'c', 'e', 'r', 'q'}) {
        std::string word, k;
        long count = -1;
        if (!(in >> word >> k >> count) || k.size() != 1 || k[0] != expected) {
            return f.error = std::string("header line for key ") + expected, f;
        }
        f.counts[expected] = count;
    }
    if (!skip(5) || !skip(2)) return f.error = "header end too short", f;
    // Words other than c and q are passed over singly, so other records need no parsing of their
    // own.
    while (in >> w) {
        if (w == "c") {
            QuaNode n;
            double z = 0.0;
            if (!(in >> n.number >> n.x >> n.y >> z)) return f.error = "node record", f;
            f.nodes.push_back(n);
        } else if (w == "q") {
            QuaElement e;
            for (int& v : e.fields) {
                if (!(in >> v)) return f.error = "element record", f;
            }
            f.elements.push_back(e);
        }
    }
    return f;
}

std::vector<std::string> checkMesh(const QuaFile& m, const Slab& slab) {
    std::vector<std::string> bad;
    auto fail = [&](const std::string& what) {
        if (bad.size() < 20) bad.push_back(what);
    };
    // Must come before the counts are looked up: after a read error some header keys may be
    // absent, and at() would throw.
    if (!m.error.empty()) return {m.error};
    if (m.counts.at('c') != static_cast<long>(m.nodes.size())) fail("node count in header");
    if (m.counts.at('q') != static_cast<long>(m.elements.size())) fail("element count in header");
    if (m.elements.empty()) fail("no elements");

    std::map<int, Pt> node;
    int previous = 0;
    for (const QuaNode& n : m.nodes) {
        // Starting from 0 and demanding a strict rise also catches duplicates and numbers below 1.
        if (n.number <= previous) fail("nodes not ascending at " + std::to_string(n.number));
        previous = n.number;
        node[n.number] = {n.x, n.y};
        if (!slab.points.count(n.number) && n.number <= slab.highestPointNumber) {
            fail("generated node " + std::to_string(n.number) + " not above the input points");
        }
    }
    for (const auto& [number, p] : slab.points) {
        auto it = node.find(number);
        if (it == node.end() || std::abs(it->second[0] - p[0]) > 1e-6 ||
            std::abs(it->second[1] - p[1]) > 1e-6) {
            fail("input point " + std::to_string(number) + " is not its node");
        }
    }

    std::set<int> used;
    std::map<std::uint64_t, std::vector<std::pair<int, int>>> sides;  // edge -> (element index, local edge)
    std::map<int, double> plateArea;
    double edgeSum = 0.0;
    int edgeCountTotal = 0;
    for (std::size_t k = 0; k < m.elements.size(); ++k) {
        const QuaElement& e = m.elements[k];
        const std::string name = "element " + std::to_string(e.number());
        // The neighbour codes checked below are positions in this list, so number and position
        // have to stay in step.
        if (e.number() != static_cast<int>(k) + 1) fail(name + " out of order");
        Pt c[4];
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            auto it = node.find(e.corner(i));
            if (it == node.end()) {
                fail(name + " names a missing node");
                ok = false;
                break;
            }
            c[i] = it->second;
            used.insert(e.corner(i));
        }
        // Without all four corners there is no geometry to check; the element's sides and area are
        // then missing from the later sums too.
        if (!ok) continue;
        // det J of the bilinear map at corner i is a quarter of the cross
        // product of the two edges leaving it: positive for counter-clockwise
        // convex corners. The angle bound keeps the element strictly convex.
        for (int i = 0; i < 4; ++i) {
            const Pt here = c[i], next = c[(i + 1) % 4], prev = c[(i + 3) % 4];
            const double detJ = cross(here, next, prev) / 4.0;
            const double cosAngle =
                ((next[0] - here[0]) * (prev[0] - here[0]) + (next[1] - here[1]) * (prev[1] - here[1])) /
                (std::hypot(next[0] - here[0], next[1] - here[1]) *
                 std::hypot(prev[0] - here[0], prev[1] - here[1]));
            // Written as a negated comparison so that NaN fails as well. The cosine falls as the
            // angle grows: 178° gives -0.9994, below the bound of -0.9962.
            if (!(detJ > 0.0) || cosAngle < std::cos(175.0 * M_PI / 180.0))
                fail(name + " not convex counter-clockwise");
            edgeSum += std::hypot(next[0] - here[0], next[1] - here[1]);
            ++edgeCountTotal;
            // The key forgets the direction, so the local index i is kept: side i runs from corner
            // i to the next one and has code i.
            sides[key(e.corner(i), e.corner((i + 1) % 4))].push_back({static_cast<int>(k), i});
        }
        const std::vector<Pt> quad{c[0], c[1], c[2], c[3]};
        plateArea[e.region()] += polygonArea(quad);
        const Pt centre{(c[0][0] + c[1][0] + c[2][0] + c[3][0]) / 4,
                        (c[0][1] + c[1][1] + c[2][1] + c[3][1]) / 4};
        bool inPlate = false;
        for (const Slab::Region& r : slab.plates) {
            if (r.plate != e.region()) continue;
            std::vector<Pt> outline;
            for (int p : r.outline[0]) outline.push_back(slab.points.at(p));
            inPlate = insidePolygon(centre, outline);
            for (std::size_t h = 1; h < r.outline.size(); ++h) {
                std::vector<Pt> hole;
                for (int p : r.outline[h]) hole.push_back(slab.points.at(p));
                if (insidePolygon(centre, hole)) inPlate = false;
            }
        }
        if (!inPlate) fail(name + " not inside plate " + std::to_string(e.region()));
    }
    if (used.size() != node.size()) fail("a node belongs to no element");

    // Conformity and edge codes.
    std::map<int, double> lengthOnLine;
    for (const auto& [k, s] : sides) {
        if (s.size() > 2) fail("edge of more than two elements");
        const QuaElement& e0 = m.elements[s[0].first];
        const int code0 = e0.code(s[0].second);
        const int a = e0.corner(s[0].second), b = e0.corner((s[0].second + 1) % 4);
        if (s.size() == 2) {
            const QuaElement& e1 = m.elements[s[1].first];
            // Two counter-clockwise neighbours run along their common side in opposite directions;
            // the same direction means that one is flipped or lies over the other.
            if (e1.corner(s[1].second) != b || e1.corner((s[1].second + 1) % 4) != a)
                fail("shared edge not in opposite order");
            const int code1 = e1.code(s[1].second);
            // A negative code names an input line and must be equal on both sides. Otherwise each
            // side holds the zero-based position of the other element: between elements 1 and 2,
            // the first carries 1 and the second 0.
            if (code0 < 0 || code1 < 0) {
                if (code0 != code1) fail("two sides of a line edge carry different codes");
            } else if (code0 != s[1].first || code1 != s[0].first) {
                fail("neighbour code wrong at element " + std::to_string(e0.number()));
            }
        } else if (code0 >= 0) {
            fail("free edge without line code at element " + std::to_string(e0.number()));
        }
        if (code0 < 0) {
            const int line = code0 + 1024;
            auto it = slab.lines.find(line);
            if (it == slab.lines.end()) {
                fail("code of an unknown line " + std::to_string(line));
                continue;
            }
            const Pt p = slab.points.at(it->second[0]), q = slab.points.at(it->second[1]);
            if (distanceToSegment(node[a], p, q) > 1e-6 || distanceToSegment(node[b], p, q) > 1e-6) {
                fail("edge coded with line " + std::to_string(line) + " is not on it");
            }
            lengthOnLine[line] += std::hypot(node[a][0] - node[b][0], node[a][1] - node[b][1]);
        }
    }
    // Each edge was added once, even with elements on both sides, so a gap shows as a shortfall. A
    // line without edges reads as 0 and fails too.
    for (const auto& [number, ends] : slab.lines) {
        const Pt p = slab.points.at(ends[0]), q = slab.points.at(ends[1]);
        if (std::abs(lengthOnLine[number] - std::hypot(p[0] - q[0], p[1] - q[1])) > 1e-6) {
            fail("line " + std::to_string(number) + " is not a union of element edges");
        }
    }
    if (m.counts.at('e') != static_cast<long>(sides.size())) fail("edge count in header");

    // Plates fully covered, holes empty.
    for (const Slab::Region& r : slab.plates) {
        double area = 0.0;
        for (const auto& loop : r.outline) {
            std::vector<Pt> v;
            for (int p : loop) v.push_back(slab.points.at(p));
            // The absolute value makes the direction of a loop irrelevant; the first loop adds its
            // area, the holes take theirs away.
            area += std::abs(polygonArea(v)) * (&loop == &r.outline.front() ? 1.0 : -1.0);
        }
        if (std::abs(plateArea[r.plate] - area) > 1e-6 * std::max(1.0, area)) {
            fail("plate " + std::to_string(r.plate) + " area " + std::to_string(plateArea[r.plate]) +
                 " instead of " + std::to_string(area));
        }
    }
    // Being listed as a node is not enough; an element must have the point as a corner.
    for (int p : slab.interiorPoints) {
        if (!used.count(p)) fail("interior point " + std::to_string(p) + " is no corner");
    }
    // Inner edges count twice here, once per element. For a size of 0.5 the mean may lie between
    // 0.2 and 0.6; a size of 0 turns the check off.
    if (edgeCountTotal > 0 && slab.elementSize > 0.0) {
        const double mean = edgeSum / edgeCountTotal;
        if (mean > 1.2 * slab.elementSize || mean < 0.4 * slab.elementSize) {
            fail("mean edge length " + std::to_string(mean) + " far from " +
                 std::to_string(slab.elementSize));
        }
    }
    return bad;
}

}  // namespace kelf::tulvar::test
