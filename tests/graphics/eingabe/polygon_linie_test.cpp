// The check of a new polygon side against the polygon itself and the model's
// boundary lines: splits and end-point moves are planned, the model changes
// only when the planned splits are taken over.
#include "graphics/eingabe/polygon_linie.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace kelf::grafik;
using ui::MessageService;
using ui::MsgAnswer;

// The check shows nothing: it tells and asks its caller, who answers here from a queue (yes when
// empty). No test leaves a box behind.
class PolygonLinie : public ::testing::Test {
protected:
    void SetUp() override { testmodell::Rechteck(m, 4.0, 4.0); }  // plate 1, 20 cm: end zone 0.06
    void TearDown() override { EXPECT_TRUE(MessageService::instance().records().empty()); }
    ui::ScopedScriptedMessages boxen;
    std::vector<std::string> gesagt;  // messages and questions in order
    std::vector<FrageArt> fragen;
    std::deque<MsgAnswer> antworten;
    const Rueckmeldung an{[this](const PositionsMeldung& m) { gesagt.push_back(m.text); },
                          [this](const Rueckfrage& f) {
                              gesagt.push_back(f.text);
                              fragen.push_back(f.art);
                              const MsgAnswer a = antworten.empty() ? MsgAnswer::Yes : antworten.front();
                              if (!antworten.empty()) antworten.pop_front();
                              return a == MsgAnswer::Yes;
                          }};
    CKelfData m;
};

void ErwartePunkt(const kelf::EbenenPunkt& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(PolygonLinie, CrossingOfABoundaryLineByItsParameter) {
    // The side (5, y) → (3, y) crosses line 2, (4, 0) → (4, 4), at t = y / 4.
    struct Fall {
        double y;
        MsgAnswer antwort;
        bool abgelehnt;
        double endeY;  // the side's end afterwards (x = 4 when moved, 3 when not)
        bool bewegt;
        std::size_t teilungen, fragen;
    };
    const Fall faelle[] = {
        {0.12, MsgAnswer::Yes, false, 0.0, true, 0, 1},          // 3 %: onto the line's start
        {2.00, MsgAnswer::Yes, false, 2.0, true, 1, 1},          // 50 %: split there
        {3.90, MsgAnswer::Yes, false, 4.0, true, 0, 1},          // 97.5 %: onto the line's end
        {3.99996, MsgAnswer::Yes, false, 3.99996, false, 0, 0},  // ≥ 0.9999: nothing
        {0.12, MsgAnswer::No, true, 0.0, false, 0, 1},          {2.00, MsgAnswer::No, true, 0.0, false, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "y " << f.y << (f.antwort == MsgAnswer::Yes ? " yes" : " no"));
        gesagt.clear();
        antworten.clear();
        antworten.push_back(f.antwort);
        PolygonEingabe e{{{5.0, f.y}, {3.0, f.y}}, {}};
        EXPECT_EQ(CheckPolygonLinie(m, e, false, an), f.abgelehnt);
        EXPECT_EQ(gesagt.size(), f.fragen);
        if (f.fragen > 0) {
            EXPECT_EQ(gesagt[0].rfind("Die neue Linie schneidet die Linie L2.\n", 0), 0u) << gesagt[0];
        }
        EXPECT_EQ(e.teilungen.size(), f.teilungen);
        if (f.abgelehnt) {
            EXPECT_EQ(e.puffer.size(), 1u);
        } else {
            ASSERT_EQ(e.puffer.size(), 2u);
            ErwartePunkt(e.puffer[1], f.bewegt ? 4.0 : 3.0, f.endeY);
        }
        if (f.teilungen == 1) {
            EXPECT_EQ(e.teilungen[0].linie, 2);
            ErwartePunkt(e.teilungen[0].punkt, 4.0, 2.0);
        }
    }
    EXPECT_EQ(fragen, std::vector<FrageArt>(5, FrageArt::JaNein));
    EXPECT_EQ(m.Linien.GetCount(), 4u);  // the check itself changed nothing
    EXPECT_EQ(m.Punkte.GetCount(), 4u);
}

TEST_F(PolygonLinie, AutomaticModeTakesEveryQuestionAsYesAndTheNearestCrossingWins) {
    // (−1, 2) → (5, 2) crosses line 4 (x = 0) first and line 2 later: only line 4 is handled.
    PolygonEingabe e{{{-1.0, 2.0}, {5.0, 2.0}}, {}};
    EXPECT_FALSE(CheckPolygonLinie(m, e, true, an));
    EXPECT_TRUE(gesagt.empty());
    ASSERT_EQ(e.teilungen.size(), 1u);
    EXPECT_EQ(e.teilungen[0].linie, 4);
    ErwartePunkt(e.puffer[1], 0.0, 2.0);
}

TEST_F(PolygonLinie, SelfCrossingIsRefusedAndClosingIsNotChecked) {
    PolygonEingabe e{{{10, 0}, {12, 0}, {12, 2}, {11, -1}}, {}};
    EXPECT_TRUE(CheckPolygonLinie(m, e, false, an));
    EXPECT_EQ(e.puffer.size(), 3u);
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0], "Bereichslinien überschneiden sich.\nBitte neuen Punkt eingeben");
    // A side that only touches an earlier side's end is no crossing; closing passes.
    PolygonEingabe z{{{10, 0}, {12, 0}, {12, 2}, {10, 2}, {10.00005, 0.00005}}, {}};
    EXPECT_FALSE(CheckPolygonLinie(m, z, false, an));
    EXPECT_EQ(z.puffer.size(), 5u);
}

