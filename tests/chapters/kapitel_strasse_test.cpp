// The results and checks chapters in the module, as the host uses them: a
// calculated example position, the checks chapter worked by `kelf input`
// (robustness, deflection steps 1 and 2), and the document read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

TEST(KapitelStrasse, ChecksChapterThroughKelfInputOnACalculatedSlab) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("kapitel-strasse");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    const fs::path skript = ordner.path() / "skript.txt";
    std::ofstream(skript) << "tab 7\npress 14212\npress 14211\npress 14207\npress 14208\ntab 6\nok\n";
    const fs::path aus = ordner.path() / "input.txt";
    const std::string befehl =
        "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" + (fs::path(bin) / "tools" / "kelf" / "kelf").string() +
        "' input '" + pos.string() + "' --script '" + skript.string() + "' > '" + aus.string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    std::ifstream in(aus);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << text;

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    CKelfData d;
    ASSERT_NE(d.ReadData(doc), 0);
    // 20 cm, bottom covers 3 cm: d = 17 cm; C30/37 (fctm 2.9) and B500 (fyk 500) of the databases:
    // max(0.26·2.9/500, 0.0013)·100·17 = 2.5636 cm²/m.
    ASSERT_EQ(d.Robustheit.size(), 1u);
    EXPECT_EQ(d.Robustheit[0].nummer, 1);
    EXPECT_NEAR(d.Robustheit[0].as, 2.5636, 1e-3);
    // Step 1 stored its picture in the document and left nothing beside it.
    const QXDOM_HANDLE bild = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "BildVerform");
    EXPECT_NE(bild, 0u);
    QXDOM_CloseDoc(doc);
    for (const auto& e : fs::directory_iterator(ordner.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "deckenplatte.qxx" || name == "skript.txt" || name == "input.txt" ||
                    name == "ausgabe.txt")
            << name;
    }
}

}  // namespace
