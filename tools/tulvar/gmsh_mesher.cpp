#include "tools/tulvar/gmsh_mesher.h"

#include <gmsh.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace kelf::tulvar {
namespace {

// Gmsh recombination algorithms.
constexpr int kBlossom = 1;
constexpr int kFullQuadSimple = 2;
constexpr int kFullQuadBlossom = 3;
constexpr int kFrontalDelaunay = 6;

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
    std::map<int, int> pointTag;        // input point number -> Gmsh point tag
    std::map<int, int> lineTag;         // input line number -> Gmsh curve tag
    std::vector<int> surfaceTag;        // per plate
};

// Mesh size at a point: the element size, or the shortest line at the point
// when that is shorter, so that the mesh follows short lines.
std::map<int, double> pointSizes(const SlabGeometry& g, double size) {
    std::map<int, double> sizes;
    for (const auto& [n, p] : g.points) sizes[n] = size;
    for (const auto& [n, l] : g.lines) {
        const GeoPoint& a = g.points.at(l.startPoint);
        const GeoPoint& b = g.points.at(l.endPoint);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        sizes[l.startPoint] = std::min(sizes[l.startPoint], len);
        sizes[l.endPoint] = std::min(sizes[l.endPoint], len);
    }
    return sizes;
}

Model buildModel(const SlabGeometry& g, const ControlInput& control) {
    namespace geo = gmsh::model::geo;
    gmsh::model::add("slab");
    Model m;
    const auto sizes = pointSizes(g, control.maxSize);
    int tag = 0;
    for (const auto& [n, p] : g.points) m.pointTag[n] = geo::addPoint(p.x, p.y, 0.0, sizes.at(n), ++tag);
    tag = 0;
    for (const auto& [n, l] : g.lines) m.lineTag[n] = geo::addLine(m.pointTag.at(l.startPoint), m.pointTag.at(l.endPoint), ++tag);
    auto loop = [&](const SlabLoop& s) {
        std::vector<int> curves;
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            const int t = m.lineTag.at(s.lines[i]);
            curves.push_back(s.reversed[i] ? -t : t);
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
        for (int l : g.plates[i].interiorLines) curves.push_back(m.lineTag.at(l));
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
    for (const auto& [number, tag] : m.lineTag) {
        gmsh::model::mesh::getElements(types, elementTags, nodeTags, 1, tag);
        for (std::size_t t = 0; t < types.size(); ++t) {
            if (types[t] != 1) continue;
            for (std::size_t e = 0; e < elementTags[t].size(); ++e) {
                raw.lineEdges.push_back({index.at(nodeTags[t][2 * e]), index.at(nodeTags[t][2 * e + 1]), number});
            }
        }
    }
    return raw;
}

RawMesh meshOnce(const MeshJob& job, int recombination) {
    gmsh::model::remove();
    const Model model = buildModel(job.geometry, job.control);
    gmsh::option::setNumber("Mesh.Algorithm", kFrontalDelaunay);
    gmsh::option::setNumber("Mesh.RecombineAll", 1);
    gmsh::option::setNumber("Mesh.RecombinationAlgorithm", recombination);
    gmsh::option::setNumber("Mesh.MeshSizeMax", job.control.maxSize);
    gmsh::option::setNumber("Mesh.MeshSizeFromPoints", 1);
    gmsh::option::setNumber("Mesh.Smoothing", std::min(job.control.relaxations, 10));
    gmsh::model::mesh::generate(2);
    return extract(job.geometry, model);
}

}  // namespace

MeshError generateWithGmsh(const MeshJob& job, QuadMesh& mesh) {
    GmshSession session;
    const std::vector<int> attempts = job.estimatedNodes <= kBlossomNodeLimit
                                          ? std::vector<int>{kBlossom, kFullQuadBlossom, kFullQuadSimple}
                                          : std::vector<int>{kFullQuadBlossom, kFullQuadSimple};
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
            last = {err::kInternal, "Netzgenerierung fehlgeschlagen" + (message.empty() ? "" : ": " + message)};
            continue;
        }
        const bool lastAttempt = i + 1 == attempts.size();
        // A triangle left by the recombination costs a global split, which
        // halves the element size; another recombination is tried first.
        if (raw.hasTriangles() && !lastAttempt) continue;
        last = assembleQuadMesh(std::move(raw), job.geometry, mesh);
        if (!last.failed()) return last;
    }
    return last;
}

}  // namespace kelf::tulvar
