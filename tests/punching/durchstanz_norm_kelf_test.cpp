// The punching points of the bundled example follow the slab's design code: the code chosen in the
// control-values chapter (by `kelf input`, as the engineer clicks it) is every point's code in the
// saved position, and `kelf punch` checks and names the point under it. A position stored with a
// point under another code than its slab's is checked under the slab's and says so.
//
// The example's column (point 7, 30 × 30 cm, interior): slab 20 cm, top axis distances 3.1 (u) and
// 4.3 cm (v), so dx = 16.9, dy = 15.7 cm; C30/37 (fck = 30 N/mm², γc = 1.5); flexural reinforcement
// required 5.36 and 6.57 cm²/m, laid Ø12/150 (7.54 cm²/m) both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/settings/reg_settings.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/registry/registry.h"
#include "punching/purn_daten.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

class DurchstanzNormKelf : public kelftest::BeispielKopie {
protected:
    // `kelf punch` on the position; exit code 0 expected.
    std::string Punch(const fs::path& pos) {
        const auto lauf = kelftest::KelfBefehl(bin_, "punch", pos, ordner_.path());
        EXPECT_EQ(kelftest::ExitCode(lauf), 0) << lauf.ausgabe;
        return lauf.ausgabe;
    }
    // `kelf calc`: the code's change took the results' input away; the combinations are formed
    // by the new code's rule first, as the calculation asks.
    void Calc(const fs::path& pos) {
        const auto kombi = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_.path());
        ASSERT_EQ(kelftest::ExitCode(kombi), 0) << kombi.ausgabe;
        const auto lauf = kelftest::KelfCalc(bin_, pos, ordner_.path());
        ASSERT_EQ(kelftest::ExitCode(lauf), 0) << lauf.ausgabe;
    }
    // The codes of the position's punching points, as saved.
    static std::vector<int> Codes(const fs::path& pos, int& norm) {
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        norm = d.Norm;
        std::vector<int> codes;
        for (const auto& p : d.PurnDaten)
            if (const auto* f = dynamic_cast<const CPurnDaten*>(p.get())) codes.push_back(f->BemV);
        return codes;
    }
    // The number after `name` on its line of the output ("vRdmax = 759.11[kN/m²]").
    static double Wert(const std::string& text, const std::string& name) {
        const auto p = text.find(name);
        if (p == std::string::npos) return NAN;
        const auto z = text.find_first_of("-0123456789", p + name.size());
        return z == std::string::npos ? NAN : std::stod(text.substr(z));
    }
};

