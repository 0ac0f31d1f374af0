#include "tools/tulvar/gmsh_mesher.h"

#include <gmsh.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/os/cpu_count.h"
#include "tools/tulvar/plate_pieces.h"

namespace kelf::tulvar {
namespace {

// Gmsh recombination algorithms; kNone keeps the triangles, which are then
// all split into quadrilaterals.
constexpr int kNone = -1;
constexpr int kSimple = 0;
constexpr int kBlossom = 1;
constexpr int kDelaunay = 5;
constexpr int kFrontalDelaunay = 6;

struct Attempt {
    int recombination = kBlossom;
    bool fullQuad = false;  // mesh at twice the size and split every element
    int algorithm = kFrontalDelaunay;
    bool smoothing = true;  // the relaxation passes of the control file
};

// One Gmsh session; Gmsh keeps global state, so one at a time per process.
class GmshSession {
public:
    GmshSession() {
        gmsh::initialize(0, nullptr, false);  // no user configuration files
        gmsh::option::setNumber("General.Terminal", 0);
        gmsh::option::setNumber("General.Verbosity", 0);
    }
    ~GmshSession() {
        try {
            gmsh::finalize();
        } catch (...) {
        }
    }
    GmshSession(const GmshSession&) = delete;
    GmshSession& operator=(const GmshSession&) = delete;
};

struct Model {
    std::map<int, int> pointTag;                 // input point number -> Gmsh point tag
    std::map<int, std::vector<int>> lineCurves;  // input line -> Gmsh curves from its start to its end
    std::vector<int> surfaceTag;                 // per plate
};

// Below this angle of the material at a corner of a plate or hole, the mesh
// is refined towards the corner: quadrilaterals in a sharp wedge come out as
// kites with an angle near 180° unless they are small against the wedge.
constexpr double kSharpCornerAngle = 45.0;  // degrees
constexpr double kSharpCornerMinFactor = 0.1;

double pointLineDistance(const GeoPoint& p, const GeoPoint& a, const GeoPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Whether the point is one of those that split the line.
bool liesOn(const SlabGeometry& g, int point, int line) {
    const auto it = g.pointsOnLines.find(line);
    return it != g.pointsOnLines.end() &&
           std::find(it->second.begin(), it->second.end(), point) != it->second.end();
}

// Parameter of a point along a line, 0 at its start, 1 at its end.
double parameterOn(const SlabGeometry& g, int point, const GeoLine& l) {
    const GeoPoint& a = g.points.at(l.startPoint);
    const GeoPoint& b = g.points.at(l.endPoint);
    const GeoPoint& p = g.points.at(point);
    const double dx = b.x - a.x, dy = b.y - a.y;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

// The line's start point, the points on it in their order along it, its end point.
std::vector<int> pointChain(const SlabGeometry& g, int line) {
    const GeoLine& l = g.lines.at(line);
    std::vector<int> inner;
    if (const auto it = g.pointsOnLines.find(line); it != g.pointsOnLines.end()) inner = it->second;
    std::sort(inner.begin(), inner.end(),
              [&](int p, int q) { return parameterOn(g, p, l) < parameterOn(g, q, l); });
    std::vector<int> chain{l.startPoint};
    chain.insert(chain.end(), inner.begin(), inner.end());
    chain.push_back(l.endPoint);
    return chain;
}

// Mesh size at a point: the element size, or the local feature size when that
// is smaller (the shortest line at the point, the distance to the nearest line
// not at the point), so that the mesh follows short lines and narrow gaps;
// smaller again at sharp corners.
std::map<int, double> pointSizes(const SlabGeometry& g, double size) {
    std::map<int, double> sizes;
    for (const auto& [n, p] : g.points) sizes[n] = size;
    // A line split by points on it counts as its parts.
    for (const auto& [n, l] : g.lines) {
        const std::vector<int> chain = pointChain(g, n);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const GeoPoint& a = g.points.at(chain[i - 1]);
            const GeoPoint& b = g.points.at(chain[i]);
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            sizes[chain[i - 1]] = std::min(sizes[chain[i - 1]], len);
            sizes[chain[i]] = std::min(sizes[chain[i]], len);
        }
    }
    for (auto& [n, s] : sizes) {
        const GeoPoint& p = g.points.at(n);
        for (const auto& [ln, l] : g.lines) {
            if (l.startPoint == n || l.endPoint == n || liesOn(g, n, ln)) continue;
            const double d = pointLineDistance(p, g.points.at(l.startPoint), g.points.at(l.endPoint));
            s = std::min(s, d);
        }
    }
    auto sharpen = [&](const SlabLoop& loop) {
        const std::size_t n = loop.vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const GeoPoint& prev = g.points.at(loop.vertices[(i + n - 1) % n]);
            const GeoPoint& here = g.points.at(loop.vertices[i]);
            const GeoPoint& next = g.points.at(loop.vertices[(i + 1) % n]);
            // Material lies left of the walk for outlines and holes alike.
            const double ux = next.x - here.x, uy = next.y - here.y;
            const double vx = prev.x - here.x, vy = prev.y - here.y;
            double angle = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180.0 / std::numbers::pi;
            if (angle < 0.0) angle += 360.0;
            if (angle < kSharpCornerAngle) {
                const double factor = std::max(kSharpCornerMinFactor, angle / kSharpCornerAngle);
                double& s = sizes[loop.vertices[i]];
                s = std::min(s, factor * size);
            }
        }
    };
    for (const SlabPlate& plate : g.plates) {
        sharpen(plate.outline);
        for (const SlabLoop& hole : plate.holes) sharpen(hole);
    }
    return sizes;
}

// Where a point comes closer to a line than the element size, the line gets
// a split point at the foot of the perpendicular with the distance as mesh
// size: the mesh of the line is then refined across the gap, not only at the
// point. Returns per line the parameters (0 … 1) and sizes of its splits.
std::map<int, std::vector<std::pair<double, double>>> gapSplits(const SlabGeometry& g,
                                                                const std::map<int, double>& sizes,
                                                                double size) {
    std::map<int, std::vector<std::pair<double, double>>> splits;
    for (const auto& [ln, l] : g.lines) {
        const GeoPoint& a = g.points.at(l.startPoint);
        const GeoPoint& b = g.points.at(l.endPoint);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        std::vector<std::pair<double, double>> found;
        for (const auto& [n, p] : g.points) {
            if (n == l.startPoint || n == l.endPoint || liesOn(g, n, ln)) continue;
            const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (len * len);
            if (t <= 0.0 || t >= 1.0) continue;
            const double d = std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
            if (d >= size) continue;
            // Close to an end point of the line, that point's size serves.
            if (t * len < sizes.at(l.startPoint) + d || (1.0 - t) * len < sizes.at(l.endPoint) + d) continue;
            found.push_back({t, d});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::pair<double, double>> kept;
        for (const auto& f : found) {
            if (!kept.empty() &&
                (f.first - kept.back().first) * len < std::max(f.second, kept.back().second)) {
                kept.back().second = std::min(kept.back().second, f.second);
                continue;
            }
            kept.push_back(f);
        }
        if (!kept.empty()) splits[ln] = std::move(kept);
    }
    return splits;
}

// Lines in oneEdgeLines are meshed as a single element edge.
Model buildModel(const SlabGeometry& g, const ControlInput& control, double sizeFactor,
                 const std::set<int>& oneEdgeLines) {
    namespace geo = gmsh::model::geo;
    gmsh::model::add("slab");
    Model m;
    const auto sizes = pointSizes(g, control.maxSize);
    int tag = 0;
    for (const auto& [n, p] : g.points) {
        m.pointTag[n] = geo::addPoint(p.x, p.y, 0.0, sizeFactor * sizes.at(n), ++tag);
    }
    const auto splits = gapSplits(g, sizes, control.maxSize);
    int curveTag = 0;
    for (const auto& [n, l] : g.lines) {
        // Along the line: the points on it (their own tags) and the gap splits (new points), each
        // gap split only clear of the points on the line.
        const GeoPoint& a = g.points.at(l.startPoint);
        const GeoPoint& b = g.points.at(l.endPoint);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const std::vector<int> chain = pointChain(g, n);
        std::vector<std::pair<double, int>> inner;  // (parameter, tag)
        for (std::size_t i = 1; i + 1 < chain.size(); ++i)
            inner.push_back({parameterOn(g, chain[i], l), m.pointTag.at(chain[i])});
        const std::size_t own = inner.size();
        if (auto it = splits.find(n); it != splits.end()) {
            for (const auto& [t, d] : it->second) {
                const bool frei = std::none_of(
                    inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(own),
                    // t, d by name: clang before 16 cannot capture a structured binding.
                    [&, t = t, d = d](const auto& q) { return std::abs(q.first - t) * len < d; });
                if (frei)
                    inner.push_back({t, geo::addPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0,
                                                      sizeFactor * d, ++tag)});
            }
        }
        std::sort(inner.begin(), inner.end());
        std::vector<int> points{m.pointTag.at(l.startPoint)};
        for (const auto& stelle : inner) points.push_back(stelle.second);
        points.push_back(m.pointTag.at(l.endPoint));
        auto& curves = m.lineCurves[n];
        for (std::size_t i = 1; i < points.size(); ++i)
            curves.push_back(geo::addLine(points[i - 1], points[i], ++curveTag));
        if (oneEdgeLines.count(n)) {
            for (int c : curves) geo::mesh::setTransfiniteCurve(c, 2);
        }
    }
    auto loop = [&](const SlabLoop& s) {
        std::vector<int> curves;
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            const auto& pieces = m.lineCurves.at(s.lines[i]);
            if (s.reversed[i]) {
                for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) curves.push_back(-*it);
            } else {
                curves.insert(curves.end(), pieces.begin(), pieces.end());
            }
        }
        return geo::addCurveLoop(curves);
    };
    for (const SlabPlate& plate : g.plates) {
        std::vector<int> wires{loop(plate.outline)};
        for (const SlabLoop& hole : plate.holes) wires.push_back(loop(hole));
        m.surfaceTag.push_back(geo::addPlaneSurface(wires));
    }
    geo::synchronize();
    for (std::size_t i = 0; i < g.plates.size(); ++i) {
        std::vector<int> curves, points;
        for (int l : g.plates[i].interiorLines) {
            const auto& pieces = m.lineCurves.at(l);
            curves.insert(curves.end(), pieces.begin(), pieces.end());
        }
        for (int p : g.plates[i].interiorPoints) points.push_back(m.pointTag.at(p));
        if (!curves.empty()) gmsh::model::mesh::embed(1, curves, 2, m.surfaceTag[i]);
        if (!points.empty()) gmsh::model::mesh::embed(0, points, 2, m.surfaceTag[i]);
    }
    return m;
}

