/*
 * Runs the mesher in a folder of its own per fixture test and judges it by its exit code and the
 * files it leaves. The generator is passed in as a callable, so a test can let it succeed, fail,
 * throw or look at the folder in the middle of a run. The last test covers only how command
 * arguments become a folder and a control name.
 */
#include "tools/tulvar/mesher_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelf::tulvar {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so the comparison in the test fails instead of
// an exception ending it.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the content is written before
    // the mesher starts.
    std::ofstream(p, std::ios::binary) << text;
}

const char* kSquare =
    "c 1 0 0 0\nc 2 2 0 0\nc 3 2 2 0\nc 4 0 2 0\n"
    "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n";

class MesherRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders apart, and clearing the folder first keeps results of
        // an earlier run from deciding this one.
        dir_ = fs::current_path() / "tulvar_run" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeText(dir_ / "tulvar.in", "Mesh\n1\n0.50\n0.50\n3\n");
        writeText(dir_ / "Mesh.geo", kSquare);
    }
    fs::path dir_;
};

// The square as one element.
MeshError oneQuad(const MeshJob& job, QuadMesh& mesh) {
    // Elements and line edges name nodes by position from 0, while the third value of a node is
    // its input point from 1.
    RawMesh raw;
    raw.nodes = {{0, 0, 1}, {2, 0, 2}, {2, 2, 3}, {0, 2, 4}};
    raw.elements = {{1, {0, 1, 2, 3}}};
    raw.lineEdges = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}};
    return assembleQuadMesh(raw, job.geometry, mesh);
}

TEST_F(MesherRun, WritesTheMeshAndRemovesAnOldErrorFile) {
    writeText(dir_ / "mesh.err", "Fehler 26\n\n");
    EXPECT_EQ(runMesher(dir_, "tulvar", oneQuad), kExitMeshWritten);
    EXPECT_FALSE(fs::exists(dir_ / "mesh.err"));
    EXPECT_FALSE(fs::exists(dir_ / "Mesh.qua.tmp"));
    EXPECT_NE(readText(dir_ / "Mesh.qua").find("\nq 1 1 1 2 3 4 -1023 -1022 -1021 -1020 0\n"),
              std::string::npos);
}

TEST_F(MesherRun, GeneratorFailureLeavesOnlyTheErrorFile) {
    // An old mesh is put there so that the test shows it being removed, not just never written.
    writeText(dir_ / "Mesh.qua", "old mesh\n");
    auto failing = [](const MeshJob&, QuadMesh&) { return MeshError{err::kBadAngle, "Element bei x=1 y=2"}; };
    EXPECT_EQ(runMesher(dir_, "tulvar", failing), kExitErrorFileWritten);
    EXPECT_FALSE(fs::exists(dir_ / "Mesh.qua"));
    EXPECT_EQ(readText(dir_ / "mesh.err"),
              "Fehler 64\nElement weist einen unzulaessigen Winkel auf: Element bei x=1 y=2\n");

    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception must end up as error 100 in the file.
    auto throwing = [](const MeshJob&, QuadMesh&) -> MeshError { throw std::runtime_error("out of memory"); };
    EXPECT_EQ(runMesher(dir_, "tulvar", throwing), kExitErrorFileWritten);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 100\n", 0), 0u);
}

TEST_F(MesherRun, AnErrorFileStandsWhileTheGeneratorRuns) {
    // Should the program die inside the generator, the calculation finds
    // this error file, not a missing or old mesh.
    writeText(dir_ / "Mesh.qua", "old mesh\n");
    auto probe = [&](const MeshJob& job, QuadMesh& mesh) {
        EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 100\n", 0), 0u);
        EXPECT_FALSE(fs::exists(dir_ / "Mesh.qua"));
        return oneQuad(job, mesh);
    };
    EXPECT_EQ(runMesher(dir_, "tulvar", probe), kExitMeshWritten);
}

TEST_F(MesherRun, InputErrorsNeverReachTheGenerator) {
    // ADD_FAILURE records the failure without leaving the lambda, so it can still return a value.
    auto never = [](const MeshJob&, QuadMesh&) {
        ADD_FAILURE() << "generator called";
        return MeshError{};
    };
    writeText(dir_ / "Mesh.geo", "c 1 0 0 0\n");
    EXPECT_EQ(runMesher(dir_, "tulvar", never), kExitErrorFileWritten);
    EXPECT_EQ(readText(dir_ / "mesh.err").rfind("Fehler 46\n", 0), 0u);
    fs::remove(dir_ / "Mesh.geo");
    EXPECT_EQ(runMesher(dir_, "tulvar", never), kExitErrorFileWritten);
    EXPECT_EQ(readText(dir_ / "mesh.err"),
              "Fehler 45\nAngegebenes File kann nicht geoeffnet werden: Mesh.geo\n");
    // Without the folder there is no place for an error file, hence the separate exit code.
    EXPECT_EQ(runMesher(dir_ / "missing", "tulvar", never), kExitNoFileWritten);
}

TEST(MesherArguments, ControlNameOrFolder) {
    const fs::path here = fs::current_path();
    struct Case {
        std::vector<std::string> args;
        fs::path folder;
        std::string control;
        bool ok;
    };
    // An existing folder is taken as the place to work with the default control name; any other
    // path is split into folder and name, and a trailing ".in" is dropped.
    const Case cases[] = {
        {{}, ".", "tulvar", true},
        {{"tulvar"}, ".", "tulvar", true},
        {{"tulvar.in"}, ".", "tulvar", true},
        {{"/work/run/tulvar"}, "/work/run", "tulvar", true},
        {{here.string()}, here, "tulvar", true},
        {{"a", "b"}, ".", "tulvar", false},
    };
    for (const Case& c : cases) {
        fs::path folder;
        std::string control;
        EXPECT_EQ(resolveArguments(c.args, folder, control), c.ok);
        if (c.ok) {
            EXPECT_EQ(folder, c.folder);
            EXPECT_EQ(control, c.control);
        }
    }
}

}  // namespace
}  // namespace kelf::tulvar
