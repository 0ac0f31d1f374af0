// The points, lines and regions tables of the system chapter and the
// chapter's deferred messages, typed in as a user types.
#include <cmath>

#include "system_fixture.h"

namespace {

using kelf::system::CKelfDlgSystem;
using systemtest::Kapitel;
using ui::ModalRunner;

class Tabellen : public Kapitel {
protected:
    // Square 0..4 x 0..4 with points 1..4 and lines 1..4 around it.
    void Quadrat() {
        Punkt(1, 0, 0);
        Punkt(2, 4, 0);
        Punkt(3, 4, 4);
        Punkt(4, 0, 4);
        Linie(1, 1, 2);
        Linie(2, 2, 3);
        Linie(3, 3, 4);
        Linie(4, 4, 1);
    }
    // Types the region into the input row; the question is answered with
    // `platte` and the plate parameters are cancelled.
    void Region(int nr, const std::string& liste, bool platte = true) {
        ModalRunner::instance().QueueScript(
            "CKelfDlgAbfrage", [platte](ui::Dialog& d) { platte ? d.ClickOK() : d.ClickCancel(); });
        ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickCancel(); });
        const int row = Eingabezeile(R());
        ASSERT_TRUE(gridtest::EditCell(R(), row, 0, std::to_string(nr)));
        ASSERT_TRUE(gridtest::EditCell(R(), row, 1, liste));
    }
    int Fragen() const {
        int n = 0;
        for (const auto& r : ModalRunner::instance().Records()) n += r.className == "CKelfDlgAbfrage";
        return n;
    }
};

TEST_F(Tabellen, EmptyModelShowsPointOneAndTablesOpenReadOnly) {
    Neu();
    ASSERT_EQ(model_.Punkte.GetCount(), 1u);
    EXPECT_EQ(model_.Punkte.GetHead()->PunktNummer, 1);
    EXPECT_EQ(P().GetRowCount(), 3);  // title, point 1, input row
    EXPECT_EQ(P().GetCellInt(1, 0), 1);
    // Without the manual flag no cell opens for typing; the flag unlocks all three tables.
    EXPECT_FALSE(gridtest::EditCell(P(), 2, 0, "5"));
    EXPECT_FALSE(gridtest::EditCell(R(), 1, 0, "5"));
    Manuell();
    EXPECT_TRUE(gridtest::EditCell(P(), 2, 0, "5"));
    EXPECT_TRUE(gridtest::EditCell(L(), 1, 0, "1"));
    EXPECT_NE(model_.GetPunkt(5), nullptr);
    seite_.GetControl<ui::Button>(CKelfDlgSystem::IDC_MANUELL)->Click();
    EXPECT_FALSE(gridtest::EditCell(P(), 3, 0, "6"));
}

