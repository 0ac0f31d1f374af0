// The whole road: the bundled slab (EC2, a column under a rigid point support)
// is calculated by `kelf calc`, the column is taken over in the punching
// chapter with the combination extremum and checked, and `kelf punch` reads the
// stored point back and gives its verdict.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "dialogs/kapitel_register.h"
#include "evaluation/ausgabe_kapitel.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/purn_daten.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::durchstanz;

constexpr int kSaeule = 7;  // the example's point under the rigid point support, (3, 1)

TEST(DurchstanzKelf, ColumnOfACalculatedSlabTakenOverAndChecked) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(bin, nullptr);
    ASSERT_NE(quelle, nullptr);
    ui::ScopedScriptedMessages meldungen;
    const fs::path ordner = fs::temp_directory_path() / ("durchstanz_kelf_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        // The example's two load cases with its EN 1990 combinations (four ultimate ones among
        // ten); its own punching point at the column is taken away, so the chapter takes it over
        // again here.
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, fs::path(quelle) / "examples" / "deckenplatte.qxx"));
        ASSERT_EQ(d.AnzahlLastfaelle, 2);
        ASSERT_EQ(d.Kollektive.size(), 11u);
        d.PurnDaten.clear();
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rcCalc, calc] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rcCalc)) << calc;
    ASSERT_EQ(WEXITSTATUS(rcCalc), 0) << calc;

    CKelfData g;
    ASSERT_TRUE(kelftest::LiesPosition(g, pos));
    ASSERT_TRUE(g.HatErgebnisse());
    ASSERT_EQ(g.Norm, 1) << "EC2";

    {
        CKelfDlgPurn dlg;
        dlg.SetData(&g);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabDurchstanzen);
        ASSERT_TRUE(gridtest::CloseComboWithItem(dlg.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpaltePunkt,
                                                 PunktPosition(g, kSaeule)));
        ASSERT_NE(dlg.AktuellerFall(), nullptr);
        dlg.GetControl<ui::ListBox>(CKelfDlgPurn::IDC_KOLLEKTIVE)->ClickItem(0);  // "Lastkollektiv Extremum"
        dlg.GetControl<ui::Button>(CKelfDlgPurn::IDC_ALLE_BERECHNEN)->Click();
        dlg.SetData(nullptr);
    }
    const CPurnDaten& f = *PurnFall(g, 0);
    EXPECT_EQ(f.LastPkt, 0) << "a column";
    EXPECT_EQ(f.BemV, 2);
    ASSERT_GE(f.iNode, 0);
    std::string boxen;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records()) boxen += r.text + "\n";
    ASSERT_EQ(f.Lf, 1) << boxen << " entries " << g.AnzahlKollektive() << " results "
                       << g.Ergebnis.GetCombinationCount() << " node " << f.iNode;

    // The support force of the governing combination, found here independently: the ultimate
    // combination of largest magnitude at the column's node.
    const CErgebnisFeld& e = g.Ergebnis;
    const int lf = e.GetLoadCaseCount();
    double massgebend = 0.0;
    for (int j = 1; j < e.GetCombinationCount(); ++j) {
        if (g.Kollektive[static_cast<std::size_t>(j)].Typ >= 3) continue;
        const double v = e.Get(f.iNode, lf + j, 8);
        if (std::fabs(v) > std::fabs(massgebend)) massgebend = v;
    }
    ASSERT_GT(std::fabs(massgebend), 1.0) << "the column carries load";
    EXPECT_NEAR(f.Lasten[0].Aufla.GetValue(), -massgebend, 1e-9);
    EXPECT_FALSE(f.ResultText.empty());

    // Stored with the position, the point is checked again by `kelf punch`.
    fs::remove(pos);
    ASSERT_TRUE(kelftest::SchreibePosition(g, pos));
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    fs::remove_all(ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << text;
    EXPECT_TRUE(text.find("Durchstanzpunkte: 1\n") != std::string::npos) << text;
    // The point is named by its point number, as the report's heading names it.
    ASSERT_GT(f.ipktnr, 0);
    const std::string name = "Plattenpunkt " + std::to_string(f.ipktnr) + ": ";
    const std::size_t zeile = text.find(name);
    ASSERT_NE(zeile, std::string::npos) << text;
    const std::string urteil = text.substr(zeile + name.size(), text.find('\n', zeile) - zeile - name.size());
    EXPECT_EQ(urteil.find("ungültige Eingabe"), std::string::npos) << text;
    EXPECT_TRUE(urteil == "keine Durchstanzbewehrung nötig" || urteil == "Schubbewehrung" ||
                urteil.rfind("nicht erfüllt", 0) == 0)
        << urteil;
}

// The area load of the fixture's only load case, changed in the document as an edit would.
void SetzeFlaechenlast(const fs::path& pos, double q) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE last = QXDOM_FindFirstChild(
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung"),
        "LastDaten");
    ASSERT_NE(last, 0u);
    QXDOM_SetDouble(last, "Pza", q);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

// "Ved = 123.45[kN]" of `kelf punch`, or NaN.
double Ved(const std::string& text) {
    const std::size_t p = text.find("Ved\t\t\t = ");
    return p == std::string::npos ? std::nan("") : std::stod(text.substr(p + 9));
}

