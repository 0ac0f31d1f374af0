// The results and checks chapters in the module, as the host uses them: a
// calculated example position, the checks chapter worked by `kelf input`
// (robustness, deflection steps 1 and 2), and the document read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "chapters/belastung/kelf_as_setzen.h"
#include "chapters/nachweise/nachweis_umgebung.h"
#include "chapters/nachweise/riss_nachweis.h"
#include "chapters/nachweise/verlegebereich.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/report/rtf_lesen.h"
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

// The crack check on a slab calculated by `kelf calc`, with the design library and the material
// databases: a laying area over the whole slab, bars phi10 / 150 mm on every layer chosen in the
// prescribed-reinforcement dialog, the serviceability combination; the largest width of each
// face and direction against the crack width of its governing moment computed by hand.
TEST(KapitelStrasse, CrackCheckOnACalculatedSlab) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("kapitel-riss");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    {
        // The example with an ultimate and a quasi-permanent combination of its two load cases.
        CKelfData e;
        ASSERT_TRUE(kelftest::LiesPosition(e, fs::path(src) / "examples" / "deckenplatte.qxx"));
        e.Kollektive = {{"", "", 0}, {"1,35*(1)+1,5*(2)", "GZT", 1}, {"1,0*(1)+0,3*(2)", "GZG", 3}};
        ASSERT_TRUE(kelftest::SchreibePosition(e, pos));
    }
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_TRUE(d.HatErgebnisse());
    ASSERT_EQ(d.Norm, 1);  // EN 1992-1-1
    const int lf = d.Ergebnis.GetLoadCaseCount();
    int gzg = 0;
    for (std::size_t i = 1; i < d.Kollektive.size(); ++i)
        if (d.Kollektive[i].Typ == 3) gzg = static_cast<int>(i);
    ASSERT_GT(gzg, 0) << "the example has no serviceability combination";
    d.ErgebnisFall = lf + gzg;

    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const CKelfFEKnoten& n : d.FEKnoten) {
        x0 = std::min(x0, n.x);
        y0 = std::min(y0, n.y);
        x1 = std::max(x1, n.x);
        y1 = std::max(y1, n.y);
    }
    // The bars are chosen in the environment's prescribed-reinforcement dialog: 10 mm, the third bar
    // of the database's list, at 150 mm on every shown face and direction.
    ui::ScopedModalScripts dialoge;
    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& x) {
        auto& a = static_cast<CKelfAsSetzen&>(x);
        for (CKelfAsSetzenGrid* g : {&a.UntenGrid(), &a.ObenGrid()}) {
            ASSERT_TRUE(g->IsWindowVisible());
            for (int row = 1; row <= 2; ++row) {
                ASSERT_TRUE(gridtest::CloseComboWithItem(*g, row, CKelfAsSetzenGrid::kWahl, 2));
                ASSERT_TRUE(gridtest::EditCell(*g, row, CKelfAsSetzenGrid::kAbstand, "150"));
            }
        }
        x.ClickOK();
    });
    auto& umgebung = kelf::nachweise::StandardNachweisUmgebung();
    const auto dialog = [&](CKelfVerlegebereich& b) { return umgebung.AsSetzen(d, b); };
    ASSERT_TRUE(
        kelf::nachweise::AddVerlegebereich(d, x0 - 0.1, y0 - 0.1, x1 + 0.1, y1 + 0.1, -1, 1, dialog).ok);
    ASSERT_EQ(ui::ModalRunner::instance().Records().size(), 1u);
    ASSERT_EQ(ui::ModalRunner::instance().Records()[0].result, ui::IDOK);
    ui::ScopedScriptedMessages boxen;
    ASSERT_NE(umgebung.RissRechner(), nullptr);
    const auto bericht = kelf::nachweise::FuehreRissnachweis(d, 1, *umgebung.RissRechner());
    ASSERT_TRUE(bericht.gefuehrt);
    ASSERT_EQ(bericht.gerechneteFaelle, 1);
    ASSERT_EQ(bericht.bereiche.size(), 1u);
    const CKelfVerlegebereich& b = *d.Verlegebereiche.GetHead();
    ASSERT_FALSE(b.Knotendaten.empty());

    // 20 cm slab, bar axes 3 cm from the faces (d = 170 mm, c = 25 mm), C30/37 (fctm 2.9, Ecm 33000),
    // Es 200000, phi10 / 150 mm (As = 523.60 mm²/m), alpha_e = 6.0606; EN 1992-1-1 7.3.4, kt = 0.4:
    //   x = alpha_e rho d (−1 + sqrt(1 + 2/(alpha_e rho))), sigma_s = M / (As (d − x/3)),
    //   hc,ef = min(2.5·30, (200 − x)/3, 100), rho_eff = As / (1000 hc,ef),
    //   sr,max = 3.4·25 + 0.17·10/rho_eff, eps = max((sigma_s − 0.4·2.9/rho_eff (1 + alpha_e rho_eff))/Es,
    //   0.6 sigma_s/Es), wk = sr,max eps.
    const auto wkHand = [](double mKnm) {
        const double as = 523.5988, d = 170.0, ae = 200000.0 / 33000.0, rho = as / (1000.0 * d);
        const double x = ae * rho * d * (-1.0 + std::sqrt(1.0 + 2.0 / (ae * rho)));
        const double sigma = mKnm * 1e6 / (as * (d - x / 3.0));
        const double hc = std::min({75.0, (200.0 - x) / 3.0, 100.0});
        const double re = as / (1000.0 * hc);
        const double eps =
            std::max((sigma - 0.4 * 2.9 / re * (1.0 + ae * re)) / 200000.0, 0.6 * sigma / 200000.0);
        return (3.4 * 25.0 + 0.17 * 10.0 / re) * eps;
    };
    bool gepruefteGruppe = false;
    for (std::size_t g = 0; g < 4; ++g) {
        double mMax = 0.0;
        for (const CKelfVerlegeKnoten& k : b.Knotendaten) {
            mMax = std::max(mMax, k.Werte[12 + g]);
            if (k.Werte[12 + g] > 0.0) EXPECT_EQ(k.IntWerte[g], gzg);
        }
        if (mMax < 0.5) continue;
        gepruefteGruppe = true;
        EXPECT_NEAR(bericht.bereiche[0].wkMax[g], wkHand(mMax), 1e-4) << g << " " << mMax;
        EXPECT_LE(bericht.bereiche[0].wkMax[g], 0.3) << g;
    }
    EXPECT_TRUE(gepruefteGruppe);
    // The node entries keep the moments of the case as the calculation stored them.
    const CKelfVerlegeKnoten& k = b.Knotendaten.front();
    EXPECT_DOUBLE_EQ(k.Werte[16], d.Ergebnis.Get(k.Knoten, lf + gzg, 1));
    EXPECT_EQ(bericht.bereiche[0].bestanden, b.Fertig == 1);
    EXPECT_EQ(d.NachweiseVorhanden / 100, 1);

    // `kelf report` on the checked position: its crack chapter ends with the widths the check
    // compared, the largest of each face and direction.
    d.AusgabeCodes = {620000, 600000};
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    const auto report = kelftest::KelfBefehl(bin, "report", pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(report.rc) && WEXITSTATUS(report.rc) == 0) << report.ausgabe;
    const std::string text =
        bericht_test::RtfText(bericht_test::LiesDatei((ordner.path() / "deckenplatte.rtf").string()));
    const std::size_t tabelle = text.find("Rechnerische Rissbreiten der maßgebenden Lastkollektive");
    ASSERT_NE(tabelle, std::string::npos) << text;
    const char* zeilen[4] = {"1 | unten | u | ", "1 | unten | v | ", "1 | oben | u | ", "1 | oben | v | "};
    for (std::size_t g = 0; g < 4; ++g) {
        const std::size_t z = text.find(zeilen[g], tabelle);
        ASSERT_NE(z, std::string::npos) << zeilen[g] << "\n" << text;
        std::vector<std::string> zellen;
        const std::string zeile = text.substr(z, text.find('\n', z) - z);
        for (std::size_t a = 0, e; (e = zeile.find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(zeile.substr(a, e - a));
        ASSERT_EQ(zellen.size(), 8u) << zeile;
        char wk[32];
        const auto r =
            std::to_chars(wk, wk + sizeof wk, bericht.bereiche[0].wkMax[g], std::chars_format::fixed, 3);
        EXPECT_EQ(zellen[6], std::string(wk, r.ptr)) << zeile;
    }
}

}  // namespace
