// The checks chapter driven headless: captions by code, the case tree and the
// reinforcement picture, the crack check through its button, the deflection
// steps and their enabling, robustness and its tree, the laying-area grid.
#include "chapters/nachweise/kelf_dlg_nachweise.h"

#include <gtest/gtest.h>

#include "chapters/belastung/kelf_as_setzen.h"
#include "chapters/nachweise/verlegebereich.h"
#include "design/material/material_kennwerte.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/riss_rechner.h"
#include "foundation/controls/tree_path.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/design/plate/test_materialien.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::nachweise;

struct Rechner : IRissRechner {
    int aufrufe = 0;
    int stab = -2, abstand = -2;  // bottom u bar and spacing of the last area computed
    bool Rechne(const RissEingabe& e, std::array<RissSeite, 2>& seiten) override {
        ++aufrufe;
        stab = e.bereich->asu_idDurch_u;
        abstand = e.bereich->asu_abst_u;
        seiten = {};
        seiten[0].richtung[0] = {0.1, 0.3, 5.0, 0, 0};
        return true;
    }
};

struct Umgebung : INachweisUmgebung {
    Rechner rechner;
    design::MaterialTabelle material;
    int redraws = 0;
    bool asSetzen = true;
    bool standardDialog = false;  // the environment's own prescribed-reinforcement dialog
    void Neuzeichnen(CKelfData&) override { ++redraws; }
    IRissRechner* RissRechner() override { return &rechner; }
    const design::MaterialQuelle& Material() override { return material; }
    bool AsSetzen(CKelfData& model, CKelfVerlegebereich& b) override {
        if (standardDialog) return INachweisUmgebung::AsSetzen(model, b);
        b.asu_idDurch_u = 3;
        return asSetzen;
    }
};

// The standard environment on databases that count the questions they answer.
struct ZaehlendeDatenbanken : INachweisUmgebung {
    struct Quelle : design::MaterialQuelle {
        design::MaterialTabelle t = design::test::TestMaterialien();
        mutable int fragen = 0;
        std::vector<std::string> BetonNamen(std::string_view n) const override {
            return ++fragen, t.BetonNamen(n);
        }
        std::vector<std::string> StahlNamen(std::string_view n) const override {
            return ++fragen, t.StahlNamen(n);
        }
        std::optional<design::BetonKennwerte> Beton(std::string_view n, std::string_view m) const override {
            return ++fragen, t.Beton(n, m);
        }
        std::optional<design::StahlKennwerte> Stahl(std::string_view n, std::string_view m) const override {
            return ++fragen, t.Stahl(n, m);
        }
        std::vector<design::StabKennwerte> Stabliste() const override { return ++fragen, t.Stabliste(); }
    } quelle;
    const design::MaterialQuelle& Datenbanken() override { return quelle; }
};

class NachweisKapitel : public ::testing::Test {
protected:
    void SetUp() override {
        ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
        m.Norm = 1;
        m.AnzahlLastfaelle = 1;
        m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}, {"", "GZG", 3}};
        m.Ergebnis.Alloc(m.maxNode, 1, 3, CKelfData::kErgebnisKomponenten);
        const int ext = m.Ergebnis.SlotCombinationExtremum();
        // Bottom reinforcement 3 cm²/m where x < 2, none elsewhere.
        ergebnis_test::Setze(
            m, 17, [](double x, double) { return x < 2.0 ? 3.0 : 0.0; }, ext);
        ergebnis_test::Setze(
            m, 1, [](double x, double) { return 10.0 - 5.0 * x; }, ext);
        ergebnis_test::Setze(
            m, 2, [](double, double y) { return 10.0 - 5.0 * y; }, ext);
        CKelfRegion& r = *m.GetRegion(1);
        r.RegionCux = r.RegionCuy = r.RegionCox = r.RegionCoy = 3.0f;
        r.Material.fyk = 500.0f;
        design::BetonKennwerte c30;
        c30.name = "C30/37";
        c30.fck = 30.0;
        c30.fctm = 2.9;
        c30.gamma_cg = 1.5;
        u.material.FuegeBetonHinzu(2, c30);
    }
    void Oeffnen() {
        dlg.SetData(&m);
        dlg.SetUmgebung(&u);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
    }
    void Waehle(const std::string& pfad) {
        ui::HTREEITEM item = 0;
        ASSERT_TRUE(FindTreeItemByPath(item, 0, pfad, &dlg.FallBaum(), false)) << pfad;
        dlg.FallBaum().SelectItem(item);
    }
    void Klick(int id) { dlg.GetControl<ui::Button>(id)->Click(); }
    bool Frei(int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    const std::vector<ui::MessageRecord>& Boxen() { return ui::MessageService::instance().records(); }

    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Umgebung u;
    CKelfDlgNachweise dlg;
};

