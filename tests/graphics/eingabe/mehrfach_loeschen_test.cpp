// Deleting a picked selection: "Nein" deletes only the ticked kinds, "Ja" the
// selection with what depends on it, and a deletion that cannot go whole leaves
// the model as it was.
#include "graphics/eingabe/mehrfach_loeschen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "model/kelf_purn_fall.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace kelf::grafik;
using kelf::ObjektId;

// Plate 1 (0..4 × 0..4, lines 1-4) with hole 3 (1..2 × 1..2, lines 5-8), plate 2 (4..8 × 0..4,
// lines 9-11 and the shared line 2), the free point P13 at (3, 3) inside plate 1 on a point
// support, a free line 12 inside plate 2 and a free line 13 outside every region. Loads: area load
// 1 on plates 1 and 2, line load 2 on line 4, point load 3 on P13, area load 4 on plate 1 only.
void Fixture(CKelfData& m) {
    using namespace testmodell;
    Punkt(m, 1, 0, 0), Punkt(m, 2, 4, 0), Punkt(m, 3, 4, 4), Punkt(m, 4, 0, 4);
    Linie(m, 1, 1, 2, 1), Linie(m, 2, 2, 3, 1, 2), Linie(m, 3, 3, 4, 1), Linie(m, 4, 4, 1, 1);
    Region(m, 1, {1, 2, 3, 4});
    Punkt(m, 5, 1, 1), Punkt(m, 6, 2, 1), Punkt(m, 7, 2, 2), Punkt(m, 8, 1, 2);
    Linie(m, 5, 5, 6, 3), Linie(m, 6, 6, 7, 3), Linie(m, 7, 7, 8, 3), Linie(m, 8, 8, 5, 3);
    Region(m, 3, {5, 6, 7, 8}, 20.0f, 1);
    m.GetRegion(1)->RegionHatLoch = 1;
    Punkt(m, 9, 8, 0), Punkt(m, 10, 8, 4);
    Linie(m, 9, 2, 9, 2), Linie(m, 10, 9, 10, 2), Linie(m, 11, 10, 3, 2);
    Region(m, 2, {9, 10, 11, 2});
    Punkt(m, 11, 5, 1), Punkt(m, 12, 6, 1), Punkt(m, 13, 3, 3), Punkt(m, 14, 10, 0), Punkt(m, 15, 11, 0);
    Linie(m, 12, 11, 12), Linie(m, 13, 14, 15);
    Auflager(m, 1, CKelfAuflager::kPunktlager, "13");
    Auflager(m, 2, CKelfAuflager::kLinienlager, "4,13");
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 1, 2, "1,2,");
    Last(m, 1, CKelfLast::kFlaechenlast, "1,2");
    Last(m, 2, CKelfLast::kLinienlast, "4");
    Last(m, 3, CKelfLast::kPunktlast, "13");
    Last(m, 4, CKelfLast::kFlaechenlast, "1");
}

std::vector<int> Nummern(const CKelfData& m, char art) {
    std::vector<int> n;
    if (art == 'P')
        for (const CKelfPunkt& p : m.Punkte) n.push_back(p.PunktNummer);
    if (art == 'L')
        for (const CKelfLinie& l : m.Linien) n.push_back(l.LinienNummer);
    if (art == 'R')
        for (const CKelfRegion& r : m.Regionen) n.push_back(r.RegionsNummer);
    if (art == 'A')
        for (const CKelfAuflager& a : m.Auflager) n.push_back(a.AuflagerNummer);
    if (art == 'Q')
        for (const CKelfLast& l : m.Lasten) n.push_back(l.LastNummer);
    return n;
}

std::string Stand(const CKelfData& m) {
    std::string s;
    for (const char art : {'P', 'L', 'R', 'A', 'Q'}) {
        s += art;
        for (const int n : Nummern(m, art)) s.append(" ").append(std::to_string(n));
        s += ";";
    }
    for (const CKelfLast& l : m.Lasten) s += l.Liste + "|";
    std::size_t index = 0;
    for (const CKelfAuflager& a : m.Auflager)
        s += a.Liste + "/" + m.AuflagerFEKnoten(index++, a.AuflagerNummer) + "|";
    return s;
}