TEST_F(Tabellen, PointInputRowAndDeferredMessages) {
    Neu();
    Manuell();
    // Only a number: the point at (0, 0).
    ASSERT_TRUE(gridtest::EditCell(P(), 2, 0, "7"));
    ASSERT_NE(model_.GetPunkt(7), nullptr);
    EXPECT_EQ(model_.GetPunkt(7)->X.GetValue(), 0.0);
    EXPECT_EQ(P().GetRowCount(), 4);
    // Only coordinates: refused, but not while the edit ends.
    ASSERT_TRUE(gridtest::EditCell(P(), 3, 1, "2,5"));
    EXPECT_TRUE(S().MeldungWartet());
    EXPECT_EQ(S().MeldungsArt(), 1);
    EXPECT_TRUE(Boxen().empty());
    // A second refused input waits for the first: it is ignored.
    ASSERT_TRUE(gridtest::EditCell(P(), 3, 0, "7"));
    ASSERT_TRUE(gridtest::EditCell(P(), 3, 0, "9"));
    EXPECT_EQ(model_.GetPunkt(9), nullptr);
    Tick();
    ASSERT_EQ(Boxen().size(), 1u);
    EXPECT_EQ(Boxen()[0].text, "Bitte eine Nummer >=1 eingeben.");
    EXPECT_EQ(P().GetCellText(3, 1), "");  // rebuilt: the refused input is gone
    Tick();
    EXPECT_EQ(Boxen().size(), 1u);
    // The number of an existing point.
    ASSERT_TRUE(gridtest::EditCell(P(), 3, 0, "7"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Punkt mit Nummer = 7 bereits vorhanden. Bitte andere Punktnummer eingeben.");
    EXPECT_EQ(model_.Punkte.GetCount(), 2u);
}

TEST_F(Tabellen, ExistingPointRowMovesThePointAndItsLines) {
    Punkt(1, 0, 0);
    Punkt(2, 3, 0);
    Linie(1, 1, 2);
    Neu();
    Manuell();
    ASSERT_TRUE(gridtest::EditCell(P(), 2, 2, "4"));
    EXPECT_DOUBLE_EQ(model_.GetPunkt(2)->Y.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(model_.GetLinie(1)->Laenge, 5.0);  // 3-4-5 triangle
    // Another point's number in a row: refused; a free number changes nothing, is said, and the row
    // shows the point's own number again, so that what is typed next reaches the point.
    ASSERT_TRUE(gridtest::EditCell(P(), 2, 0, "1"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Punkt mit Nummer = 1 bereits vorhanden. Bitte andere Punktnummer eingeben.");
    ASSERT_TRUE(gridtest::EditCell(P(), 2, 0, "8"));
    Tick();
    EXPECT_EQ(LetzteBox(),
              "Punkt 2 behält seine Nummer: die Nummer eines vorhandenen Punktes lässt sich nicht ändern.");
    EXPECT_NE(model_.GetPunkt(2), nullptr);
    EXPECT_EQ(model_.GetPunkt(8), nullptr);
    ASSERT_TRUE(gridtest::EditCell(P(), 2, 1, "0"));
    EXPECT_DOUBLE_EQ(model_.GetPunkt(2)->X.GetValue(), 0.0);
}

TEST_F(Tabellen, PointDeleteNamesTheFirstLineAndKeepsTheLastPoint) {
    Punkt(1, 0, 0);
    Punkt(2, 1, 0);
    Punkt(3, 2, 0);
    Linie(5, 3, 2);
    Linie(6, 2, 1);
    Neu();
    ui::MessageService::instance().clear();
    gridtest::ChooseContextCommand(P(), 2, 0, 1);
    EXPECT_EQ(LetzteBox(), "Der Punkt 2 kann nicht gelöscht werden, da er Endpunkt der Linie 5 ist.");
    gridtest::ChooseContextCommand(P(), 1, 0, 1);
    EXPECT_EQ(LetzteBox(), "Der Punkt 1 kann nicht gelöscht werden, da er Endpunkt der Linie 6 ist.");
    EXPECT_EQ(model_.Punkte.GetCount(), 3u);

    CKelfData einzeln;
    ASSERT_TRUE(kelf::PunktMitNummer(einzeln, 4, 0, 0));
    EXPECT_EQ(kelf::PunktLoeschen(einzeln, 4).fehler, kelf::NummernFehler::LetzterPunkt);
    EXPECT_EQ(einzeln.Punkte.GetCount(), 1u);
}

TEST_F(Tabellen, LineInputIsCheckedInOrder) {
    Punkt(1, 0, 0);
    Punkt(2, 6, 8);
    Punkt(3, 6, 0);
    Neu();
    Manuell();
    const int row = Eingabezeile(L());
    // Incomplete: nothing stored, nothing said.
    ASSERT_TRUE(gridtest::EditCell(L(), row, 0, "10"));
    ASSERT_TRUE(gridtest::EditCell(L(), row, 1, "1"));
    EXPECT_FALSE(S().MeldungWartet());
    EXPECT_TRUE(model_.Linien.IsEmpty());
    const struct {
        const char* ende;
        const char* meldung;
    } falsch[] = {
        {"1", "Anfangspunkt und Endpunkt identisch. Eingabe nicht zulässig."},
        {"44", "Endpunkt nicht vorhanden. Eingabe nicht zulässig."},
    };
    for (const auto& f : falsch) {
        ASSERT_TRUE(gridtest::EditCell(L(), row, 0, "10"));
        ASSERT_TRUE(gridtest::EditCell(L(), row, 1, "1"));
        ASSERT_TRUE(gridtest::EditCell(L(), row, 2, f.ende));
        Tick();
        EXPECT_EQ(LetzteBox(), f.meldung);
    }
    // Two numbers that no point has: the start point is named first.
    ASSERT_TRUE(gridtest::EditCell(L(), row, 0, "10"));
    ASSERT_TRUE(gridtest::EditCell(L(), row, 1, "33"));
    ASSERT_TRUE(gridtest::EditCell(L(), row, 2, "34"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Anfangspunkt nicht vorhanden. Eingabe nicht zulässig.");
    EXPECT_TRUE(model_.Linien.IsEmpty());

    ASSERT_TRUE(gridtest::EditCell(L(), row, 0, "10"));
    ASSERT_TRUE(gridtest::EditCell(L(), row, 1, "1"));
    ASSERT_TRUE(gridtest::EditCell(L(), row, 2, "2"));
    ASSERT_NE(model_.GetLinie(10), nullptr);
    EXPECT_DOUBLE_EQ(model_.GetLinie(10)->Laenge, 10.0);
    EXPECT_EQ(L().GetRowCount(), 3);
    // The same number again in the new input row.
    ASSERT_TRUE(gridtest::EditCell(L(), 2, 0, "10"));
    ASSERT_TRUE(gridtest::EditCell(L(), 2, 1, "2"));
    ASSERT_TRUE(gridtest::EditCell(L(), 2, 2, "3"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Linie mit Nummer = 10 bereits vorhanden. Bitte andere Liniennummer eingeben.");
    EXPECT_EQ(model_.Linien.GetCount(), 1u);
}

TEST_F(Tabellen, RegionLinesCannotChangeOrGo) {
    Quadrat();
    Punkt(5, 8, 0);
    Neu();
    Manuell();
    Region(3, "1,2,3,4");
    ASSERT_NE(model_.GetRegion(3), nullptr);
    // Changing the end point of line 2 names the region that lists it.
    ASSERT_TRUE(gridtest::EditCell(L(), 2, 2, "5"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Linie 2 gehört zu Bereich 3. Für Änderung bitte zuerst Bereich loeschen.");
    EXPECT_EQ(model_.GetLinie(2)->EndPunkt.Get()->PunktNummer, 3);
    gridtest::ChooseContextCommand(L(), 2, 0, 1);
    EXPECT_EQ(LetzteBox(), "Linie kann nicht gelöscht werden, da die Linie 2 zum Bereich 3 gehört.");
    EXPECT_EQ(model_.Linien.GetCount(), 4u);
}

TEST_F(Tabellen, ClosedTriangleAsksPlateOrHoleAndOpensThePlateParameters) {
    Punkt(1, 0, 0);
    Punkt(2, 4, 0);
    Punkt(3, 0, 3);
    Linie(1, 1, 2);
    Linie(2, 2, 3);
    Linie(3, 3, 1);
    Neu();
    Manuell();
    Region(1, "1,2,3");
    const CKelfRegion* r = model_.GetRegion(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RegionGeschlossen, 1);
    EXPECT_FALSE(r->IstLoch());
    EXPECT_EQ(Fragen(), 1);
    EXPECT_EQ(ModalRunner::instance().Records().back().className, "CPlattenParameter");
    EXPECT_EQ(ModalRunner::instance().Records().back().caption, "Plattenparameter für Plattennummer:   1");
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(model_.GetLinie(l)->Region1, 1);
    EXPECT_FLOAT_EQ(r->RegionDicke, 20.0f);
    EXPECT_FALSE(S().MeldungWartet());
}

TEST_F(Tabellen, RefusedLineListsLeaveNoRegion) {
    Quadrat();
    Neu();
    Manuell();
    std::string hundert, hundertEins;
    for (int i = 1; i <= 100; ++i) hundert += std::string(i > 1 ? "," : "") + std::to_string(i + 100);
    hundertEins = hundert + ",999";
    const struct {
        std::string liste;
        const char* meldung;
    } faelle[] = {
        {"1,2,2,3", "Linie mit der Nummer 2 mehrfach angegeben. Bitte Liste ändern."},
        {"1,2", "Region muss sich aus mindestens 3 Linien zusammensetzen"},
        {hundertEins, "Maximal 100 Linien pro Region zulässig."},
        // 100 lines pass the count; the first missing line is named.
        {hundert, "Linie mit der Nummer 101 nicht vorhanden. Bitte Liste ändern."},
    };
    for (const auto& f : faelle) {
        const int row = Eingabezeile(R());
        // The number typed first stays in the row through every refusal below.
        if (R().GetCellInt(row, 0) != 1) {
            ASSERT_TRUE(gridtest::EditCell(R(), row, 0, "1"));
        }
        ASSERT_TRUE(gridtest::EditCell(R(), row, 1, f.liste));
        Tick();
        EXPECT_EQ(LetzteBox(), f.meldung) << f.liste.substr(0, 20);
        EXPECT_TRUE(model_.Regionen.IsEmpty());
        // The table is rebuilt for the message, but the typed row stays for correcting.
        EXPECT_EQ(R().GetCellInt(row, 0), 1);
        EXPECT_EQ(R().GetCellText(row, 1), f.liste);
    }
    for (const CKelfLinie& l : model_.Linien) EXPECT_EQ(l.Region1, 0);
    // A number below 1 with a list.
    ASSERT_TRUE(gridtest::EditCell(R(), 1, 0, "-2"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Bitte Zahl>0 eingeben");
    EXPECT_EQ(Fragen(), 0);
    EXPECT_EQ(R().GetCellInt(1, 0), -2);
    EXPECT_EQ(R().GetCellText(1, 1), hundert);
    // Correcting the kept row in place makes the region; the input row then empties.
    ModalRunner::instance().QueueScript("CKelfDlgAbfrage", [](ui::Dialog& d) { d.ClickOK(); });
    ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickCancel(); });
    ASSERT_TRUE(gridtest::EditCell(R(), 1, 1, "1,2,3,4"));  // the number is still refused
    Tick();
    EXPECT_EQ(R().GetCellText(1, 1), "1,2,3,4");
    ASSERT_TRUE(gridtest::EditCell(R(), 1, 0, "1"));
    Tick();
    ASSERT_NE(model_.GetRegion(1), nullptr);
    EXPECT_EQ(R().GetCellText(Eingabezeile(R()), 1), "");
    // A taken number: refused, the typed number kept, the model as it was.
    const int row = Eingabezeile(R());
    ASSERT_TRUE(gridtest::EditCell(R(), row, 0, "1"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Bereich mit Nummer = 1 bereits vorhanden. Bitte andere Bereichsnummer eingeben.");
    EXPECT_EQ(R().GetCellInt(row, 0), 1);
    EXPECT_EQ(model_.Regionen.GetCount(), 1u);
}

TEST_F(Tabellen, OpenChainIsReportedAndNotAsked) {
    Quadrat();
    Punkt(5, 9, 9);
    Punkt(6, 9, 10);
    Linie(7, 5, 6);
    Neu();
    Manuell();
    Region(2, "1,2,7,4");
    const CKelfRegion* r = model_.GetRegion(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RegionGeschlossen, 0);
    EXPECT_EQ(Fragen(), 0);
    Tick();
    EXPECT_EQ(LetzteBox(), "Die Linien der Region 2 bilden keinen geschlossen Polygonzug.");
}

TEST_F(Tabellen, LineOfTwoRegionsAndRenumbering) {
    // Two squares side by side share line 2.
    Quadrat();
    Punkt(5, 8, 0);
    Punkt(6, 8, 4);
    Linie(5, 2, 5);
    Linie(6, 5, 6);
    Linie(7, 6, 3);
    Neu();
    Manuell();
    Region(1, "1,2,3,4");
    Region(2, "5,6,7,2");
    ASSERT_EQ(model_.Regionen.GetCount(), 2u);
    EXPECT_EQ(model_.GetLinie(2)->Region1, 1);
    EXPECT_EQ(model_.GetLinie(2)->Region2, 2);
    EXPECT_EQ(Fragen(), 2);  // the second region is judged on its own
    // A third region cannot list line 2.
    const int row = Eingabezeile(R());
    ASSERT_TRUE(gridtest::EditCell(R(), row, 0, "3"));
    ASSERT_TRUE(gridtest::EditCell(R(), row, 1, "2,5,6"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Falsche Liniennummer. Linie mit der Nummer 2 gehört bereits zu 2 Regionen.");
    // Renumbering 2 to 7 moves every reference; to 1 it is refused.
    ASSERT_TRUE(gridtest::EditCell(R(), 2, 0, "7"));
    EXPECT_EQ(model_.GetRegion(2), nullptr);
    ASSERT_NE(model_.GetRegion(7), nullptr);
    EXPECT_EQ(model_.GetLinie(2)->Region2, 7);
    for (int l : {5, 6, 7}) EXPECT_EQ(model_.GetLinie(l)->Region1, 7);
    ASSERT_TRUE(gridtest::EditCell(R(), 2, 0, "1"));
    Tick();
    EXPECT_EQ(LetzteBox(), "Bereich mit Nummer = 1 bereits vorhanden. Bitte andere Bereichsnummer eingeben.");
    EXPECT_NE(model_.GetRegion(7), nullptr);
}

TEST_F(Tabellen, HolesNeedAPlateAndKeepTheirPlate) {
    Quadrat();
    // A small square inside the big one and one outside it.
    Punkt(11, 1, 1);
    Punkt(12, 2, 1);
    Punkt(13, 2, 2);
    Punkt(14, 1, 2);
    Linie(11, 11, 12);
    Linie(12, 12, 13);
    Linie(13, 13, 14);
    Linie(14, 14, 11);
    Punkt(21, 10, 10);
    Punkt(22, 11, 10);
    Punkt(23, 11, 11);
    Linie(21, 21, 22);
    Linie(22, 22, 23);
    Linie(23, 23, 21);
    Neu();
    Manuell();
    Region(1, "1,2,3,4");
    // Outside every plate: refused and removed again.
    Region(9, "21,22,23", false);
    EXPECT_EQ(model_.GetRegion(9), nullptr);
    EXPECT_EQ(model_.GetLinie(21)->Region1, 0);
    Tick();
    EXPECT_EQ(LetzteBox(), "Das Loch 9 liegt in keiner Platte. Bitte zuerst die Platte eingeben.");
    Region(2, "11,12,13,14", false);
    const CKelfRegion* loch = model_.GetRegion(2);
    ASSERT_NE(loch, nullptr);
    EXPECT_EQ(loch->LochinRegion.Get(), model_.GetRegion(1));
    EXPECT_EQ(model_.GetRegion(1)->RegionHatLoch, 1);
    // The plate with its hole cannot be deleted; the hole can.
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    gridtest::ChooseContextCommand(R(), 1, 0, 1);
    EXPECT_EQ(Boxen()[Boxen().size() - 2].text, "Soll die Platte 1 wirklich gelöscht werden?");
    EXPECT_NE(model_.GetRegion(1), nullptr);
    EXPECT_EQ(model_.Regionen.GetCount(), 2u);
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    gridtest::ChooseContextCommand(R(), 2, 0, 1);
    EXPECT_EQ(LetzteBox(), "Soll das Loch 2 wirklich gelöscht werden?");
    EXPECT_EQ(model_.GetRegion(2), nullptr);
    EXPECT_EQ(model_.GetRegion(1)->RegionHatLoch, 0);
    EXPECT_EQ(model_.GetLinie(11)->Region1, 0);
    EXPECT_EQ(R().GetRowCount(), 3);
}

TEST_F(Tabellen, RegionWithAMissingLineIsKeptNotDeleted) {
    Quadrat();
    Neu();
    Manuell();
    Region(1, "1,2,3,4");
    // Line 3 vanishes behind the table's back.
    model_.Linien.Remove(model_.GetLinie(3));
    ui::MessageService::instance().clear();
    Neu();
    ASSERT_NE(model_.GetRegion(1), nullptr);
    EXPECT_EQ(model_.GetRegion(1)->RegionGeschlossen, 0);
    EXPECT_EQ(R().GetCellText(1, 1), "1,2,3,4");
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(Tabellen, PlateBoxListsPlatesThenTheGlobalEntry) {
    Neu();
    ui::ComboBox* box = S().GetControl<ui::ComboBox>(CKelfDlgSystem::IDC_PLATTE);
    EXPECT_EQ(box->GetCount(), 0);
    S().GetControl<ui::Button>(CKelfDlgSystem::IDC_AENDERN)->Click();
    EXPECT_EQ(LetzteBox(), "Sie müssen mindestens eine Region eingegeben haben um diese ändern zu können");

    for (int nr : {5, 1, 2}) {
        CKelfRegion r;
        r.RegionsNummer = nr;
        r.RegionDicke = 20.0f + static_cast<float>(nr);
        model_.Regionen.AddTail(r);
    }
    CKelfRegion loch;
    loch.RegionsNummer = 9;
    loch.LochinRegion = model_.Regionen.PosOf(model_.GetRegion(1));
    model_.Regionen.AddTail(loch);
    Neu();
    ASSERT_EQ(box->GetCount(), 4);
    const char* texte[] = {"  1", "  2", "  5", "1-5 global"};
    const int daten[] = {1, 2, 5, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box->GetLBText(i), texte[i]);
        EXPECT_EQ(static_cast<int>(box->GetItemData(i)), daten[i]);
    }
    // The global entry: the plate-parameter dialog for every plate.
    box->SelectByUser(3);
    ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickCancel(); });
    S().GetControl<ui::Button>(CKelfDlgSystem::IDC_AENDERN)->Click();
    EXPECT_EQ(ModalRunner::instance().Records().back().caption, "Plattenparameter für alle Platten");
    box->SelectByUser(2);
    ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickCancel(); });
    S().GetControl<ui::Button>(CKelfDlgSystem::IDC_AENDERN)->Click();
    EXPECT_EQ(ModalRunner::instance().Records().back().caption, "Plattenparameter für Plattennummer:   5");
}

TEST_F(Tabellen, GraphicEditsRefillTheTables) {
    Punkt(1, 0, 0);
    Punkt(2, 1, 0);
    Neu();
    ASSERT_EQ(P().GetRowCount(), 4);
    ASSERT_TRUE(model_.DeletePunkt(2).ok);
    EXPECT_EQ(P().GetRowCount(), 3);
}

}  // namespace