TEST_F(NachweisKapitel, CaptionsByCode) {
    m.Norm = 2;
    Oeffnen();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NW_WK1), "Anf. A");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NW_WK3), "Anf. C");
    m.Norm = 1;
    dlg.ExchangeModel(false);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NW_WK2), "wk=0.3mm");
    // The deflection requirement names the limit the check takes under each code: DIN 1045-1's 35 and
    // 150/li (SIA 262 is checked by that rule), EN 1992-1-1 eq. (7.16), the German annex both.
    const struct {
        int norm;
        const char* normal;
        const char* hoeher;
    } faelle[] = {
        {0, "normale Anforderung (li/d<35)", "höhere Anforderung (li/d<150/li)"},
        {2, "normale Anforderung (li/d<35)", "höhere Anforderung (li/d<150/li)"},
        {1, "normale Anforderung (li/d nach Gl. 7.16)", "höhere Anforderung (li/d nach Gl. 7.16)"},
        {11, "normale Anforderung (li/d nach Gl. 7.16)", "höhere Anforderung (li/d nach Gl. 7.16)"},
        {12, "normale Anforderung (li/d nach Gl. 7.16)", "höhere Anforderung (li/d nach Gl. 7.16)"},
        {10, "normale Anforderung (Gl. 7.16, li/d<35)", "höhere Anforderung (Gl. 7.16, li/d<150/li)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.norm);
        m.Norm = f.norm;
        dlg.ExchangeModel(false);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_NW_NORMAL), f.normal);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_NW_HOEHER), f.hoeher);
    }
}

TEST_F(NachweisKapitel, CaseTreeAndReinforcementPicture) {
    m.ErgebnisFall = 3;  // combination 2
    Oeffnen();
    std::string pfad;
    GetTreeItemPath(pfad, dlg.FallBaum().GetSelectedItem(), &dlg.FallBaum());
    EXPECT_EQ(pfad, "Lastkollektive \\LK [2],GZG");
    EXPECT_EQ(m.ErgebnisKomponente, 17);
    // Nodes with x < 2 carry the largest requirement 3, the others 0.
    ASSERT_EQ(dlg.Bewehrungsbild().size(), 25u);
    EXPECT_DOUBLE_EQ(dlg.Bewehrungsbild()[0], 3.0);
    EXPECT_DOUBLE_EQ(dlg.Bewehrungsbild()[3], 0.0);
    Waehle("Lastfälle \\Lastfall 1");
    EXPECT_EQ(m.ErgebnisFall, 0);
}

TEST_F(NachweisKapitel, CrackCheckRefusesALoadCaseAndChecksAServiceabilityCombination) {
    Oeffnen();
    ASSERT_TRUE(kelf::nachweise::AddVerlegebereich(m, 0.5, 0.5, 1.5, 1.5, 0, 0, nullptr).ok);
    dlg.Grid().ExchangeModel(false);
    Waehle("Lastfälle \\Lastfall 1");
    Klick(IDC_NW_RISS);
    ASSERT_EQ(Boxen().size(), 1u);
    EXPECT_EQ(Boxen()[0].text, "Der Rissnachweis wird nur für Gebrauchstauglichkeitskollektive geführt!");
    EXPECT_EQ(m.NachweiseVorhanden, 0);
    Waehle("Lastkollektive \\LK [2],GZG");
    Klick(IDC_NW_RISS);
    EXPECT_EQ(u.rechner.aufrufe, 1);  // the one node at (1, 1)
    EXPECT_EQ(m.NachweiseVorhanden, 100);
    EXPECT_EQ(dlg.Grid().GetCellCheck(1, 7), 1);
}

