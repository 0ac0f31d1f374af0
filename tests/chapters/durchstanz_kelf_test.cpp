// The whole road: the bundled slab (EC2, a column under a rigid point support)
// is calculated by `kelf calc`, the column is taken over in the punching
// chapter with the combination extremum and checked, and `kelf punch` reads the
// stored point back and gives its verdict.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "foundation/grid/grid_test_driver.h"
#include "host/kapitel_register.h"
#include "model/durchstanz/durchstanz_uebernahme.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "punching/purn_daten.h"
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

}  // namespace
