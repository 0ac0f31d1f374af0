// The material databases as `kelf calc` meets them: a user's database with a priority far beyond
// the bound is refused with its line before a list is sized by it, and the calculation goes on
// with the standard database.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/folders.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A priority of 100,000,000 once made `kelf calc` size a list of that many names (6.3 GB, 49 s).
TEST(QxMateKelf, CalcRefusesAUserDatabaseWithAPriorityBeyondTheBound) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("qxmate-kelf");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "platte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "platte.qxx", pos);
    const fs::path datenbank = ordner.path() / "config" / "materials" / "user-materials.xml";
    fs::create_directories(datenbank.parent_path());
    fs::create_directories(ordner.path() / "tmp");
    const std::string text =
        "<root progname=\"kelf\" modulename=\"Materialdatenbank\">\n"
        "<Kategorie Name=\"Beton\" Prioritaet=\"0\">\n"
        "<Unterkategorie Name=\"Normalbeton\" Prioritaet=\"0\">\n"
        "<Norm Name=\"EC2\" Prioritaet=\"0\">\n"
        "<Objekt Name=\"C30/37 eigen\" Prioritaet=\"100000000\"/>\n"
        "</Norm></Unterkategorie></Kategorie></root>\n";
    std::ofstream(datenbank, std::ios::binary) << text;

    const fs::path aus = ordner.path() / "calc.txt";
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int fd = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::setenv("KELF_CONFIG_HOME", (ordner.path() / "config").c_str(), 1);
        ::setenv("TMPDIR", (ordner.path() / "tmp").c_str(), 1);
        const std::string kelf = (fs::path(bin) / "tools" / "kelf" / "kelf").string();
        ::execl(kelf.c_str(), kelf.c_str(), "calc", pos.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage nutzung{};
    ASSERT_EQ(::wait4(kind, &status, 0, &nutzung), kind);
    const std::string ausgabe = Lies(aus);
    ASSERT_TRUE(WIFEXITED(status)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(status), 0) << ausgabe;
    EXPECT_NE(ausgabe.find(datenbank.string()), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("Zeile 5: die Priorität \"100000000\" ist größer als 10000"), std::string::npos)
        << ausgabe;
    EXPECT_LT(nutzung.ru_maxrss, 100 * 1024) << "kB";  // ru_maxrss is in kB
    EXPECT_EQ(Lies(datenbank), text);                  // left for the user to mend
}

}  // namespace