TEST_F(NachweisKapitel, DeflectionStepsAndTheirEnabling) {
    Oeffnen();
    EXPECT_FALSE(Frei(IDC_NW_SCHRITT1));
    EXPECT_FALSE(Frei(IDC_NW_SCHRITT2));
    Klick(IDC_NW_AKTIV);
    EXPECT_TRUE(Frei(IDC_NW_SCHRITT1));
    EXPECT_FALSE(Frei(IDC_NW_SCHRITT2));
    Klick(IDC_NW_HOEHER);
    Klick(IDC_NW_SCHRITT1);
    EXPECT_TRUE(Frei(IDC_NW_SCHRITT2));
    ASSERT_EQ(m.Verformungen.GetCount(), 1u);
    EXPECT_EQ(m.Verformungen.GetHead()->Typ, 1);
    Klick(IDC_NW_SCHRITT2);
    Klick(IDC_NW_SCHRITT2);
    EXPECT_EQ(m.NachweiseVorhanden, 10);
    // A requirement change asks for step 1 again. Entering the chapter again, with or without a check
    // run, shows the box unticked and both steps disabled; the check run stays.
    Klick(IDC_NW_NORMAL);
    EXPECT_FALSE(Frei(IDC_NW_SCHRITT2));
    Klick(IDC_NW_SCHRITT1);
    for (const int vorhanden : {10, 0}) {
        m.NachweiseVorhanden = vorhanden;
        if (dlg.Aktiv == 0) Klick(IDC_NW_AKTIV);
        ASSERT_EQ(dlg.Aktiv, 1);
        dlg.OnKapitelSchritt(KapitelSchritt::VerformungsnachweisAus);
        EXPECT_EQ(dlg.Aktiv, 0);
        EXPECT_FALSE(Frei(IDC_NW_SCHRITT1));
        EXPECT_FALSE(Frei(IDC_NW_SCHRITT2));
    }
    EXPECT_EQ(m.Verformungen.GetCount(), 1u);
}

TEST_F(NachweisKapitel, RobustnessTreeAndItsFlagOnce) {
    Oeffnen();
    Klick(IDC_NW_ROBUSTHEIT);
    Klick(IDC_NW_ROBUSTHEIT);
    EXPECT_EQ(m.NachweiseVorhanden, 1);
    // Each layer its own: max(0.26·2.9/500, 0.0013)·100·d, d = 20 − 3 = 17 cm: 2.56 cm²/m.
    for (const char* lage : {"unten u", "unten v", "oben u", "oben v"}) {
        ui::HTREEITEM item = 0;
        EXPECT_TRUE(FindTreeItemByPath(item, 0, std::string("Platte1\\") + lage + ": 2.56 cm²/m (d 17.00 cm)",
                                       &dlg.RobustBaum(), false))
            << lage;
        EXPECT_EQ(dlg.RobustBaum().GetItemData(item), 300u);
    }
    // A record from before the layers holds one value, which is no layer's own.
    m.Robustheit = {CKelfRobustheit(1, 2.41)};
    dlg.ExchangeModel(false);
    ui::HTREEITEM item = 0;
    EXPECT_TRUE(
        FindTreeItemByPath(item, 0, "Platte1\\2.41 cm²/m (für alle Lagen)", &dlg.RobustBaum(), false));
    EXPECT_FALSE(FindTreeItemByPath(item, 0, "Platte1\\unten u: 2.41 cm²/m", &dlg.RobustBaum(), false));
}