// Loads taken from results never outlive them. A 6 × 6 m slab on its edges with a column at its
// centre (point 5) carries one load case q; its column is taken over with the ultimate combination
// 1.5·q. The slab is linear, so the column force follows q in proportion: raising q from 10 to
// 15 kN/m² must raise VEd by 1.5 exactly. Before the recalculation `kelf punch` refuses the stale
// position; after it, the point's loads are the new results' (taken again by the calculation, as a
// new take-over gives them); and once the results are dropped the point is refused with its
// reason by `kelf punch` and the report (exit 3), and the next calculation takes the loads again.
TEST(DurchstanzKelf, LoadsTakenFromResultsFollowEveryNewCalculation) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    ui::ScopedScriptedMessages meldungen;
    const fs::path ordner = fs::temp_directory_path() / ("durchstanz_neu_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "stuetze.qxx";
    {
        CKelfData d;
        testmodell::Rechteck(d, 6.0, 6.0, 20.0f);
        testmodell::BetonC30(*d.GetRegion(1), 3.0f);
        testmodell::Punkt(d, 5, 3.0, 3.0);
        testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
        testmodell::Auflager(d, 2, CKelfAuflager::kPunktlager, "5");
        testmodell::Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);  // q = 10 kN/m²
        d.AnzahlLastfaelle = 1;
        d.Kollektive = {{"", "Extremum", 0}, {"1.5*(1)", "GZT", 1}};
        d.Norm = 1;
        d.Netzgroesse = 0.5;
        d.ProgressDlg = 1;
        d.AusgabeCodes = {kelf::ausgabe::KapModelldaten, kelf::ausgabe::KapPunkte,
                          kelf::ausgabe::KapDurchstanznachweis, kelf::ausgabe::KapDurchstanznachweis + 1};
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    auto calc = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(calc.rc) && WEXITSTATUS(calc.rc) == 0) << calc.ausgabe;

    double v10 = 0.0;
    {
        // Taken over into the calculated document itself, which keeps its input fingerprint.
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        CKelfData g;
        ASSERT_NE(g.ReadData(doc), 0);
        Meldungen m;
        int aktuell = -1;
        ASSERT_EQ(SelectOrAddPunkt(g, aktuell, 1, 5, m), PunktWahl::Neu);
        CPurnDaten& f = *PurnFall(g, aktuell);
        f.ipktnr = 5;
        UpdatePunktFromModel(g, g, g, f, true, false, g.GetPunkt(5), 0, 0, m);
        ApplyKollektivAuswahl(g, g, f, {1}, m);
        ASSERT_EQ(f.Lf, 1);
        v10 = f.Lasten[0].Aufla.GetValue();
        ASSERT_GT(v10, 10.0) << "the column carries load";
        g.WriteData(doc);
        ASSERT_TRUE(g.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    auto punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_NEAR(Ved(punch.ausgabe), v10, 0.005) << punch.ausgabe;

    SetzeFlaechenlast(pos, 15.0);
    punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_EQ(WEXITSTATUS(punch.rc), 3) << punch.ausgabe;
    EXPECT_TRUE(std::isnan(Ved(punch.ausgabe))) << punch.ausgabe;
    // The report of the stored selection (no result chapter in it) says so too, and exits 3.
    auto bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    EXPECT_EQ(WEXITSTATUS(bericht.rc), 3) << bericht.ausgabe;
    EXPECT_NE(bericht.ausgabe.find("Die Eingabe wurde nach der Berechnung geändert"), std::string::npos)
        << bericht.ausgabe;

    // The calculation takes the point's loads again and leaves the input part of the document as
    // it was.
    const auto eingabe = [&pos] {
        std::array<unsigned char, 16> md5{};
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        QXDOM_GetFingerPrint(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), md5.data());
        QXDOM_CloseDoc(doc);
        return md5;
    };
    const auto eingabeVorher = eingabe();
    calc = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(calc.rc) && WEXITSTATUS(calc.rc) == 0) << calc.ausgabe;
    EXPECT_EQ(eingabe(), eingabeVorher);
    {
        CKelfData g;
        ASSERT_TRUE(kelftest::LiesPosition(g, pos));
        const CPurnDaten& f = *PurnFall(g, 0);
        ASSERT_EQ(f.Lf, 1);
        EXPECT_EQ(f.Lasten[0].ListenID, 1);
        EXPECT_NEAR(f.Lasten[0].Aufla.GetValue(), 1.5 * v10, 1e-6 * v10);
        // The same as the new results give at the column's node.
        ASSERT_GE(f.iNode, 0);
        const CErgebnisFeld& e = g.Ergebnis;
        EXPECT_NEAR(f.Lasten[0].Aufla.GetValue(), -e.Get(f.iNode, e.GetLoadCaseCount() + 1, 8), 1e-9);
    }
    punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_NEAR(Ved(punch.ausgabe), 1.5 * v10, 0.01) << punch.ausgabe;

    // Changed again and saved from the dialog: the stale results are dropped, the point's loads
    // stay only as its selection.
    SetzeFlaechenlast(pos, 20.0);
    ASSERT_EQ(kelftest::KelfInput(bin, pos, "ok\n", ordner), 0);
    punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_EQ(WEXITSTATUS(punch.rc), 3) << punch.ausgabe;
    EXPECT_NE(
        punch.ausgabe.find("Plattenpunkt 5: ungültige Eingabe\n  Meldung: Durchstanzpunkt am Plattenpunkt 5: "
                           "seine Lasten stammen aus einer Berechnung"),
        std::string::npos)
        << punch.ausgabe;
    bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    EXPECT_EQ(WEXITSTATUS(bericht.rc), 3) << bericht.ausgabe;
    EXPECT_NE(bericht.ausgabe.find("seine Lasten stammen aus einer Berechnung"), std::string::npos)
        << bericht.ausgabe;

    calc = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(calc.rc) && WEXITSTATUS(calc.rc) == 0) << calc.ausgabe;
    punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    fs::remove_all(ordner);
    EXPECT_NEAR(Ved(punch.ausgabe), 2.0 * v10, 0.01) << punch.ausgabe;
}

}  // namespace
