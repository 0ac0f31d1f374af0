// The system chapter through `kelf input`: the slab thickness changed in the
// plate parameters is saved, and nothing else changes but what the writer's
// own round trip changes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

class SystemKelf : public kelftest::BeispielKopie {
protected:
    std::string Ausgabe() const {
        std::ifstream in(ordner_.path() / "input.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::string> Zeilen(const fs::path& p) {
        std::ifstream in(p);
        std::vector<std::string> z;
        for (std::string s; std::getline(in, s);) z.push_back(s);
        return z;
    }
};

TEST_F(SystemKelf, ThicknessChangedInTheChapterIsSavedAndNothingElse) {
    const fs::path rund = Kopie("rund.qxx");
    ASSERT_EQ(Input(rund, "tab 2\nok\n"), 0) << Ausgabe();
    const fs::path dick = Kopie("dick.qxx");
    ASSERT_EQ(Input(dick,
                    "tab 2\n"
                    "dialog CPlattenParameter\n"
                    "set 14014 26,5\n"
                    "ok\n"
                    "end\n"
                    "press 14156\n"
                    "ok\n"),
              0)
        << Ausgabe();
    CKelfData vorher, nachher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, rund));
    ASSERT_TRUE(kelftest::LiesPosition(nachher, dick));
    ASSERT_EQ(nachher.Regionen.GetCount(), 1u);
    EXPECT_FLOAT_EQ(vorher.Regionen.GetHead()->RegionDicke, 20.0f);
    EXPECT_FLOAT_EQ(nachher.Regionen.GetHead()->RegionDicke, 26.5f);
    // The default element size follows the thinnest plate: 0.03 m per cm.
    EXPECT_NEAR(nachher.Netzgroesse, 0.795, 1e-9);
    // OK takes the chosen concrete and steel from the database again: the
    // example's concrete stays (index 4, fck 30 N/mm², Ecm 33000 MN/m²), its
    // steel (index 1, B500) gets its values: fyk 500 N/mm², Es 200000 MN/m².
    const CKelfMaterial& m = nachher.Regionen.GetHead()->Material;
    EXPECT_EQ(nachher.Regionen.GetHead()->RegionBetonID, 4);
    EXPECT_FLOAT_EQ(m.fck, 30.0f);
    EXPECT_FLOAT_EQ(m.EModulBeton, 33000.0f);
    EXPECT_FLOAT_EQ(m.fyk, 500.0f);
    EXPECT_FLOAT_EQ(m.EModulStahl, 200000.0f);
    EXPECT_FLOAT_EQ(m.nue, 0.2f);
    // Line by line, only the thickness, the element size and the material block differ.
    const std::vector<std::string> a = Zeilen(rund), b = Zeilen(dick);
    ASSERT_EQ(a.size(), b.size());
    int anders = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++anders;
        EXPECT_TRUE(b[i].find("RegionDicke=\"26.5\"") != std::string::npos ||
                    b[i].find("Netzgroesse=") != std::string::npos ||
                    b[i].find("<Material ") != std::string::npos)
            << b[i];
    }
    EXPECT_GE(anders, 1);
    EXPECT_LE(anders, 3);
}

TEST_F(SystemKelf, RefusedThicknessSavesTheExampleUnchanged) {
    const fs::path rund = Kopie("rund.qxx");
    ASSERT_EQ(Input(rund, "tab 2\nok\n"), 0) << Ausgabe();
    const fs::path falsch = Kopie("falsch.qxx");
    // Not a number: refused, the dialog stays open and the script cancels it; the refusal fails the
    // line that opened the dialog, so the script's "ok" saves nothing.
    ASSERT_EQ(Input(falsch,
                    "tab 2\n"
                    "dialog CPlattenParameter\n"
                    "set 14014 dick\n"
                    "ok\n"
                    "cancel\n"
                    "end\n"
                    "press 14156\n"
                    "ok\n"),
              1)
        << Ausgabe();
    EXPECT_NE(Ausgabe().find("Skript Zeile 7: Meldung \"Plattendicke h: dick ist keine Zahl"),
              std::string::npos)
        << Ausgabe();
    EXPECT_EQ(Zeilen(rund), Zeilen(falsch));
}

