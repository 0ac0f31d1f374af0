// Runs the mesher program on small slabs in a folder of its own and checks the
// mesh it writes, or the error file for invalid input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "tests/tools/tulvar/mesh_qua_reader.h"

namespace kelf::tulvar::test {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string control(double size) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "Mesh\n1\n%.2f\n%.2f\n3\n", size, size);
    return buf;
}

// The input a mesh is checked against, read from the geometry file the way
// the calculation means it.
Slab slabFromGeo(const std::string& geo, double size) {
    Slab s;
    s.elementSize = size;
    std::map<int, std::array<double, 2>> all;
    std::map<int, std::array<int, 2>> lines;
    std::vector<std::pair<char, std::vector<int>>> loops;  // 'r' or 'h' (with region) and 'l'
    std::vector<int> loopRegion;
    std::istringstream in(geo);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string k;
        if (!(w >> k)) continue;
        if (k == "c") {
            int n;
            double x, y;
            w >> n >> x >> y;
            all[n] = {x, y};
            s.highestPointNumber = std::max(s.highestPointNumber, n);
        } else if (k == "e") {
            int n, a, b;
            w >> n >> a >> b;
            lines[n] = {a, b};
        } else if (k == "r" || k == "h" || k == "l") {
            int n, r;
            w >> n >> r;
            loops.push_back({k[0], {}});
            loopRegion.push_back(k == "h" ? r : n);
        } else if (k == "b") {
            int n;
            w >> n;
            loops.back().second.push_back(n);
        } else if (k == "p") {
            int n;
            w >> n;
            s.interiorPoints.push_back(n);
            s.points[n] = all.at(n);
        }
    }
    for (std::size_t i = 0; i < loops.size(); ++i) {
        std::vector<int> order;
        for (int l : loops[i].second) {
            s.lines[l] = lines.at(l);
            for (int p : lines.at(l)) s.points[p] = all.at(p);
        }
        if (loops[i].first == 'l') continue;
        // Chain the loop's lines into its point sequence.
        const auto& ls = loops[i].second;
        auto [a, b] = lines.at(ls[0]);
        const auto second = lines.at(ls[1]);
        int current = (b == second[0] || b == second[1]) ? b : a;
        order.push_back(current == b ? a : b);
        for (std::size_t k = 1; k < ls.size(); ++k) {
            order.push_back(current);
            const auto e = lines.at(ls[k]);
            current = e[0] == current ? e[1] : e[0];
        }
        if (loops[i].first == 'r') {
            s.plates.push_back({loopRegion[i], {order}});
        } else {
            for (auto& p : s.plates) {
                if (p.plate == loopRegion[i]) p.outline.push_back(order);
            }
        }
    }
    return s;
}

class TulvarProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = fs::current_path() / "tulvar_runs" / name;
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    // Runs "tulvar <args>" in the given folder (the work folder by default).
    // With `input`, that text is the program's standard input.
    int run(const std::vector<std::string>& args = {"tulvar"}, const fs::path& cwd = {},
            const std::optional<std::string>& input = std::nullopt) {
        const std::string folder = (cwd.empty() ? dir_ : cwd).string();
        if (input) writeText(dir_.parent_path() / (dir_.filename().string() + ".stdin"), *input);
        const std::string inputFile = (dir_.parent_path() / (dir_.filename().string() + ".stdin")).string();
        const pid_t pid = fork();
        if (pid == 0) {
            if (input && !std::freopen(inputFile.c_str(), "r", stdin)) _exit(127);
            if (chdir(folder.c_str()) != 0) _exit(127);
            std::vector<char*> argv{const_cast<char*>(TULVAR_EXE)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(TULVAR_EXE, argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Meshes the geometry and checks every property of the written mesh.
    QuaFile meshAndCheck(const std::string& geo, double size) {
        writeText(dir_ / "Mesh.geo", geo);
        writeText(dir_ / "tulvar.in", control(size));
        EXPECT_EQ(run(), 0) << readText(dir_ / "mesh.err");
        EXPECT_FALSE(fs::exists(dir_ / "mesh.err"));
        QuaFile mesh = readQua(readText(dir_ / "Mesh.qua"));
        const auto problems = checkMesh(mesh, slabFromGeo(geo, size));
        for (const auto& p : problems) ADD_FAILURE() << p;
        return mesh;
    }

    fs::path dir_;
};

// Plate 1: rectangle 4 m × 3 m.
const char* kRectangle =
    "c 1 0.000000 0.000000 0.00\n"
    "c 2 4.000000 0.000000 0.00\n"
    "c 3 4.000000 3.000000 0.00\n"
    "c 4 0.000000 3.000000 0.00\n"
    "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
    "r 1 1\nb 1\nb 2\nb 3\nb 4\n";

TEST_F(TulvarProgram, RectangleMeshHasEveryProperty) {
    const QuaFile mesh = meshAndCheck(kRectangle, 0.5);
    // 12 m² at 0.5 m: about 48 elements.
    EXPECT_GT(mesh.elements.size(), 30u);
    EXPECT_LT(mesh.elements.size(), 90u);
    for (const auto& e : mesh.elements) EXPECT_EQ(e.region(), 1);
}

// Starting Gmsh writes no FLTK preferences into the user's home (nor the system's folder).
TEST_F(TulvarProgram, MeshingWritesNoPreferenceFiles) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const char* old = std::getenv("HOME");
    const std::string alt = old != nullptr ? old : "";
    setenv("HOME", home.c_str(), 1);
    meshAndCheck(kRectangle, 1.0);
    if (alt.empty())
        unsetenv("HOME");
    else
        setenv("HOME", alt.c_str(), 1);
    EXPECT_TRUE(fs::is_empty(home)) << (fs::is_empty(home) ? ""
                                                           : fs::directory_iterator(home)->path().string());
    EXPECT_FALSE(fs::exists(dir_ / ".fltk"));
}

TEST_F(TulvarProgram, LShapedPlateWithHole) {
    // L of 6 m × 5 m less 3 m × 2.5 m, hole 1 m × 1 m listed counter-clockwise
    // in its lines but written clockwise through its "b" order.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 6 0 0.00\nc 3 6 2.5 0.00\nc 4 3 2.5 0.00\nc 5 3 5 0.00\nc 6 0 5 0.00\n"
        "c 7 1 1 0.00\nc 8 2 1 0.00\nc 9 2 2 0.00\nc 10 1 2 0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 6 5 0 0\ne 6 6 1 6 0 0\n"
        "e 7 7 8 7 0 0\ne 8 8 9 8 0 0\ne 9 9 10 9 0 0\ne 10 10 7 10 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\n"
        "h 2 1\nb 10\nb 9\nb 8\nb 7\n";
    meshAndCheck(geo, 0.4);
}

TEST_F(TulvarProgram, TwoPlatesSharingALine) {
    // Plates 1 (0..3) and 2 (3..5) share line 2; plate 2 walks it backwards.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 3 0 0.00\nc 3 3 2 0.00\nc 4 0 2 0.00\nc 5 5 0 0.00\nc 6 5 2 0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
        "e 5 2 5 5 0 0\ne 6 5 6 6 0 0\ne 7 6 3 7 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\n"
        "r 2 2\nb 5\nb 6\nb 7\nb 2\n";
    const QuaFile mesh = meshAndCheck(geo, 0.5);
    std::set<int> regions;
    int onShared = 0;
    for (const auto& e : mesh.elements) {
        regions.insert(e.region());
        for (int i = 0; i < 4; ++i) onShared += e.code(i) == 2 - 1024;
    }
    EXPECT_EQ(regions, (std::set<int>{1, 2}));
    // Every edge of line 2 is listed by one element on each side.
    EXPECT_GT(onShared, 0);
    EXPECT_EQ(onShared % 2, 0);
}

TEST_F(TulvarProgram, PointsOnLinesAreNodesOfTheirLines) {
    // Plates 1 (0..3) and 2 (3..5) share line 2. Point 7 on line 2 comes as a node only (the
    // calculation gives no interior point on a boundary), point 8 on the outline line 1 as an interior
    // point of plate 1, point 9 on the interior line 8 likewise: each is a node with its number, split
    // into its line, point 7 a corner of both plates' elements.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 3 0 0.00\nc 3 3 2 0.00\nc 4 0 2 0.00\nc 5 5 0 0.00\nc 6 5 2 0.00\n"
        "c 7 3 1.1 0.00\nc 8 1.5 0 0.00\nc 9 1.5 1.5 0.00\nc 10 0.5 1.5 0.00\nc 11 2.5 1.5 0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
        "e 5 2 5 5 0 0\ne 6 5 6 6 0 0\ne 7 6 3 7 0 0\ne 8 10 11 8 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\n"
        "r 2 2\nb 5\nb 6\nb 7\nb 2\n"
        "l 1 1\nb 8\np 8 1\np 9 1\n";
    writeText(dir_ / "Mesh.geo", geo);
    writeText(dir_ / "tulvar.in", control(0.5));
    ASSERT_EQ(run(), 0) << readText(dir_ / "mesh.err");
    const QuaFile mesh = readQua(readText(dir_ / "Mesh.qua"));
    // Point 7 is a used input point of the mesh although no region lists it.
    Slab slab = slabFromGeo(geo, 0.5);
    slab.points[7] = {3.0, 1.1};
    for (const auto& p : checkMesh(mesh, slab)) ADD_FAILURE() << p;
    const std::map<int, std::array<double, 2>> soll = {{7, {3.0, 1.1}}, {8, {1.5, 0.0}}, {9, {1.5, 1.5}}};
    for (const auto& [nummer, xy] : soll) {
        const auto knoten = std::find_if(mesh.nodes.begin(), mesh.nodes.end(),
                                         [&](const QuaNode& n) { return n.number == nummer; });
        ASSERT_NE(knoten, mesh.nodes.end()) << "Punkt " << nummer << " ist kein Knoten";
        EXPECT_NEAR(knoten->x, xy[0], 1e-9);
        EXPECT_NEAR(knoten->y, xy[1], 1e-9);
    }
    std::set<int> regionenAn7;
    for (const auto& e : mesh.elements)
        for (int i = 0; i < 4; ++i)
            if (e.corner(i) == 7) regionenAn7.insert(e.region());
    EXPECT_EQ(regionenAn7, (std::set<int>{1, 2}));
}

TEST_F(TulvarProgram, InteriorLineAndPointAreMeshedIn) {
    // Line 5 from point 5 to 6 and point 7 inside the rectangle.
    const std::string geo =
        std::string(kRectangle) +
        "c 5 1.000000 1.000000 0.00\nc 6 2.700000 2.100000 0.00\nc 7 3.300000 0.700000 0.00\n"
        "e 5 5 6 5 0 0\nl 1 1\nb 5\np 7 1\n";
    meshAndCheck(geo, 0.5);
}

TEST_F(TulvarProgram, PointWithOnlyGeometricLoadIsLeftOutAndNumbersStayApart) {
    // Point 5 carries only a geometric load, so the calculation leaves it out
    // of the geometry; point 9 lies outside every plate and gets no "p" line.
    const std::string geo = std::string(kRectangle) + "c 6 2.000000 1.500000 0.00\nc 9 9.0 9.0 0.00\np 6 1\n";
    const QuaFile mesh = meshAndCheck(geo, 0.5);
    for (const auto& n : mesh.nodes) {
        EXPECT_NE(n.number, 5);
        EXPECT_NE(n.number, 9) << "a point outside the plates is no node";
        if (n.number > 6) {
            EXPECT_GT(n.number, 9) << "generated nodes follow the highest input point";
        }
    }
    // With the model's highest point number in the control file, generated
    // nodes stay clear of points left out of the geometry as well.
    writeText(dir_ / "tulvar.in", "Mesh\n1\n0.50\n0.50\n3\n20\n");
    ASSERT_EQ(run(), 0);
    for (const auto& n : readQua(readText(dir_ / "Mesh.qua")).nodes) {
        EXPECT_TRUE(n.number <= 6 || n.number > 20) << n.number;
    }
}

TEST_F(TulvarProgram, MeshFollowsTheShortestLine) {
    // A 0.2 m step in the outline with an element size of 1.0 m.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 5 0 0.00\nc 3 5 2 0.00\nc 4 2.5 2 0.00\nc 5 2.5 2.2 0.00\nc 6 0 2.2 0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 6 5 0 0\ne 6 6 1 6 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\n";
    writeText(dir_ / "Mesh.geo", geo);
    writeText(dir_ / "tulvar.in", control(1.0));
    ASSERT_EQ(run(), 0);
    const QuaFile mesh = readQua(readText(dir_ / "Mesh.qua"));
    Slab slab = slabFromGeo(geo, 0.0);  // size not checked: the mesh is graded
    for (const auto& p : checkMesh(mesh, slab)) ADD_FAILURE() << p;
    std::map<int, std::array<double, 2>> xy;
    for (const auto& n : mesh.nodes) xy[n.number] = {n.x, n.y};
    // Edges at point 4 are no longer than the 0.2 m line beside it (with
    // the generator's grading).
    double longest = 0.0;
    for (const auto& e : mesh.elements) {
        for (int i = 0; i < 4; ++i) {
            const int a = e.corner(i), b = e.corner((i + 1) % 4);
            if (a == 4 || b == 4) {
                longest = std::max(longest, std::hypot(xy[a][0] - xy[b][0], xy[a][1] - xy[b][1]));
            }
        }
    }
    EXPECT_LT(longest, 0.45);
}

TEST_F(TulvarProgram, PlateFillingAHoleOfAnotherPlate) {
    // Plate 3 fills hole 2 of plate 1; the interior line 9 lies in plate 3
    // although the calculation names plate 1 for it.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 4 0 0.00\nc 3 4 4 0.00\nc 4 0 4 0.00\n"
        "c 5 1 1 0.00\nc 6 3 1 0.00\nc 7 3 3 0.00\nc 8 1 3 0.00\nc 11 1.5 2 0.00\nc 12 2.5 2 0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
        "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\ne 9 11 12 9 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\n"
        "r 3 3\nb 5\nb 6\nb 7\nb 8\n"
        "h 2 1\nb 8\nb 7\nb 6\nb 5\n"
        "l 1 1\nb 9\n";
    meshAndCheck(geo, 0.4);
}

TEST_F(TulvarProgram, HoleAndPlateTouchingAtCorners) {
    // Hole 2 touches the outline of plate 1 at point 5; triangle plate 3
    // touches plate 1 at point 3 only.
    const std::string geo =
        "c 1 0 0 0\nc 2 3 0 0\nc 3 3 3 0\nc 4 0 3 0\nc 5 1.5 0 0\nc 6 2 1 0\nc 7 1 1 0\nc 8 5 3 0\nc 9 4 5 "
        "0\n"
        "e 1 1 5 1 0 0\ne 2 5 2 2 0 0\ne 3 2 3 3 0 0\ne 4 3 4 4 0 0\ne 5 4 1 5 0 0\ne 6 5 7 6 0 0\n"
        "e 7 7 6 7 0 0\ne 8 6 5 8 0 0\ne 9 3 8 9 0 0\ne 10 8 9 10 0 0\ne 11 9 3 11 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nh 2 1\nb 6\nb 7\nb 8\nr 3 3\nb 9\nb 10\nb 11\n";
    meshAndCheck(geo, 0.3);
}

TEST_F(TulvarProgram, SharpCornerAndNarrowNotch) {
    // A corner of 20° at point 2 and a notch 0.15 m wide at an element size
    // of 0.5 m: the mesh is refined there and stays convex.
    const std::string geo =
        "c 1 0 0 0\nc 2 6 0 0\nc 3 1.5 1.638 0\nc 4 1.5 3 0\nc 5 1.35 3 0\nc 6 1.35 1 0\nc 7 0 1 0\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 1 7 "
        "0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\nb 7\n";
    writeText(dir_ / "Mesh.geo", geo);
    writeText(dir_ / "tulvar.in", control(0.5));
    ASSERT_EQ(run(), 0) << readText(dir_ / "mesh.err");
    for (const auto& p : checkMesh(readQua(readText(dir_ / "Mesh.qua")), slabFromGeo(geo, 0.0)))
        ADD_FAILURE() << p;
}

TEST_F(TulvarProgram, InteriorLineAndPointCloseToTheEdge) {
    // Line 5 ends 0.02 m from the right edge, point 7 lies 0.02 m above the
    // bottom edge: the edges are refined across the gaps.
    const std::string geo =
        "c 1 0 0 0\nc 2 6 0 0\nc 3 6 4 0\nc 4 0 4 0\nc 5 1 2 0\nc 6 5.98 2.3 0\nc 7 3 0.02 0\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\ne 5 5 6 5 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\np 7 1\n";
    writeText(dir_ / "Mesh.geo", geo);
    writeText(dir_ / "tulvar.in", control(0.5));
    ASSERT_EQ(run(), 0) << readText(dir_ / "mesh.err");
    for (const auto& p : checkMesh(readQua(readText(dir_ / "Mesh.qua")), slabFromGeo(geo, 0.0)))
        ADD_FAILURE() << p;
}

TEST_F(TulvarProgram, LargerSlabTakesTheFullQuadPath) {
    // About 8 000 nodes: above the limit for Blossom at the element size, so
    // the slab is meshed at twice the size and every element split; the
    // interior line and point must stay conforming through the split.
    const std::string geo =
        "c 1 0 0 0.00\nc 2 12 0 0.00\nc 3 12 8 0.00\nc 4 0 8 0.00\nc 5 2 2 0.00\nc 6 9.5 6.3 0.00\nc 7 8 1.5 "
        "0.00\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\ne 5 5 6 5 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\np 7 1\n";
    const QuaFile mesh = meshAndCheck(geo, 0.11);
    EXPECT_GT(mesh.nodes.size(), 6000u);
}

// Mean deviation of the corner angles from 90° and the largest corner angle (degrees).
std::pair<double, double> cornerAngles(const QuaFile& mesh) {
    std::map<int, std::array<double, 2>> xy;
    for (const auto& n : mesh.nodes) xy[n.number] = {n.x, n.y};
    double deviation = 0.0, largest = 0.0;
    for (const auto& e : mesh.elements) {
        for (int i = 0; i < 4; ++i) {
            const auto& p = xy[e.corner((i + 3) % 4)];
            const auto& c = xy[e.corner(i)];
            const auto& n = xy[e.corner((i + 1) % 4)];
            const double a =
                std::atan2(std::abs((n[0] - c[0]) * (p[1] - c[1]) - (n[1] - c[1]) * (p[0] - c[0])),
                           (n[0] - c[0]) * (p[0] - c[0]) + (n[1] - c[1]) * (p[1] - c[1])) *
                180.0 / M_PI;
            deviation += std::abs(a - 90.0);
            largest = std::max(largest, a);
        }
    }
    return {deviation / (4.0 * static_cast<double>(mesh.elements.size())), largest};
}

// Most nodes on one line x = const strictly inside the plate's x range (0 … width).
std::size_t longestColumn(const QuaFile& mesh, double width) {
    std::map<long long, std::size_t> columns;
    for (const auto& n : mesh.nodes) {
        if (n.x > 1e-3 && n.x < width - 1e-3) ++columns[std::llround(n.x * 1e6)];
    }
    std::size_t most = 0;
    for (const auto& [x, count] : columns) most = std::max(most, count);
    return most;
}

// Above the strip threshold (lowered for the test through TULVAR_TEILEN_AB)
// a single plate is cut into strips that are meshed side by side and joined:
// one conforming mesh (checked in full, no two nodes at one place) whose
// elements are as good as those of the plate meshed whole, with lines of
// nodes straight across the plate where it was cut.
TEST_F(TulvarProgram, LargePlateMeshedInStripsIsOneConformingMesh) {
    // 12 m × 8 m, a hole across x = 3, an interior line and a point.
    const std::string geo =
        "c 1 0 0 0\nc 2 12 0 0\nc 3 12 8 0\nc 4 0 8 0\n"
        "c 5 2 3 0\nc 6 2 4.5 0\nc 7 3.5 4.5 0\nc 8 3.5 3 0\n"
        "c 9 5 1 0\nc 10 5.2 7 0\nc 11 9 4 0\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
        "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\ne 9 9 10 9 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 5\nb 6\nb 7\nb 8\nl 1 1\nb 9\np 11 1\n";
    const double size = 0.11;  // about 8,300 nodes
    unsetenv("TULVAR_TEILEN_AB");
    const QuaFile whole = meshAndCheck(geo, size);
    setenv("TULVAR_TEILEN_AB", "4000", 1);
    const QuaFile strips = meshAndCheck(geo, size);
    unsetenv("TULVAR_TEILEN_AB");

    std::set<std::pair<long long, long long>> places;
    for (const auto& n : strips.nodes) {
        EXPECT_TRUE(places.insert({std::llround(n.x * 1e5), std::llround(n.y * 1e5)}).second)
            << "two nodes at " << n.x << " " << n.y;
    }
    // A cut: 8 m at 0.22 m between its own nodes, halved by the split.
    EXPECT_GE(longestColumn(strips, 12.0), 70u);
    EXPECT_LT(longestColumn(whole, 12.0), 30u);
    EXPECT_NEAR(static_cast<double>(strips.nodes.size()), static_cast<double>(whole.nodes.size()),
                0.05 * static_cast<double>(whole.nodes.size()));
    const auto [deviationWhole, largestWhole] = cornerAngles(whole);
    const auto [deviationStrips, largestStrips] = cornerAngles(strips);
    EXPECT_LT(deviationStrips, 1.1 * deviationWhole + 0.5);
    EXPECT_LT(largestStrips, std::max(largestWhole, 160.0) + 1.0);
}

struct ErrorCase {
    const char* name;
    std::string geo;
    int number;
};

class TulvarErrors : public TulvarProgram, public ::testing::WithParamInterface<ErrorCase> {};

const std::string kSquarePoints = "c 1 0 0 0.00\nc 2 2 0 0.00\nc 3 2 2 0.00\nc 4 0 2 0.00\n";
const std::string kSquareLines = "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n";

TEST_P(TulvarErrors, WritesErrorFileAndNoMesh) {
    const ErrorCase& c = GetParam();
    writeText(dir_ / "Mesh.geo", c.geo);
    writeText(dir_ / "tulvar.in", control(0.5));
    writeText(dir_ / "Mesh.qua", "an old mesh that must not survive\n");
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(fs::exists(dir_ / "Mesh.qua"));
    const std::string err = readText(dir_ / "mesh.err");
    std::istringstream in(err);
    std::string word;
    int number = -1;
    in >> word >> number;
    EXPECT_EQ(number, c.number) << err;
    const auto lineEnd = err.find('\n');
    ASSERT_NE(lineEnd, std::string::npos);
    EXPECT_GT(err.size(), lineEnd + 2) << "message line present";
}

INSTANTIATE_TEST_SUITE_P(
    InvalidInput, TulvarErrors,
    ::testing::Values(
        ErrorCase{"FewerThanThreeEdges",
                  "c 1 0 0 0\nc 2 1 0 0\ne 1 1 2 1 0 0\ne 2 2 1 2 0 0\nr 1 1\nb 1\nb 2\n", 20},
        ErrorCase{"Clockwise", kSquarePoints + kSquareLines + "r 1 1\nb 4\nb 3\nb 2\nb 1\n", 26},
        ErrorCase{"CrossingEdges",
                  "c 1 0 0 0\nc 2 2 0 0\nc 3 0 2 0\nc 4 2 2 0\n"  // bow tie 1-2-3-4
                  "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n",
                  27},
        ErrorCase{"InteriorLineCrossesOutline",
                  kSquarePoints + "c 5 1 1 0\nc 6 3 1 0\n" + kSquareLines +
                      "e 5 5 6 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n",
                  27},
        ErrorCase{"RegionNotClosed",
                  kSquarePoints + "c 5 0 1 0\ne 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\nr "
                                  "1 1\nb 1\nb 2\nb 3\nb 4\n",
                  28},
        ErrorCase{"EdgeTwiceInRegion", kSquarePoints + kSquareLines + "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 2\n", 17},
        ErrorCase{"SameNodeAtBothEnds",
                  kSquarePoints + kSquareLines + "e 5 3 3 5 0 0\nr 1 1\nb 1\nb 2\nb 5\nb 3\nb 4\n", 10},
        ErrorCase{"HoleOutsideItsPlate",
                  kSquarePoints + "c 5 3 0.5 0\nc 6 4 0.5 0\nc 7 4 1 0\n" + kSquareLines +
                      "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 5 7 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 7\nb "
                      "6\nb 5\n",
                  24},
        ErrorCase{"OverlappingPlates",
                  kSquarePoints + "c 5 1 1 0\nc 6 3 1 0\nc 7 3 3 0\nc 8 1 3 0\n" + kSquareLines +
                      "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\n"
                      "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 5\nb 6\nb 7\nb 8\n",
                  27},
        ErrorCase{"PlateInsidePlate",
                  kSquarePoints + "c 5 0.5 0.5 0\nc 6 1.5 0.5 0\nc 7 1.5 1.5 0\nc 8 0.5 1.5 0\n" +
                      kSquareLines +
                      "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\n"
                      "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 5\nb 6\nb 7\nb 8\n",
                  24},
        ErrorCase{
            "InteriorLineInHole",
            kSquarePoints +
                "c 5 0.5 0.5 0\nc 6 1.5 0.5 0\nc 7 1.5 1.5 0\nc 8 0.5 1.5 0\nc 9 0.8 1 0\nc 10 1.2 1 0\n" +
                kSquareLines +
                "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\ne 9 9 10 9 0 0\n"
                "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 8\nb 7\nb 6\nb 5\nl 1 1\nb 9\n",
            53},
        ErrorCase{"InteriorPointInHole",
                  kSquarePoints + "c 5 0.5 0.5 0\nc 6 1.5 0.5 0\nc 7 1.5 1.5 0\nc 8 0.5 1.5 0\nc 9 1 1 0\n" +
                      kSquareLines +
                      "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\n"
                      "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 8\nb 7\nb 6\nb 5\np 9 1\n",
                  39},
        ErrorCase{"PointsOnTopOfEachOther",
                  kSquarePoints + "c 5 1 1 0\nc 6 1.00001 1 0\n" + kSquareLines +
                      "r 1 1\nb 1\nb 2\nb 3\nb 4\np 5 1\np 6 1\n",
                  5},
        ErrorCase{"WrongFieldCount", "c 1 0 0\n", 41},
        ErrorCase{"HugeNumber", "c 99999999999999999999 0 0 0\n", 41}, ErrorCase{"EmptyFile", "", 46}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TulvarProgram, CrlfLineEndsAreRead) {
    std::string geo = kRectangle;
    std::string crlf;
    for (char c : geo) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeText(dir_ / "Mesh.geo", crlf);
    writeText(dir_ / "tulvar.in", "Mesh\r\n1\r\n0.50\r\n0.50\r\n3\r\n");
    EXPECT_EQ(run(), 0) << readText(dir_ / "mesh.err");
    EXPECT_TRUE(checkMesh(readQua(readText(dir_ / "Mesh.qua")), slabFromGeo(geo, 0.5)).empty());
}

TEST_F(TulvarProgram, ControlFileAndCommandLine) {
    writeText(dir_ / "Mesh.geo", kRectangle);
    // Missing control file: error 45.
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 45\n", 0), 0u);
    // Element size 0 (written with two decimals from 0.004): error 39.
    writeText(dir_ / "tulvar.in", control(0.004));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 39\n", 0), 0u);
    // An element size that would give a billion nodes is refused, not tried.
    writeText(dir_ / "tulvar.in", "Mesh\n1\n0.0001\n0.0001\n3\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 4\n", 0), 0u);
    // A base name reaching out of the work folder is refused.
    writeText(dir_ / "tulvar.in", "../Mesh\n1\n0.50\n0.50\n3\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 41\n", 0), 0u);
    // The folder as argument, from elsewhere; an old error file is removed.
    writeText(dir_ / "tulvar.in", control(0.5));
    EXPECT_EQ(run({dir_.string()}, dir_.parent_path()), 0);
    EXPECT_FALSE(fs::exists(dir_ / "mesh.err"));
    EXPECT_TRUE(fs::exists(dir_ / "Mesh.qua"));
    EXPECT_EQ(run({"a", "b"}), 2);
}

// Started ahead, the program touches the work folder only after the line "start"; any other
// end of its input ends it without a file.
TEST_F(TulvarProgram, StartedAheadItWaitsForTheStartLine) {
    writeText(dir_ / "Mesh.geo", kRectangle);
    writeText(dir_ / "tulvar.in", control(0.5));
    for (const char* input : {"", "stop\n", "start", "starten\n"}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(run({"--wait-for-start", "tulvar"}, {}, input), 2);
        EXPECT_FALSE(fs::exists(dir_ / "mesh.err"));
        EXPECT_FALSE(fs::exists(dir_ / "Mesh.qua"));
    }
    EXPECT_EQ(run({"--wait-for-start", "tulvar"}, {}, "start\n"), 0) << readText(dir_ / "mesh.err");
    EXPECT_TRUE(checkMesh(readQua(readText(dir_ / "Mesh.qua")), slabFromGeo(kRectangle, 0.5)).empty());
}

}  // namespace
}  // namespace kelf::tulvar::test