class MehrfachLoeschen : public ::testing::Test {
protected:
    void SetUp() override {
        ui::MessageService::instance().clear();
        ui::MessageService::instance().setMode(ui::MessageService::Mode::Scripted);
        Fixture(m);
    }
    void TearDown() override {
        ui::MessageService::instance().setMode(ui::MessageService::Mode::CommandLine);
    }
    CKelfData m;
};

TEST_F(MehrfachLoeschen, NeinDeletesOnlyTheTickedKinds) {
    LoeschArten nurLasten;
    nurLasten.lasten = true;
    const auto e = LoescheMehrfachauswahl(
        m,
        {ObjektId(13, kelf::kObjektPunkt), ObjektId(3, kelf::kObjektLast), ObjektId(99, kelf::kObjektLast)},
        kLoeschenNein, nurLasten);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.geloescht, 1);
    EXPECT_EQ(Nummern(m, 'Q'), (std::vector<int>{1, 2, 4}));
    EXPECT_NE(m.GetPunkt(13), nullptr);
}

TEST_F(MehrfachLoeschen, TheSupportsThatStayKeepTheirMeshNodes) {
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 0, 1, "7");
    LoeschArten nurAuflager;
    nurAuflager.auflager = true;
    const auto e =
        LoescheMehrfachauswahl(m, {ObjektId(1, kelf::kObjektAuflager)}, kLoeschenNein, nurAuflager);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(Nummern(m, 'A'), (std::vector<int>{2}));
    // The line support moved up to the first place and keeps its nodes; the point support's went.
    EXPECT_EQ(m.AuflagerFEKnoten(0, 2), "1,2,");
    EXPECT_EQ(m.AuflagerKnoten.size(), 1u);
}