TEST_F(PolygonLinie, AHoleMayNotCrossABoundary) {
    PolygonEingabe e{{{3.0, 2.0}, {5.0, 2.0}}, {}, true};
    EXPECT_TRUE(CheckPolygonLinie(m, e, true, an));  // refused even where a plate would split the line
    EXPECT_EQ(e.puffer.size(), 1u);
    EXPECT_TRUE(e.teilungen.empty());
    EXPECT_EQ(gesagt.size(), 1u);
    PolygonEingabe innen{{{1.0, 1.0}, {2.0, 1.0}}, {}, true};
    EXPECT_FALSE(CheckPolygonLinie(m, innen, false, an));
}

TEST_F(PolygonLinie, ASideAlongALineSplitsItAtBothEndsWhenTakenOver) {
    // Against line 1's direction, both ends inside it: two splits, the second on the
    // part the first one left.
    PolygonEingabe e{{{3.0, 0.0}, {1.0, 0.0}}, {}};
    EXPECT_FALSE(CheckPolygonLinie(m, e, true, an));
    ASSERT_EQ(e.teilungen.size(), 2u);
    EXPECT_EQ(m.Linien.GetCount(), 4u);

    ASSERT_TRUE(UebernimmTeilungen(m, e.teilungen).ok);
    ASSERT_EQ(m.Linien.GetCount(), 6u);
    const CKelfRegion& r = *m.GetRegion(1);
    EXPECT_EQ(r.RegionMaxLinien, 6);
    // Line 1 now ends at x = 1; two new pieces carry y = 0 on to x = 4.
    double laenge = 0.0;
    int teile = 0;
    for (const CKelfLinie& l : m.Linien) {
        const kelf::EbenenPunkt a = kelf::PunktLage(*l.StartPunkt.Get()),
                                b = kelf::PunktLage(*l.EndPunkt.Get());
        if (a.y == 0.0 && b.y == 0.0) ++teile, laenge += kelf::Abstand(a, b);
    }
    EXPECT_EQ(teile, 3);
    EXPECT_NEAR(laenge, 4.0, 1e-9);
    const CKelfLinie& l1 = *m.GetLinie(1);
    ErwartePunkt(kelf::PunktLage(*l1.EndPunkt.Get()), 1.0, 0.0);
}

TEST_F(PolygonLinie, AnInteriorLineIsNeitherCrossedNorFollowed) {
    m.GetLinie(2)->Region2 = 2;  // line 2 now lies between two regions
    PolygonEingabe e{{{5.0, 2.0}, {3.0, 2.0}}, {}};
    EXPECT_FALSE(CheckPolygonLinie(m, e, false, an));
    EXPECT_TRUE(e.teilungen.empty());
    ErwartePunkt(e.puffer[1], 3.0, 2.0);
}

}  // namespace
