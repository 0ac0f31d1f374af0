// The chapters that start their own graphic inputs on the preview's 2D page
// take back what the page hands them: the results chapter a section line
// (into the model and its grid), a beam pick (the beam design of that line);
// the checks chapter a laying area; the punching chapter a picked point.
#include <gtest/gtest.h>

#include "chapters/durchstanz/purn_eingabe.h"
#include "chapters/ergebnisse/ergebnis_eingabe.h"
#include "chapters/nachweise/nachweis_eingabe.h"
#include "foundation/controls/tree_path.h"
#include "tests/graphics/ergebnis_fixture.h"
#include "tests/host/vorschau/vorschau_fixture.h"

namespace {

namespace g = kelf::grafik;
using ui::ModalRunner;

class KapitelEingabe : public vorschautest::Vorschau {
protected:
    void SetUp() override {
        ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
        m.AnzahlLastfaelle = 1;
        m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}};
        m.Ergebnis.Alloc(m.maxNode, 1, 2, CKelfData::kErgebnisKomponenten);
        // mxx = 10 + 2x (kNm/m) in load case 1; bottom reinforcement 3 cm²/m where x < 2 at the extreme.
        ergebnis_test::Setze(
            m, 1, [](double x, double) { return 10.0 + 2.0 * x; }, 0);
        ergebnis_test::Setze(
            m, 17, [](double x, double) { return x < 2.0 ? 3.0 : 0.0; },
            m.Ergebnis.SlotCombinationExtremum());
        Oeffne();
        // The main dialog shows a result chapter: the page waits for the result point.
        S().SetEingabeModus(g::kModusErgebnisPunkt);
    }
    static void Waehle(ui::TreeCtrl& baum, const std::string& pfad) {
        ui::HTREEITEM item = 0;
        ASSERT_TRUE(FindTreeItemByPath(item, 0, pfad, &baum, false)) << pfad;
        baum.SelectItem(item);
    }
    template <class D>
    void Zeige(D& dlg) {
        dlg.SetData(&m);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
    }
};

TEST_F(KapitelEingabe, ASectionLineDrawnByTwoClicksReachesTheModelAndTheResultsGrid) {
    kelf::ergebnisse::CKelfDlgErgebnisseEingabe dlg;
    Zeige(dlg);
    Waehle(dlg.TypBaum(), "Schnittgrößen\\Moment mxx [kNm/m]");
    Waehle(dlg.FallBaum(), "Lastfälle \\Lastfall [1]");
    auto& grid = dlg.Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);  // header and input row

    grid.OnCellButtonClicked(1, 1);  // "eingeben" of the input row
    ASSERT_EQ(S().Modus(), g::kModusSchnittlinie);
    ASSERT_NE(S().KoordinatenDialog(), nullptr);
    ASSERT_TRUE(v.Klick2D(0.1, 1.1));  // the raster makes (0, 1)
    EXPECT_TRUE(m.Schnittlinien.IsEmpty());
    ASSERT_TRUE(v.Klick2D(3.9, 0.9));  // (4, 1)

    ASSERT_EQ(m.Schnittlinien.GetCount(), 1u);
    const CKelfSchnittlinie& s = *m.Schnittlinien.GetHead();
    EXPECT_DOUBLE_EQ(s.StartX, 0.0);
    EXPECT_DOUBLE_EQ(s.StartY, 1.0);
    EXPECT_DOUBLE_EQ(s.EndeX, 4.0);
    EXPECT_DOUBLE_EQ(s.EndeY, 1.0);
    // Its values are those of the chosen result along the line: mxx = 10 + 2x at both ends.
    const std::vector<double>* werte = m.SchnittWerteVon(s);
    ASSERT_TRUE(werte && werte->size() >= 2u);
    EXPECT_NEAR(werte->front(), 10.0, 1e-9);
    EXPECT_NEAR(werte->back(), 18.0, 1e-9);
    // The grid shows it in a row of its own, above a fresh input row.
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellInt(1, 0), 1);
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 3), 1.0);
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 4), 4.0);
    // The page waits for the result point again; a click there reads the results out.
    EXPECT_EQ(S().Modus(), g::kModusErgebnisPunkt);
    dlg.Ablesung.clear();
    ASSERT_TRUE(v.Klick2D(4.0, 0.0));
    EXPECT_NE(dlg.Ablesung.find("18"), std::string::npos) << dlg.Ablesung;
}