// A plan in millimetres laid under the example by script: the furniture unticked in the import dialog, the
// unit chosen, the walls moved by -1.5 m in x. Hand numbers: 500 mm = 0.5 m, 6500 mm = 6.5 m, 4500 mm = 4.5
// m; -0.5 - 1.5 = -2.0, 6.5 - 1.5 = 5.0.
TEST_F(SystemKelf, BackgroundImportedInMetresWithoutTheUntickedLayer) {
    const fs::path pos = Kopie("plan.qxx");
    const fs::path dxf = ordner_.path() / "grundriss.dxf";
    std::ofstream(dxf, std::ios::binary)
        << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nWaende\n62\n1\n90\n4\n70\n1\n10\n-500\n20\n-500\n"
           "10\n6500\n20\n-500\n10\n6500\n20\n4500\n10\n-500\n20\n4500\n0\nLINE\n8\nMoebel\n10\n1000\n20\n"
           "1000\n11\n2000\n21\n1500\n0\nENDSEC\n0\nEOF\n";
    const std::string skript = "tab 2\ndialog CFileDialog\nfile " + dxf.string() +
                               "\nok\nend\ndialog CKelfDxfImport\ncheck 14501 Moebel\npress 14506\n"
                               "set 14508 -1,5\nok\nend\nanswer ok\npress 14207\nok\n";
    ASSERT_EQ(Input(pos, skript), 0) << Ausgabe();
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, pos));
    std::vector<std::pair<double, double>> punkte;
    for (const CKelfDXFPunkt& p : m.DXFPunkte) punkte.emplace_back(p.X.GetValue(), p.Y.GetValue());
    EXPECT_EQ(punkte,
              (std::vector<std::pair<double, double>>{{-2.0, -0.5}, {5.0, -0.5}, {5.0, 4.5}, {-2.0, 4.5}}));
    EXPECT_EQ(m.DXFLinien.GetCount(), 4u);

    // An offset that is no number fails the script and leaves the position as it was.
    const std::string vorher = [&] {
        std::ifstream in(pos, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::string falsch = skript;
    falsch.replace(falsch.find("-1,5"), 4, "1,5m");
    EXPECT_EQ(Input(pos, falsch), 1) << Ausgabe();
    EXPECT_NE(Ausgabe().find("ist keine Zahl"), std::string::npos) << Ausgabe();
    std::ifstream in(pos, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), vorher);
}

// A drawing laid under a calculated slab only helps to draw it: the results stay with the position,
// while a change of what is calculated (the plate 1 cm thicker) still outdates them.
TEST_F(SystemKelf, ABackgroundLaidUnderACalculatedSlabKeepsItsResults) {
    const fs::path dxf = ordner_.path() / "hintergrund.dxf";
    std::ofstream(dxf, std::ios::binary)
        << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nAchsen\n10\n0\n20\n0\n11\n5\n21\n0\n0\nLINE\n8\nMoebel"
           "\n10\n1\n20\n1\n11\n2\n21\n1\n0\nENDSEC\n0\nEOF\n";
    const std::string skript = "tab 2\ndialog CFileDialog\nfile " + dxf.string() +
                               "\nok\nend\ndialog CKelfDxfImport\nok\nend\nanswer ok\npress 14207\nok\n";
    const auto ergebnisBild = [&](const fs::path& pos) {
        return kelftest::ExitCode(kelftest::KelfBefehl(
            bin_, "draw --view result --component 1 --out '" + (ordner_.path() / "bild.png").string() + "'",
            pos, ordner_.path()));
    };
    const fs::path pos = Kopie("hintergrund.qxx");
    ASSERT_EQ(ergebnisBild(pos), 0);
    ASSERT_EQ(Input(pos, skript), 0) << Ausgabe();
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, pos));
    ASSERT_EQ(m.DXFLinien.GetCount(), 2u);
    EXPECT_EQ(ergebnisBild(pos), 0);

    ASSERT_EQ(Input(pos, "tab 2\ndialog CPlattenParameter\nset 14014 26,5\nok\nend\npress 14156\nok\n"), 0)
        << Ausgabe();
    EXPECT_EQ(ergebnisBild(pos), 3);
}

}  // namespace