RawMesh extract(const SlabGeometry& g, const Model& m) {
    RawMesh raw;
    std::vector<std::size_t> tags;
    std::vector<double> coords, params;
    gmsh::model::mesh::getNodes(tags, coords, params, -1, -1, false, false);
    std::unordered_map<std::size_t, int> index;
    index.reserve(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (index.emplace(tags[i], static_cast<int>(raw.nodes.size())).second) {
            raw.nodes.push_back({coords[3 * i], coords[3 * i + 1], 0});
        }
    }
    for (const auto& [number, tag] : m.pointTag) {
        gmsh::model::mesh::getNodes(tags, coords, params, 0, tag, false, false);
        if (tags.size() == 1) raw.nodes[index.at(tags[0])].inputPoint = number;
    }
    std::vector<int> types;
    std::vector<std::vector<std::size_t>> elementTags, nodeTags;
    for (std::size_t i = 0; i < g.plates.size(); ++i) {
        gmsh::model::mesh::getElements(types, elementTags, nodeTags, 2, m.surfaceTag[i]);
        for (std::size_t t = 0; t < types.size(); ++t) {
            const std::size_t n = types[t] == 2 ? 3 : types[t] == 3 ? 4 : 0;
            if (n == 0) continue;  // no other element types are asked for
            for (std::size_t e = 0; e < elementTags[t].size(); ++e) {
                RawElement el{g.plates[i].outline.number, {}};
                for (std::size_t k = 0; k < n; ++k) el.corners.push_back(index.at(nodeTags[t][n * e + k]));
                raw.elements.push_back(std::move(el));
            }
        }
    }
    // The line edges from the nodes on each curve, sorted along it: the
    // curve's own line elements are not split with the surface in the
    // full-quad subdivision.
    for (const auto& [number, curves] : m.lineCurves) {
        const GeoLine& line = g.lines.at(number);
        const GeoPoint& a = g.points.at(line.startPoint);
        const GeoPoint& b = g.points.at(line.endPoint);
        const double dx = b.x - a.x, dy = b.y - a.y;
        std::vector<std::pair<double, int>> along;
        for (int tag : curves) {
            gmsh::model::mesh::getNodes(tags, coords, params, 1, tag, true, false);
            for (std::size_t i = 0; i < tags.size(); ++i) {
                const double t =
                    ((coords[3 * i] - a.x) * dx + (coords[3 * i + 1] - a.y) * dy) / (dx * dx + dy * dy);
                along.push_back({t, index.at(tags[i])});
            }
        }
        std::sort(along.begin(), along.end());
        for (std::size_t i = 1; i < along.size(); ++i) {
            if (along[i].second != along[i - 1].second)
                raw.lineEdges.push_back({along[i - 1].second, along[i].second, number});
        }
    }
    return raw;
}

