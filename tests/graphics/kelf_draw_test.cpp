// The command-line host draws a position document: system and loads views as
// PNG and SVG, usage errors and unreadable documents as failures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int Kelf(const std::string& args) {
    std::string cmd = "'";
    cmd.append(KELF_TOOL_PATH).append("' ").append(args).append(" > /dev/null 2>&1");
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string Anfang(const fs::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

TEST(KelfDraw, DrawsTheExampleAsPngAndSvg) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::string pos = (fs::path(src) / "examples" / "deckenplatte.qxx").string();
    const fs::path dir = fs::temp_directory_path() / ("kelf_draw_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(Kelf("draw '" + pos + "' --view system --out '" + (dir / "s.png").string() + "'"), 0);
    EXPECT_EQ(Anfang(dir / "s.png", 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_GT(fs::file_size(dir / "s.png"), 1000u);
    ASSERT_EQ(Kelf("draw '" + pos + "' --view loads --out '" + (dir / "l.svg").string() + "'"), 0);
    EXPECT_NE(Anfang(dir / "l.svg", 200).find("<svg"), std::string::npos);

    // The system in 3D from the stored view: a picture, the same bytes for the same input.
    ASSERT_EQ(Kelf("draw '" + pos + "' --view 3d --out '" + (dir / "a.png").string() + "'"), 0);
    ASSERT_EQ(Kelf("draw '" + pos + "' --view 3d --out '" + (dir / "b.png").string() + "'"), 0);
    EXPECT_EQ(Anfang(dir / "a.png", 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_GT(fs::file_size(dir / "a.png"), 10000u);
    EXPECT_EQ(Anfang(dir / "a.png", 1u << 22), Anfang(dir / "b.png", 1u << 22));
    // The example ships calculated: its result in 3D and its mesh are drawn.
    ASSERT_EQ(Kelf("draw '" + pos + "' --view 3d --component vz --out '" + (dir / "c.png").string() + "'"),
              0);
    EXPECT_EQ(Anfang(dir / "c.png", 8), std::string("\x89PNG\r\n\x1a\n"));
    ASSERT_EQ(Kelf("draw '" + pos + "' --view mesh --out '" + (dir / "m.png").string() + "'"), 0);
    EXPECT_EQ(Anfang(dir / "m.png", 8), std::string("\x89PNG\r\n\x1a\n"));
    // The two-field example's system is not calculated: a result in 3D needs results, and there is no
    // mesh.
    const std::string platte = (fs::path(src) / "examples" / "aufbau" / "platte-system.qxx").string();
    EXPECT_EQ(
        Kelf("draw '" + platte + "' --view 3d --component vz --out '" + (dir / "c2.png").string() + "'"), 1);
    EXPECT_EQ(Kelf("draw '" + platte + "' --view mesh --out '" + (dir / "x.png").string() + "'"), 1);
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    EXPECT_EQ(Kelf("draw '" + pos + "' --view mesh3 --out '" + (dir / "x.png").string() + "'"), 2);
    EXPECT_EQ(Kelf("draw '" + pos + "'"), 2);
    EXPECT_EQ(Kelf("draw '" + (dir / "fehlt.qxx").string() + "' --out '" + (dir / "y.png").string() + "'"),
              1);
    EXPECT_FALSE(fs::exists(dir / "y.png"));
    fs::remove_all(dir);
}

}  // namespace