TEST_F(NachweisKapitel, LayingAreaGrid) {
    Oeffnen();
    auto& g = dlg.Grid();
    ASSERT_EQ(g.GetRowCount(), 2);
    g.SetCellCheck(1, 6, 1);  // "zeigen" on the input row
    g.OnCellCheckChanged(1, 6);
    EXPECT_EQ(g.GetCellCheck(1, 6), 0);
    // A new area typed into the input row; the prescribed-bars dialog confirms it.
    g.SetCellDouble(1, 2, 0.5);
    g.SetCellDouble(1, 3, 0.5);
    g.SetCellDouble(1, 4, 1.0);
    g.OnCellEdited(1, 4, GRIDCELL_DOUBLE);
    EXPECT_TRUE(m.Verlegebereiche.IsEmpty());  // height still 0
    g.SetCellDouble(1, 5, 1.0);
    g.OnCellEdited(1, 5, GRIDCELL_DOUBLE);
    ASSERT_EQ(m.Verlegebereiche.GetCount(), 1u);
    EXPECT_EQ(g.GetRowCount(), 3);
    EXPECT_DOUBLE_EQ(m.Verlegebereiche.GetHead()->asu_req_u, 3.0);
    EXPECT_EQ(g.GetItemText(1, 1), "ändern");
    // Width 0 changes nothing; outside the slab is refused and the area stays.
    g.SetCellDouble(1, 4, 0.0);
    g.OnCellEdited(1, 4, GRIDCELL_DOUBLE);
    EXPECT_DOUBLE_EQ(m.Verlegebereiche.GetHead()->DeltaX, 1.0);
    EXPECT_DOUBLE_EQ(g.GetCellDouble(1, 4), 1.0);
    g.SetCellDouble(1, 2, 8.0);
    g.OnCellEdited(1, 2, GRIDCELL_DOUBLE);
    ASSERT_EQ(Boxen().size(), 1u);
    EXPECT_EQ(Boxen()[0].text, "Verlegebereich ausserhalb der Geometrie!");
    EXPECT_DOUBLE_EQ(m.Verlegebereiche.GetHead()->StartX, 0.5);
    // Hidden by its check box, then deleted.
    g.SetCellCheck(1, 6, 0);
    g.OnCellCheckChanged(1, 6);
    EXPECT_EQ(m.Verlegebereiche.GetHead()->Draw, 0);
    g.OnContextMenuCommand(1, 0, 1);
    EXPECT_TRUE(m.Verlegebereiche.IsEmpty());
    EXPECT_EQ(g.GetRowCount(), 2);
}

// Entering the chapter shows the model's laying areas as they are then (those read with the position),
// each with its number, before the input row.
TEST_F(NachweisKapitel, EnteringTheChapterListsTheModelsLayingAreas) {
    Oeffnen();
    ASSERT_EQ(dlg.Grid().GetRowCount(), 2);
    CKelfVerlegebereich b;
    b.Nummer = 4;
    b.DeltaX = 2.0;
    b.DeltaY = 1.0;
    m.Verlegebereiche.AddTail(b);
    dlg.LoadChapter(7);  // its tab
    ASSERT_EQ(dlg.Grid().GetRowCount(), 3);
    EXPECT_EQ(dlg.Grid().GetCellInt(1, 0), 4);
    EXPECT_DOUBLE_EQ(dlg.Grid().GetCellDouble(1, 4), 2.0);
    EXPECT_TRUE(dlg.Grid().IsEntryRow(2));
}

// The grid's button opens the environment's prescribed-reinforcement dialog (bars of the
// material database); Cancel keeps the area, OK stores the bars, which the crack check then
// computes with.
TEST_F(NachweisKapitel, PrescribedBarsThroughTheDialogReachTheCrackCheck) {
    ui::ScopedModalScripts dialoge;
    u.standardDialog = true;
    Oeffnen();
    ASSERT_TRUE(kelf::nachweise::AddVerlegebereich(m, 0.5, 0.5, 1.5, 1.5, 0, 0, nullptr).ok);
    CKelfVerlegebereich& b = *m.Verlegebereiche.GetHead();
    b.Typ = 1;                   // laid with a mesh before
    b.Fertig = b.Gerechnet = 0;  // failed its last check
    auto& g = dlg.Grid();
    g.ExchangeModel(false);
    EXPECT_EQ(g.GetItemText(1, 1), "eingeben");

    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& x) { x.ClickCancel(); });
    g.OnCellButtonClicked(1, 1);
    EXPECT_EQ(b.asu_idDurch_u, -1);
    EXPECT_EQ(b.Typ, 1);
    EXPECT_EQ(b.Fertig, 0);

    // Bottom u: 12 mm (the fourth bar of the list) at 125 mm against the 3 cm²/m required.
    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& x) {
        auto& a = static_cast<CKelfAsSetzen&>(x);
        EXPECT_EQ(a.Unten().rtg[0].erforderlich, 3.0);
        ASSERT_TRUE(gridtest::CloseComboWithItem(a.UntenGrid(), 1, CKelfAsSetzenGrid::kWahl, 3));
        ASSERT_TRUE(gridtest::EditCell(a.UntenGrid(), 1, CKelfAsSetzenGrid::kAbstand, "125"));
        x.ClickOK();
    });
    g.OnCellButtonClicked(1, 1);
    ASSERT_EQ(ui::ModalRunner::instance().Records().back().result, ui::IDOK);
    EXPECT_EQ(b.asu_idDurch_u, 3);
    EXPECT_EQ(b.asu_abst_u, 125);
    EXPECT_NEAR(b.asu_gew_u, 1.131 * 1000.0 / 125.0, 1e-2);  // pi·1.2²/4 cm² per 12.5 cm
    EXPECT_EQ(b.Typ, 0);
    // Chosen bars are no check: "OK" waits for the crack check.
    EXPECT_EQ(b.Fertig, 0);
    EXPECT_EQ(b.Gerechnet, 0);
    EXPECT_EQ(g.GetItemText(1, 1), "ändern");

    Waehle("Lastkollektive \\LK [2],GZG");
    Klick(IDC_NW_RISS);
    ASSERT_EQ(u.rechner.aufrufe, 1);
    EXPECT_EQ(u.rechner.stab, 3);
    EXPECT_EQ(u.rechner.abstand, 125);
}