RawMesh meshOnce(const MeshJob& job, Attempt attempt, const std::set<int>& oneEdgeLines = {}) {
    gmsh::model::remove();
    const double factor = attempt.fullQuad ? 2.0 : 1.0;
    const Model model = buildModel(job.geometry, job.control, factor, oneEdgeLines);
    gmsh::option::setNumber("Mesh.Algorithm", attempt.algorithm);
    gmsh::option::setNumber("Mesh.RecombineAll", attempt.recombination == kNone ? 0 : 1);
    if (attempt.recombination != kNone)
        gmsh::option::setNumber("Mesh.RecombinationAlgorithm", attempt.recombination);
    gmsh::option::setNumber("Mesh.MeshSizeMax", factor * job.control.maxSize);
    gmsh::option::setNumber("Mesh.MeshSizeFromPoints", 1);
    gmsh::option::setNumber("Mesh.Smoothing", attempt.smoothing ? std::min(job.control.relaxations, 10) : 0);
    gmsh::model::mesh::generate(2);
    RawMesh raw = extract(job.geometry, model);
    raw.splitAll = attempt.fullQuad;
    return raw;
}

// The settings a large mesh is tried with, in order (every one at twice the
// element size, every element split afterwards).
std::vector<Attempt> largeAttempts() {
    return {{kSimple, true, kFrontalDelaunay, true},
            {kSimple, true, kFrontalDelaunay, false},
            {kSimple, true, kDelaunay, false},
            {kNone, true, kFrontalDelaunay, false}};
}