TEST_F(DurchstanzNormKelf, PointsFollowTheCodeChosenInTheChapter) {
    const fs::path beispiel = Kopie("beispiel.qxx");
    Calc(beispiel);
    const std::string ec2 = Punch(beispiel);
    EXPECT_NE(ec2.find("Plattenpunkt 7: keine Durchstanzbewehrung nötig\n"), std::string::npos) << ec2;
    EXPECT_NE(ec2.find("  Norm: EC2:2005\n"), std::string::npos) << ec2;

    const struct {
        const char* knopf;
        int norm, bemV;
        const char* name;
    } faelle[] = {
        {"14328", 10, 11, "EC2 NA (DE)"},
        {"14238", 0, 1, "DIN 1045-1:2008"},
        {"14239", 2, 3, "SIA 262"},
    };
    std::string deutsch;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos = Kopie(std::string(f.knopf) + ".qxx");
        ASSERT_EQ(Input(pos, std::string("tab 1\npress ") + f.knopf + "\nok\n"), 0);
        int norm = -1;
        EXPECT_EQ(Codes(pos, norm), std::vector<int>{f.bemV});
        EXPECT_EQ(norm, f.norm);
        Calc(pos);
        EXPECT_EQ(Codes(pos, norm), std::vector<int>{f.bemV}) << "kept by the calculation";
        const std::string text = Punch(pos);
        EXPECT_NE(text.find(std::string("  Norm: ") + f.name + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("gespeichert nach"), std::string::npos) << text;
        if (f.norm == 10) deutsch = text;
    }

    // The German annex by hand (DIN EN 1992-1-1/NA): the interior column's load factor β = 1.10
    // (NA.6.4.3(6), the point's default follows the code: 15 % became 10 %), so VEd = 1.10·154.42 =
    // 169.86 kN. The example's laying area lies over the column with Ø12/150 on top both ways
    // (7.54 cm²/m): ρl = √(7.54/(100·16.9) · 7.54/(100·15.7)) = 0.463 %, so with d = 16.3 cm and
    // k = 1 + √(200/163) > 2, k = 2, vRd,c = C_Rd,c·k·(100·ρl·fck)^(1/3) = 0.12·2·13.89^0.333 =
    // 576.36 kN/m², above
    // vmin = (0.0525/γc)·k^1.5·√fck = 0.035·2.828·5.477 = 542.22 kN/m² (d ≤ 600 mm).
    // The upper limit (NA.6.4.5(3)) is 1.4 times the resistance at the largest ρl the point may be
    // raised to, ρl,max = 0.5·fcd/fyd = 0.5·(0.85·30/1.5)/(500/1.15) = 1.96 %:
    // 1.4·(0.18/1.5)·2·(100·0.01955·30)^(1/3) = 1.305 N/mm² = 1305 kN/m² (the check takes the cube
    // root as the power 0.333, 0.14 % below). The recommended values of EN 1992-1-1 would give
    // 0.4·ν·fcd = 4224 kN/m².
    EXPECT_NEAR(Wert(deutsch, "Vsd"), 1.10 * 154.42, 0.01) << deutsch;
    const double k = 2.0;
    const double vmin = 0.0525 / 1.5 * std::pow(k, 1.5) * std::sqrt(30.0) * 1000.0;  // kN/m²
    EXPECT_NE(deutsch.find("Längsbewehrung: verlegte Bewehrung des Verlegebereichs 1:\noben: as,x\t = 7.54 "
                           "[cm²/m]\tas,y\t\t = 7.54 [cm²/m]\n"),
              std::string::npos)
        << deutsch;
    const double rhoL = std::sqrt(7.54 / (100.0 * 16.9) * 7.54 / (100.0 * 15.7));
    const double vRdc = 0.12 * k * std::pow(100.0 * rhoL * 30.0, 0.333) * 1000.0;
    EXPECT_GT(vRdc, vmin);
    EXPECT_NEAR(Wert(deutsch, "vRd,c"), vRdc, 0.05) << deutsch;
    const double rhoMax = 0.5 * (0.85 * 30.0 / 1.5) / (500.0 / 1.15);
    const double vRdmax = 1.4 * 0.18 / 1.5 * k * std::cbrt(100.0 * rhoMax * 30.0) * 1000.0;
    EXPECT_NEAR(Wert(deutsch, "vRdmax"), vRdmax, 0.002 * vRdmax) << deutsch;

    // And back to EC2: the points' code is the example's again, and so is the check.
    const fs::path zurueck = Kopie("zurueck.qxx");
    ASSERT_EQ(Input(zurueck, "tab 1\npress 14328\npress 14240\nok\n"), 0);
    int norm = -1;
    EXPECT_EQ(Codes(zurueck, norm), std::vector<int>{2});
    EXPECT_EQ(norm, 1);
    Calc(zurueck);
    EXPECT_EQ(Punch(zurueck), ec2);
}