// The databases build a record anew on every question, so the standard crack computation reads
// them once per press of the button, however many nodes the laying areas hold (a slab of a few
// thousand nodes took minutes), and reads them again at the next press; the widths stored are
// those of the computation asking the databases at every node.
TEST_F(NachweisKapitel, CrackCheckReadsTheDatabasesOncePerPress) {
    CKelfRegion& r = *m.GetRegion(1);
    r.RegionDicke = 20.0f;
    r.RegionCux = r.RegionCuy = r.RegionCox = r.RegionCoy = 3.5f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    const int gzg = 3;  // LK [2]
    ergebnis_test::Setze(
        m, 1, [](double x, double y) { return 10.0 + 6.0 * x - 2.0 * y; }, gzg);
    ergebnis_test::Setze(
        m, 2, [](double x, double y) { return -4.0 + 3.0 * y + x; }, gzg);
    ergebnis_test::Setze(
        m, 3, [](double x, double y) { return 0.5 * x * y; }, gzg);
    const auto bereich = [&](double a, double b) {
        ASSERT_TRUE(kelf::nachweise::AddVerlegebereich(m, a, a, b, b, 0, 0, nullptr).ok);
        CKelfVerlegebereich& v = *m.Verlegebereiche.GetTail();
        v.asu_idDurch_u = 2;  // 10 mm at 150 mm, the other layers 8 mm at 200 mm
        v.asu_abst_u = 150;
        v.asu_idDurch_v = v.aso_idDurch_u = v.aso_idDurch_v = 1;
        v.asu_abst_v = v.aso_abst_u = v.aso_abst_v = 200;
    };
    ZaehlendeDatenbanken db;
    Oeffnen();
    dlg.SetUmgebung(&db);
    Waehle("Lastkollektive \\LK [2],GZG");

    bereich(0.5, 1.5);  // the node at (1, 1)
    dlg.Grid().ExchangeModel(false);
    Klick(IDC_NW_RISS);
    const int einKnoten = db.quelle.fragen;
    EXPECT_GT(einKnoten, 0);
    bereich(0.1, 3.9);  // nine nodes more
    dlg.Grid().ExchangeModel(false);
    db.quelle.fragen = 0;
    Klick(IDC_NW_RISS);
    EXPECT_EQ(db.quelle.fragen, einKnoten);
    EXPECT_EQ(m.NachweiseVorhanden, 100);

    std::vector<std::array<double, CKelfVerlegeKnoten::kDoubles>> gespeichert;
    for (const CKelfVerlegebereich& v : m.Verlegebereiche) {
        EXPECT_EQ(v.Gerechnet, 1);
        for (const CKelfVerlegeKnoten& k : v.Knotendaten) gespeichert.push_back(k.Werte);
    }
    ASSERT_EQ(gespeichert.size(), 10u);
    EXPECT_GT(gespeichert[0][0] + gespeichert[0][1] + gespeichert[0][2] + gespeichert[0][3], 0.0);
    BibliotheksRissRechner jederKnoten(db.quelle.t);
    ASSERT_TRUE(FuehreRissnachweis(m, dlg.Rissklasse, jederKnoten).gefuehrt);
    std::size_t i = 0;
    for (const CKelfVerlegebereich& v : m.Verlegebereiche)
        for (const CKelfVerlegeKnoten& k : v.Knotendaten) EXPECT_EQ(k.Werte, gespeichert[i++]) << k.Knoten;
}

}  // namespace