// A strip's mesh passes from its meshing process to the mesher in a
// temporary file, as plain binary values (both sides are this program).
template <typename T>
void put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T>
bool take(std::FILE* in, T& v) {
    return std::fread(&v, sizeof v, 1, in) == 1;
}

bool writeRawMesh(std::FILE* out, const RawMesh& raw) {
    std::string bytes;
    bytes.reserve(raw.nodes.size() * 24 + raw.elements.size() * 28 + raw.lineEdges.size() * 12 + 32);
    put(bytes, raw.nodes.size());
    for (const RawNode& n : raw.nodes) {
        put(bytes, n.x);
        put(bytes, n.y);
        put(bytes, n.inputPoint);
    }
    put(bytes, raw.elements.size());
    for (const RawElement& e : raw.elements) {
        put(bytes, e.plate);
        put(bytes, e.corners.size());
        for (int c : e.corners) put(bytes, c);
    }
    put(bytes, raw.lineEdges.size());
    for (const RawLineEdge& le : raw.lineEdges) {
        put(bytes, le.a);
        put(bytes, le.b);
        put(bytes, le.line);
    }
    put(bytes, raw.splitAll);
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
}

bool readRawMesh(std::FILE* in, RawMesh& raw) {
    raw = RawMesh{};
    std::size_t count = 0;
    if (!take(in, count) || count > (std::size_t{1} << 32)) return false;
    raw.nodes.resize(count);
    for (RawNode& n : raw.nodes) {
        if (!take(in, n.x) || !take(in, n.y) || !take(in, n.inputPoint)) return false;
    }
    if (!take(in, count) || count > (std::size_t{1} << 32)) return false;
    raw.elements.resize(count);
    for (RawElement& e : raw.elements) {
        std::size_t corners = 0;
        if (!take(in, e.plate) || !take(in, corners) || corners > 4) return false;
        e.corners.resize(corners);
        for (int& c : e.corners) {
            if (!take(in, c)) return false;
        }
    }
    if (!take(in, count) || count > (std::size_t{1} << 32)) return false;
    raw.lineEdges.resize(count);
    for (RawLineEdge& le : raw.lineEdges) {
        if (!take(in, le.a) || !take(in, le.b) || !take(in, le.line)) return false;
    }
    return take(in, raw.splitAll);
}