// A position whose slab is under the German annex while its point was stored under EC2: the point is
// checked under the slab's code, and the output names the point and both codes. The check equals the
// one of the point that followed the code in the chapter.
TEST_F(DurchstanzNormKelf, StoredPointUnderAnotherCodeIsCheckedUnderTheSlabs) {
    const fs::path gefolgt = Kopie("gefolgt.qxx");
    ASSERT_EQ(Input(gefolgt, "tab 1\npress 14328\nok\n"), 0);
    Calc(gefolgt);
    const std::string erwartet = Punch(gefolgt);

    const fs::path alt = Kopie("alt.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, alt));
        d.Norm = 10;
        fs::remove(alt);
        ASSERT_TRUE(kelftest::SchreibePosition(d, alt));
    }
    Calc(alt);
    int norm = -1;
    ASSERT_EQ(Codes(alt, norm), std::vector<int>{2}) << "as stored";
    const std::string text = Punch(alt);
    const std::string meldung =
        "  Meldung: Durchstanzpunkt am Plattenpunkt 7: gespeichert nach EC2:2005, nachgewiesen nach EC2 NA "
        "(DE), "
        "der Norm der Platte.\n";
    const auto p = text.find(meldung);
    ASSERT_NE(p, std::string::npos) << text;
    EXPECT_EQ(text.substr(0, p) + text.substr(p + meldung.size()), erwartet);
    EXPECT_EQ(Codes(alt, norm), std::vector<int>{2}) << "kelf punch changes nothing";
}

// A new position made from a template: the host's default code is the slab's as the template is
// read, and so it is every punching point's. The example saved as a template under EC2, opened with
// the German annex as the default: the calculation saves the point under the annex, with the annex's
// default load factor, and `kelf punch` checks it as it checks the point that followed the code in
// the chapter, without a word about another stored code.
TEST_F(DurchstanzNormKelf, TemplatePointsTakeTheDefaultCodeAsTheyAreRead) {
    // The kelf runs of this test read their settings from a home of its own that names the default.
    const char* alt = std::getenv("KELF_CONFIG_HOME");
    const std::string altHome = alt != nullptr ? alt : "";
    const fs::path home = ordner_.path() / "home";
    fs::create_directories(home);
    ASSERT_EQ(setenv("KELF_CONFIG_HOME", home.c_str(), 1), 0);
    struct Zurueck {
        std::string home;
        ~Zurueck() { setenv("KELF_CONFIG_HOME", home.c_str(), 1); }
    } zurueck{altHome};
    ASSERT_EQ(registry::WriteText(settings::kPavexKey, "defaultNorm", "ECNA"), registry::Status::Ok);

    const fs::path gefolgt = Kopie("gefolgt.qxx");
    ASSERT_EQ(Input(gefolgt, "tab 1\npress 14328\nok\n"), 0);
    Calc(gefolgt);
    const std::string erwartet = Punch(gefolgt);

    const fs::path vorlage = Kopie("vorlage.qxx");
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(vorlage.string());
        ASSERT_NE(doc, 0);
        QXDOM_SetInt(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "info"), "bIsTemplate", 1);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    Calc(vorlage);
    int norm = -1;
    EXPECT_EQ(Codes(vorlage, norm), std::vector<int>{11});
    EXPECT_EQ(norm, 10);
    {
        // The interior column's default factor under the annex is 10 % (β = 1.10), not EC2's 15 %.
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, vorlage));
        ASSERT_EQ(d.PurnDaten.size(), 1u);
        const auto* f = dynamic_cast<const CPurnDaten*>(d.PurnDaten.front().get());
        ASSERT_NE(f, nullptr);
        ASSERT_GE(f->Lf, 1);
        EXPECT_DOUBLE_EQ(f->Lasten[0].Lfakt.GetValue(), 10.0);
    }
    const std::string text = Punch(vorlage);
    EXPECT_EQ(text.find("gespeichert nach"), std::string::npos) << text;
    EXPECT_NE(text.find("  Norm: EC2 NA (DE)\n"), std::string::npos) << text;
    EXPECT_EQ(text, erwartet);
    EXPECT_NEAR(Wert(text, "Vsd"), 1.10 * 154.42, 0.01) << text;
}

}  // namespace
