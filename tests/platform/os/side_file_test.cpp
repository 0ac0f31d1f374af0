// Files replaced whole through a side file beside them: links planted where side files used to be
// named (fixed or by process id) are never followed, a link under the target's own name is
// replaced rather than written through, and a failed write leaves the target and nothing else.

#include "platform/os/side_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/os/folders.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Schreibe(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

class SideFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid());
        fs::create_directory(ordner_.path() / "fremd");
        opfer_ = ordner_.path() / "fremd" / "opfer.txt";
        Schreibe(opfer_, "nicht anfassen\n");
    }
    os::PrivateTempFolder ordner_{"side-file-test"};
    fs::path opfer_;
};

TEST_F(SideFileTest, PlantedLinksAreNeitherFollowedNorWrittenThrough) {
    const fs::path ziel = ordner_.path() / "bild.png";
    // Where the side files of the picture, the PDF and the converter stood before.
    const std::string fest[] = {"bild.png.part", "bild.png." + std::to_string(::getpid()) + ".part",
                                "bild.png.teil", "bild.png.tmp"};
    for (const std::string& n : fest) fs::create_symlink(opfer_, ordner_.path() / n);
    std::string fehler;
    ASSERT_TRUE(os::WriteReplacing(ziel, "neu", fehler)) << fehler;
    EXPECT_EQ(Lies(ziel), "neu");
    EXPECT_EQ(Lies(opfer_), "nicht anfassen\n");
    for (const std::string& n : fest) {
        EXPECT_TRUE(fs::is_symlink(ordner_.path() / n)) << n;
        EXPECT_EQ(fs::read_symlink(ordner_.path() / n), opfer_) << n;
    }
    // A link under the target's name is replaced by the new file; what it pointed to stays.
    fs::remove(ziel);
    fs::create_symlink(opfer_, ziel);
    ASSERT_TRUE(os::WriteReplacing(ziel, "zweite", fehler)) << fehler;
    EXPECT_FALSE(fs::is_symlink(ziel));
    EXPECT_EQ(Lies(ziel), "zweite");
    EXPECT_EQ(Lies(opfer_), "nicht anfassen\n");
    // Kept only as far as other processes see it: the same file, the same protection.
    fs::remove(ziel);
    fs::create_symlink(opfer_, ziel);
    ASSERT_TRUE(os::WriteReplacing(ziel, "dritte", fehler, os::Durability::Visible)) << fehler;
    EXPECT_FALSE(fs::is_symlink(ziel));
    EXPECT_EQ(Lies(ziel), "dritte");
    EXPECT_EQ(Lies(opfer_), "nicht anfassen\n");
    std::set<std::string> erwartet{"bild.png", "fremd"};
    for (const std::string& n : fest) erwartet.insert(n);
    EXPECT_EQ(Namen(ordner_.path()), erwartet);
}

// Two side files of one target at once get names of their own, beside the target; a new file
// takes the permission bits of the file it replaces; a side file not committed goes with its
// object.
TEST_F(SideFileTest, NamesAreUnforeseeableAndTheModeIsKept) {
    const fs::path ziel = ordner_.path() / "bericht.pdf";
    Schreibe(ziel, "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0640), 0);
    fs::path rest;
    {
        os::SideFile a(ziel), b(ziel);
        ASSERT_TRUE(a.valid() && b.valid()) << a.error() << b.error();
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(a.path().parent_path(), ziel.parent_path());
        EXPECT_EQ(a.path().filename().string().rfind("bericht.pdf.", 0), 0u);
        ASSERT_TRUE(a.Write("neu") && a.Commit()) << a.error();
        rest = b.path();
        EXPECT_TRUE(fs::exists(rest));
    }
    EXPECT_FALSE(fs::exists(rest));
    EXPECT_EQ(Lies(ziel), "neu");
    struct stat st {};
    ASSERT_EQ(::stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A write that fails on the way (the file-size limit stands in for a full disk) keeps the old
// target and leaves no side file.
TEST_F(SideFileTest, AFailedWriteKeepsTheTargetAndLeavesNothing) {
    const fs::path ziel = ordner_.path() / "zeichnung.tmp";
    Schreibe(ziel, "alt");
    rlimit grenze{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &grenze), 0);
    const rlimit klein{8, grenze.rlim_max};
    const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::string fehler;
    const bool geschrieben = os::WriteReplacing(ziel, std::string(4096, 'x'), fehler);
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, vorher);
    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Namen(ordner_.path()), (std::set<std::string>{"fremd", "zeichnung.tmp"}));
    // A target in a folder that is not there cannot have a side file.
    os::SideFile nirgends(ordner_.path() / "fehlt" / "x.png");
    EXPECT_FALSE(nirgends.valid());
    EXPECT_FALSE(nirgends.error().empty());
}

}  // namespace
