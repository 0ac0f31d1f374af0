#include "platform/vistra/iso_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace vistra {

namespace {

// Numbers the distinct (x, y) of the field's vertices. Vertices closer than a billionth of the field's
// size are one node, so coordinates that went through a rounding (single precision, sums of steps)
// still join.
class NodeIndex {
public:
    explicit NodeIndex(double quantum) : quantum_(quantum > 0.0 ? quantum : 1e-300) {}
    int Of(double x, double y) {
        const std::pair<long long, long long> key{std::llround(x / quantum_), std::llround(y / quantum_)};
        const auto [it, added] = ids_.try_emplace(key, static_cast<int>(ids_.size()));
        return it->second;
    }

private:
    double quantum_;
    std::map<std::pair<long long, long long>, int> ids_;
};

using EdgeKey = std::uint64_t;
EdgeKey KeyOf(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<EdgeKey>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

struct Segment {
    EdgeKey edge[2];
    Pt point[2];
    bool used = false;
};

}  // namespace

std::vector<IsoLine> ExtractIsoLines(std::span<const double> t, double level) {
    std::vector<IsoLine> lines;
    if (!std::isfinite(level)) return lines;
    double extent = 0.0;
    for (std::size_t i = 0; i + 9 <= t.size(); i += 9)
        for (int k = 0; k < 9; k += 3)
            for (int c = 0; c < 2; ++c)
                if (std::isfinite(t[i + k + c])) extent = std::max(extent, std::abs(t[i + k + c]));
    NodeIndex nodes(extent * 1e-9);
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 9 <= t.size(); i += 9) {
        bool finite = true;
        for (int k = 0; k < 9; ++k) finite = finite && std::isfinite(t[i + k]);
        if (!finite) continue;
        int id[3];
        double v[3];
        Pt p[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = {t[i + 3 * k], t[i + 3 * k + 1]};
            v[k] = t[i + 3 * k + 2];
            id[k] = nodes.Of(p[k].x, p[k].y);
        }
        Segment s{};
        int found = 0;
        for (int k = 0; k < 3 && found < 2; ++k) {
            const int a = k, b = (k + 1) % 3;
            const bool aboveA = v[a] >= level, aboveB = v[b] >= level;
            if (aboveA == aboveB || id[a] == id[b]) continue;
            const double f = (level - v[a]) / (v[b] - v[a]);
            // A crossing at a vertex (its value is the level) is keyed by the vertex, so that the
            // triangles around it join there.
            if (v[a] == level || v[b] == level) {
                const int at = v[a] == level ? id[a] : id[b];
                s.edge[found] = KeyOf(at, at);
                s.point[found] = v[a] == level ? p[a] : p[b];
                ++found;
                continue;
            }
            s.edge[found] = KeyOf(id[a], id[b]);
            s.point[found] = {p[a].x + f * (p[b].x - p[a].x), p[a].y + f * (p[b].y - p[a].y)};
            ++found;
        }
        if (found == 2 && s.edge[0] != s.edge[1]) segments.push_back(s);
    }
    // Each crossed edge joins at most two segments (one per triangle on either side).
    std::unordered_multimap<EdgeKey, std::size_t> byEdge;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (const EdgeKey e : segments[i].edge) byEdge.emplace(e, i);
    auto next = [&](EdgeKey e, std::size_t from) -> std::ptrdiff_t {
        auto [lo, hi] = byEdge.equal_range(e);
        for (auto it = lo; it != hi; ++it)
            if (it->second != from && !segments[it->second].used)
                return static_cast<std::ptrdiff_t>(it->second);
        return -1;
    };
    // Follows the unused segments from segment `from` across edge `e`, appending their far points, until
    // the chain ends or comes back to `home`; true when it came back.
    const auto walk = [&](EdgeKey e, std::size_t from, EdgeKey home, std::vector<Pt>& out) {
        for (;;) {
            const std::ptrdiff_t n = next(e, from);
            if (n < 0) return false;
            Segment& s = segments[static_cast<std::size_t>(n)];
            s.used = true;
            const int in = s.edge[0] == e ? 0 : 1;
            out.push_back(s.point[1 - in]);
            e = s.edge[1 - in];
            from = static_cast<std::size_t>(n);
            if (e == home) return true;
        }
    };
    for (std::size_t start = 0; start < segments.size(); ++start) {
        if (segments[start].used) continue;
        segments[start].used = true;
        const Segment& first = segments[start];
        // Forward from edge 1; an open line is then completed backward from edge 0.
        std::vector<Pt> line{first.point[0], first.point[1]};
        const bool closed = walk(first.edge[1], start, first.edge[0], line);
        if (closed) {
            line.back() = line.front();
        } else {
            std::vector<Pt> backward;
            walk(first.edge[0], start, first.edge[1], backward);
            line.insert(line.begin(), backward.rbegin(), backward.rend());
        }
        lines.push_back({std::move(line), closed});
    }
    return lines;
}

}  // namespace vistra