// Runs in a child process: meshes one strip and writes its mesh; the exit
// code says whether it did.
[[noreturn]] void meshStripAndExit(const MeshJob& strip, const std::set<int>& cutLines, std::FILE* out,
                                   pid_t parent) {
    // The strip's process ends with the mesher, and on its own after the
    // mesher's time limit.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    alarm(900);
    try {
        GmshSession session;
        for (const Attempt& attempt : largeAttempts()) {
            RawMesh raw;
            try {
                raw = meshOnce(strip, attempt, cutLines);
            } catch (...) {
                continue;
            }
            if (raw.elements.empty()) continue;
            _exit(writeRawMesh(out, raw) ? 0 : 1);
        }
    } catch (...) {
    }
    _exit(1);
}

// Meshes the strips side by side, each in a process of its own (Gmsh keeps
// one model per process), as many at a time as the mesher may use
// processors, and joins their meshes. The strips do not depend on the
// processor count, so neither does the mesh. False when a strip could not be
// meshed or the meshes do not fit together.
bool meshStripsSideBySide(const MeshJob& job, const PlatePieces& cut, RawMesh& joined) {
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::size_t count = cut.pieces.size();
    std::vector<std::unique_ptr<std::FILE, FileClose>> files;
    for (std::size_t j = 0; j < count; ++j) {
        files.emplace_back(std::tmpfile());
        if (!files.back()) return false;
    }
    const std::size_t limit = static_cast<std::size_t>(std::max(1, os::UsableCpus()));
    const pid_t self = getpid();
    std::map<pid_t, std::size_t> running;
    std::vector<bool> done(count, false);
    bool ok = true;
    auto waitOne = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto it = running.find(pid);
        if (it == running.end()) {
            if (pid < 0) running.clear();  // nothing left to wait for
            return;
        }
        done[it->second] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ok = ok && done[it->second];
        running.erase(it);
    };
    for (std::size_t j = 0; j < count && ok; ++j) {
        while (running.size() >= limit) waitOne();
        if (!ok) break;
        MeshJob strip{cut.pieces[j], job.control, 0.0};
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            ok = false;
            break;
        }
        if (pid == 0) meshStripAndExit(strip, cut.cutLines, files[j].get(), self);
        running[pid] = j;
    }
    while (!running.empty()) waitOne();
    if (!ok) return false;
    std::vector<RawMesh> parts(count);
    for (std::size_t j = 0; j < count; ++j) {
        if (!done[j] || std::fseek(files[j].get(), 0, SEEK_SET) != 0 ||
            !readRawMesh(files[j].get(), parts[j]))
            return false;
    }
    return !joinPieces(std::move(parts), cut, joined).failed();
}