TEST_F(MehrfachLoeschen, JaTakesThePlateItsHoleAndWhatDependsOnThem) {
    const auto e = LoescheMehrfachauswahl(
        m, {ObjektId(1, kelf::kObjektRegion), ObjektId(3, kelf::kObjektRegion)}, kLoeschenJa, LoeschArten{});
    ASSERT_TRUE(e.ok) << e.meldung;
    // Plate 2 and its lines stay, the shared line 2 with it; the free line inside plate 2 stays.
    EXPECT_EQ(Nummern(m, 'R'), (std::vector<int>{2}));
    EXPECT_EQ(Nummern(m, 'L'), (std::vector<int>{2, 9, 10, 11, 12}));
    // P2, P3 still carry plate 2; P13 was strictly inside plate 1; the outside line's points went.
    EXPECT_EQ(Nummern(m, 'P'), (std::vector<int>{2, 3, 9, 10, 11, 12}));
    // The area load keeps plate 2, the one on plate 1 alone went with the line and point loads; the
    // point support lost its only point, the line support its line 4 and its mesh nodes.
    EXPECT_EQ(Nummern(m, 'Q'), (std::vector<int>{1}));
    EXPECT_EQ(m.Lasten.GetHead()->Liste, "2");
    EXPECT_TRUE(Nummern(m, 'A').empty()) << Stand(m);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(MehrfachLoeschen, ARefusedDeletionLeavesTheModelWhole) {
    struct Fall {
        std::vector<int> auswahl;
        int modus;
        LoeschArten arten;
        const char* meldung;
    };
    LoeschArten alles{true, true, true, true, true};
    const std::vector<Fall> faelle{
        // A plate whose hole stays.
        {{ObjektId(1, kelf::kObjektRegion), ObjektId(4, kelf::kObjektLast)}, kLoeschenJa, {}, "Loch"},
        // A line plate 2 still uses, picked with its load.
        {{ObjektId(2, kelf::kObjektLinie), ObjektId(1, kelf::kObjektLast)},
         kLoeschenNein,
         alles,
         "Bereichen"},
        // A point a line uses.
        {{ObjektId(1, kelf::kObjektPunkt), ObjektId(2, kelf::kObjektLast)}, kLoeschenJa, {}, "Linien"},
    };
    for (const Fall& f : faelle) {
        CKelfData d;
        Fixture(d);
        const std::string vorher = Stand(d);
        ui::MessageService::instance().clear();
        const auto e = LoescheMehrfachauswahl(d, f.auswahl, f.modus, f.arten);
        EXPECT_FALSE(e.ok) << f.meldung;
        EXPECT_NE(e.meldung.find(f.meldung), std::string::npos) << e.meldung;
        EXPECT_EQ(Stand(d), vorher) << f.meldung;
        // The refusal goes to the input's caller, once; nothing is shown here.
        EXPECT_TRUE(ui::MessageService::instance().records().empty()) << f.meldung;
        ASSERT_EQ(e.meldungen.size(), 1u) << f.meldung;
        EXPECT_EQ(e.meldungen[0].text, e.meldung);
    }
    // No answer in the dialog: nothing goes.
    const std::string vorher = Stand(m);
    EXPECT_TRUE(LoescheMehrfachauswahl(m, {ObjektId(1, kelf::kObjektLast)}, kLoeschenKeine, alles).ok);
    EXPECT_EQ(Stand(m), vorher);
}

TEST_F(MehrfachLoeschen, EmptySelectionWithJaRemovesOnlyFreeLinesOutsideEveryRegion) {
    const auto e = LoescheMehrfachauswahl(m, {}, kLoeschenJa, LoeschArten{});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(m.GetLinie(13), nullptr);
    EXPECT_EQ(m.GetPunkt(14), nullptr);
    EXPECT_NE(m.GetLinie(12), nullptr);  // inside plate 2
    EXPECT_EQ(Nummern(m, 'R'), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(e.geloescht, 3);
}

// A punching case that knows only where it stands.
class StuetzeBei : public IKelfPurnFall {
public:
    StuetzeBei(double x, double y) : x_(x), y_(y) {}
    std::unique_ptr<IKelfPurnFall> Clone() const override { return std::make_unique<StuetzeBei>(*this); }
    void BindVariables(CVariableTable&) override {}
    void WriteData(QXDOM_HANDLE) const override {}
    void ReadData(QXDOM_HANDLE) override {}
    std::optional<Ort> Zeichenort() const override { return Ort{x_, y_, 20.0}; }

private:
    double x_, y_;
};

// P13 at (3, 3) carries point support 1, point load 3 and a punching point. "Nein" keeps the point with
// them and names them; "Ja" takes all three along; deleting the point alone is refused, naming them. No
// support is ever left with an empty list.
TEST_F(MehrfachLoeschen, APointKeepsWhatStandsOnIt) {
    m.PurnDaten.push_back(std::make_unique<StuetzeBei>(8.0, 4.0));  // at P10: stays
    m.PurnDaten.push_back(std::make_unique<StuetzeBei>(3.0, 3.0));
    LoeschArten nurPunkte;
    nurPunkte.punkte = true;
    auto e = LoescheMehrfachauswahl(m, {ObjektId(13, kelf::kObjektPunkt)}, kLoeschenNein, nurPunkte);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_NE(m.GetPunkt(13), nullptr);
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(e.meldungen[0].text,
              "Punkt 13 bleibt erhalten, da auf ihm steht: Punktlager 1, Punktlast 3, Durchstanzpunkt 2.");
    EXPECT_EQ(m.PurnDaten.size(), 2u);

    const kelf::EditErgebnis einzeln = m.DeletePunkt(13);
    EXPECT_FALSE(einzeln);
    EXPECT_EQ(einzeln.meldung,
              "Punkt 13 kann nicht gelöscht werden, da auf ihm steht: Punktlager 1, Punktlast 3, "
              "Durchstanzpunkt 2.");
    EXPECT_NE(m.GetPunkt(13), nullptr);

    e = LoescheMehrfachauswahl(m, {ObjektId(13, kelf::kObjektPunkt)}, kLoeschenJa, LoeschArten{});
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(m.GetPunkt(13), nullptr);
    EXPECT_EQ(Nummern(m, 'A'), (std::vector<int>{2}));
    EXPECT_EQ(Nummern(m, 'Q'), (std::vector<int>{1, 2, 4}));
    ASSERT_EQ(m.PurnDaten.size(), 1u);
    EXPECT_EQ(m.PurnDaten[0]->Zeichenort()->x, 8.0);
    for (const CKelfAuflager& a : m.Auflager) EXPECT_FALSE(a.Liste.empty()) << a.AuflagerNummer;
}

}  // namespace
