// The whole road: a position whose load cases are assigned and whose
// combinations are chosen and generated through the dialogs, saved and
// calculated by `kelf calc`; each combination's result at a node is the sum of
// its factors times the load-case results there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "chapters/kombination/lk_dlg.h"
#include "chapters/kombination/lk_lastfall_grid.h"
#include "chapters/kombination/rupa_dlg_einwirkung.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "model/kollektiv_formel.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;

// The loads chapter's steps: the load cases assigned in its grid, the design
// combinations chosen, the actions dialog, the tables taken into the model.
void KombinationenBilden(CKelfData& m) {
    ui::DialogTemplate t;
    t.clientSize = {300, 300};
    t.controls = {
        {ui::ControlKind::Custom, 10, "", {0, 0, 300, 300}, ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD}};
    ui::Dialog seite;
    ASSERT_TRUE(seite.CreateIndirect(t, nullptr));
    CLKLastfallGrid zuordnung;
    ASSERT_TRUE(seite.SubclassDlgItem(10, zuordnung));
    zuordnung.SetLKData(&m.m_lkData);
    zuordnung.InitGrid();
    zuordnung.SetNumLastfaelle(m.AnzahlLastfaelle);
    ASSERT_TRUE(
        gridtest::EditCell(zuordnung, 1, CLKLastfallGrid::kEinwirkung, "1"));  // self weight: permanent
    ASSERT_TRUE(gridtest::EditCell(zuordnung, 2, CLKLastfallGrid::kEinwirkung, "2"));  // live load: variable

    RupaDlgEinwirkung wahl;
    wahl.tragStaendig = m.TragSV;
    wahl.gebrQuasiStaendig = m.staendig;
    ui::ModalRunner::instance().QueueScript("RupaDlgEinwirkung", [](ui::Dialog& d) {
        d.GetControl<ui::Button>(RupaDlgEinwirkung::IDC_GEBR_QUASI_STAENDIG)->Click();
        d.ClickOK();
    });
    ASSERT_EQ(wahl.DoModal(), ui::IDOK);
    m.TragSV = wahl.tragStaendig;
    m.staendig = wahl.gebrQuasiStaendig;
    m.UpdateLKData(CKelfData::LKCodeAusNorm(m.Norm));
    zuordnung.ExchangeData(true);
    m.m_lkData.userRules = false;
    m.m_lkData.SetVereinfachteEinwirkungen();

    ui::ModalRunner::instance().QueueScript("LKDlg", [](ui::Dialog& d) {
        auto& dlg = static_cast<LKDlg&>(d);
        // Action 2: live load of category A (residential).
        std::vector<std::string> kategorien;
        dlg.grid.GetCellComboOptions(2, CLKEinwirkungGrid::kKategorie, kategorien);
        int a = -1;
        for (std::size_t i = 0; i < kategorien.size(); ++i)
            if (kategorien[i].rfind("Kat. A", 0) == 0) a = static_cast<int>(i);
        ASSERT_GE(a, 0);
        ASSERT_TRUE(gridtest::CloseComboWithItem(dlg.grid, 2, CLKEinwirkungGrid::kKategorie, a));
        d.ClickOK();
    });
    LKDlg dlg(m.m_lkData, false);
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    kelf::UebernimmKombinationen(m);
}

TEST(KombinationenRechnung, CombinationResultsAreTheSuperpositionOfTheLoadCases) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(bin);
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    os::PrivateTempFolder ordner("kombination");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "platte.qxx";
    {
        CKelfData d;
        testmodell::ZweiFelder(d);
        d.TragSV = 1;
        d.staendig = 0;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        QXDOM_CloseDoc(doc);
        KombinationenBilden(m);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(kelftest::SchreibePosition(m, pos));
    }
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    CKelfData r;
    ASSERT_NE(r.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(r.HatErgebnisse());
    const int lf = r.Ergebnis.GetLoadCaseCount();
    ASSERT_EQ(lf, 2);

    // The combinations as the settings were saved: EN 1990 with the recommended
    // values, Table A1.2(B): 1.35 G + 1.5 Q (and 1.0 G + 1.5 Q for a favourable
    // permanent action); quasi-permanent G + psi2 Q with psi2 = 0.3 for
    // category A (Table A1.1).
    std::vector<std::pair<double, double>> faktoren;
    for (std::size_t j = 1; j < r.Kollektive.size(); ++j) {
        const auto f = kelf::ParseKollektivFormel(r.Kollektive[j].Formel);
        faktoren.emplace_back(f.Faktor[0], f.Faktor[1]);
    }
    const auto hat = [&](double g, double q) {
        for (const auto& [fg, fq] : faktoren)
            if (std::fabs(fg - g) < 1e-9 && std::fabs(fq - q) < 1e-9) return true;
        return false;
    };
    EXPECT_TRUE(hat(1.35, 1.5));
    EXPECT_TRUE(hat(1.0, 0.3));
    std::set<std::string> arten;
    for (std::size_t j = 1; j < r.Kollektive.size(); ++j) arten.insert(r.Kollektive[j].Name);
    EXPECT_EQ(arten, (std::set<std::string>{"Ed", "Ed,perm"}));

    // The node of the largest self-weight deflection (a field centre).
    int knoten = 0;
    for (int k = 0; k < r.Ergebnis.GetNodeCount(); ++k)
        if (std::fabs(r.Ergebnis.Get(k, 0, rk::kDeflection)) >
            std::fabs(r.Ergebnis.Get(knoten, 0, rk::kDeflection)))
            knoten = k;
    ASSERT_GT(std::fabs(r.Ergebnis.Get(knoten, 0, rk::kDeflection)), 0.0);
    for (std::size_t j = 1; j < r.Kollektive.size(); ++j) {
        const auto [g, q] = faktoren[j - 1];
        for (const int c : {int(rk::kDeflection), int(rk::kMxx), int(rk::kMyy)}) {
            const double lf1 = r.Ergebnis.Get(knoten, 0, c), lf2 = r.Ergebnis.Get(knoten, 1, c);
            const double erwartet = g * lf1 + q * lf2;
            EXPECT_NEAR(r.Ergebnis.Get(knoten, lf + static_cast<int>(j), c), erwartet,
                        1e-9 * (1 + std::fabs(erwartet)))
                << r.Kollektive[j].Formel << " component " << c;
        }
    }
}

}  // namespace