TEST_F(KapitelEingabe, ALineOutsideTheMeshIsRefusedAndTheGridStaysAsItWas) {
    kelf::ergebnisse::CKelfDlgErgebnisseEingabe dlg;
    Zeige(dlg);
    dlg.Grid().OnCellButtonClicked(1, 1);
    ASSERT_TRUE(v.Klick2D(6.0, 6.0));
    ASSERT_TRUE(v.Klick2D(8.0, 6.0));
    EXPECT_TRUE(m.Schnittlinien.IsEmpty());
    EXPECT_EQ(dlg.Grid().GetRowCount(), 2);
    EXPECT_FALSE(Boxen().empty()) << "the refusal says why";
}

TEST_F(KapitelEingabe, ABeamPickOpensTheBeamDesignOfThePickedLine) {
    m.BalkenErgebnisse.resize(1);
    m.BalkenErgebnisse[0].LinienNummer = 2;  // the side x = 4
    kelf::ergebnisse::CKelfDlgErgebnisseEingabe dlg;
    Zeige(dlg);
    int geoeffnet = 0;
    ModalRunner::instance().QueueScript("CKelfDlgBalkenBemessung", [&](ui::Dialog& d) {
        ++geoeffnet;
        d.ClickCancel();
    });
    // The beam list's "graphic choice" asks the page for the beam pick.
    dlg.Umgebung().SetEingabeModus(g::kModusBalkenAuswahl);
    ASSERT_EQ(S().Modus(), g::kModusBalkenAuswahl);
    ASSERT_EQ(Am(4.0, 2.0), 2 * 9 + 1);
    ASSERT_TRUE(v.Klick2D(4.0, 2.0));
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    // A line without a beam: the chapter says so and opens nothing.
    dlg.Umgebung().SetEingabeModus(g::kModusBalkenAuswahl);
    ASSERT_TRUE(v.Klick2D(0.0, 2.0));
    EXPECT_EQ(geoeffnet, 1);
    ASSERT_FALSE(Boxen().empty());
    EXPECT_NE(Boxen().back().text.find("Linie 4"), std::string::npos) << Boxen().back().text;
}

TEST_F(KapitelEingabe, ALayingAreaByTwoClicksReachesTheChecksChapter) {
    kelf::nachweise::CKelfDlgNachweiseEingabe dlg;
    Zeige(dlg);
    auto& grid = dlg.Grid();
    ASSERT_EQ(grid.GetRowCount(), 2);
    // Cancel of the prescribed-reinforcement dialog stores nothing.
    ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& d) { d.ClickCancel(); });
    grid.OnCellButtonClicked(1, 1);
    ASSERT_EQ(S().Modus(), g::kModusVerlegebereich);
    ASSERT_TRUE(v.Klick2D(0.5, 0.5));
    ASSERT_TRUE(v.Klick2D(1.5, 1.5));
    EXPECT_TRUE(m.Verlegebereiche.IsEmpty());
    EXPECT_EQ(S().Modus(), g::kModusErgebnisPunkt);

    // Where x > 2 no reinforcement is required, so the dialog takes OK without bars.
    ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& d) { d.ClickOK(); });
    grid.OnCellButtonClicked(1, 1);
    ASSERT_TRUE(v.Klick2D(2.5, 0.5));
    ASSERT_TRUE(v.Klick2D(3.5, 1.5));
    ASSERT_EQ(m.Verlegebereiche.GetCount(), 1u) << (Boxen().empty() ? std::string() : Boxen().back().text);
    const CKelfVerlegebereich& b = *m.Verlegebereiche.GetHead();
    EXPECT_DOUBLE_EQ(b.StartX, 2.5);
    EXPECT_DOUBLE_EQ(b.StartY, 0.5);
    EXPECT_DOUBLE_EQ(b.DeltaX, 1.0);
    EXPECT_DOUBLE_EQ(b.DeltaY, 1.0);
    EXPECT_DOUBLE_EQ(b.asu_req_u, 0.0);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(S().Modus(), g::kModusErgebnisPunkt);
}

TEST_F(KapitelEingabe, ThePunchingPointIsPickedOnThePage) {
    kelf::durchstanz::CKelfDlgPurnEingabe dlg;
    Zeige(dlg);
    ASSERT_NE(dlg.PunktEingabe(), nullptr);
    int punkt = 0;
    dlg.PunktEingabe()->PunktModusStarten(m, [&](int p) { punkt = p; });
    ASSERT_EQ(S().Modus(), g::kModusDurchstanzpunkt);
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    EXPECT_EQ(punkt, 3);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
}

}  // namespace