// Estimated nodes above which a single plate is meshed in strips side by
// side; the environment variable TULVAR_TEILEN_AB sets another count.
double stripThreshold() {
    if (const char* text = std::getenv("TULVAR_TEILEN_AB"); text != nullptr) {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(text, text + std::strlen(text), v);
        if (ec == std::errc() && *end == '\0' && v > 0.0) return v;
    }
    return kStripNodeThreshold;
}

}  // namespace

MeshError generateWithGmsh(const MeshJob& job, QuadMesh& mesh) {
    // A large single plate is meshed in strips side by side; should that
    // fail anywhere, it is meshed whole below. The strips' processes are
    // started before this process starts Gmsh.
    if (job.geometry.plates.size() == 1 && job.estimatedNodes > kBlossomNodeLimit) {
        const int strips = platePieceCount(job.estimatedNodes, stripThreshold());
        if (strips > 1) {
            const PlatePieces cut = cutPlate(job.geometry, job.control.maxSize, strips);
            RawMesh raw;
            if (!cut.pieces.empty() && meshStripsSideBySide(job, cut, raw) &&
                !assembleQuadMesh(std::move(raw), job.geometry, mesh).failed()) {
                return {};
            }
        }
    }
    GmshSession session;
    // The first attempt serves nearly every slab; the others differ in what
    // can go wrong: a recombination that leaves triangles, smoothing or
    // recombination that tangles elements at the end of an interior line, a
    // triangulation that gives a kite at a sharp corner.
    const bool small = job.estimatedNodes <= kBlossomNodeLimit;
    const int fullQuadRecombination = small ? kBlossom : kSimple;
    std::vector<Attempt> attempts;
    if (small) attempts.push_back({kBlossom, false, kFrontalDelaunay, true});
    attempts.push_back({fullQuadRecombination, true, kFrontalDelaunay, true});
    attempts.push_back({fullQuadRecombination, true, kFrontalDelaunay, false});
    attempts.push_back({fullQuadRecombination, true, kDelaunay, false});
    if (small) attempts.push_back({kBlossom, false, kDelaunay, false});
    // Triangles split into three quadrilaterals each are convex whatever the
    // triangulation: the last resort for crowded geometry.
    attempts.push_back({kNone, true, kFrontalDelaunay, false});
    MeshError last{err::kInternal, "kein Netz erzeugt"};
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        RawMesh raw;
        try {
            raw = meshOnce(job, attempts[i]);
        } catch (...) {
            std::string message;
            try {
                gmsh::logger::getLastError(message);
            } catch (...) {
            }
            last = {err::kInternal,
                    "Netzgenerierung fehlgeschlagen" + (message.empty() ? "" : ": " + message)};
            continue;
        }
        const bool lastAttempt = i + 1 == attempts.size();
        // A triangle left by the recombination costs a global split, which
        // halves the element size; the full-quad way is tried first.
        if (!raw.splitAll && raw.hasTriangles() && !lastAttempt) continue;
        last = assembleQuadMesh(std::move(raw), job.geometry, mesh);
        if (!last.failed()) return last;
    }
    return last;
}

}  // namespace kelf::tulvar
