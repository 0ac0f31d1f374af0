// What follows a line split: line supports, line loads and beams on the old
// line cover the new one.
#include <cmath>

#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using namespace testmodell;

// Lines 1 … 13 along y = 0 to y = 12, each from x = 0 to x = 2; line 7 is split
// at x = 1 into 7 and the new line 14.
void Linienschar(CKelfData& d) {
    for (int i = 1; i <= 13; ++i) {
        Punkt(d, 2 * i - 1, 0, i - 1);
        Punkt(d, 2 * i, 2, i - 1);
        Linie(d, i, 2 * i - 1, 2 * i);
    }
}

CKelfLast& Linienlast(CKelfData& d, int nr, const std::string& liste, double pza, double pze) {
    Last(d, nr, CKelfLast::kLinienlast, liste);
    CKelfLast& l = *d.Lasten.GetTail();
    l.Pza = pza;
    l.Pze = pze;
    l.LastUID = 777;
    return l;
}

using Teilungsfolgen = Bearbeitung;

TEST_F(Teilungsfolgen, EveryLineSupportOnTheSplitLineGetsTheNewLine) {
    CKelfData d;
    Linienschar(d);
    Auflager(d, 1, CKelfAuflager::kLinienlager, "4,7,9");
    Auflager(d, 2, CKelfAuflager::kPunktlager, "7");
    Auflager(d, 3, CKelfAuflager::kLinienlager, "7,");
    Auflager(d, 4, CKelfAuflager::kLinienlager, "1,2");
    const kelf::EditErgebnis e = d.SplitLinie(7, 1.0, 6.0);
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(e.nummer, 14);
    std::vector<std::string> listen;
    for (const CKelfAuflager& a : d.Auflager) listen.push_back(a.Liste);
    EXPECT_EQ(listen, (std::vector<std::string>{"4,7,9,14", "7", "7,14", "1,2"}));
}

TEST_F(Teilungsfolgen, ConstantLoadsAreExtendedAndVaryingLoadsDivided) {
    struct Fall {
        const char* name;
        double pza, pze, t;  // t: split position along line 7
        std::string liste;
        std::vector<std::string> listen;  // of every load afterwards
        std::vector<double> werte;        // Pza, Pze of the loads made
    };
    const Fall faelle[] = {
        {"constant", 5.0, 5.0, 0.5, "7", {"3", "7,14"}, {}},
        {"ends 0.05 apart", 5.0, 5.05, 0.5, "7", {"3", "7,14"}, {}},
        {"ends 0.2 apart", 5.0, 5.2, 0.5, "7", {"3", "7", "14"}, {5.0, 5.1, 5.1, 5.2}},
        {"10 to 20 at the middle", 10.0, 20.0, 0.5, "7", {"3", "7", "14"}, {10.0, 15.0, 15.0, 20.0}},
        {"10 to 20 at a quarter", 10.0, 20.0, 0.25, "7", {"3", "7", "14"}, {10.0, 12.5, 12.5, 20.0}},
        // The divided load keeps its other lines with its values.
        {"on more lines", 10.0, 20.0, 0.5, "2,7,9", {"3", "2,9", "7", "14"}, {10.0, 15.0, 15.0, 20.0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        Linienschar(d);
        // Load numbers out of list order: the new loads take the highest + 1.
        Linienlast(d, 30, "3", 1.0, 1.0);
        CKelfLast& last = Linienlast(d, 12, f.liste, f.pza, f.pze);
        last.LastFallnummer = 2;
        last.Lasttext = "Wand";
        ASSERT_TRUE(d.SplitLinie(7, 2.0 * f.t, 6.0).ok);
        std::vector<std::string> listen;
        for (const CKelfLast& l : d.Lasten) listen.push_back(l.Liste);
        EXPECT_EQ(listen, f.listen);
        if (f.werte.empty()) continue;
        std::vector<double> werte;
        for (const CKelfLast& l : d.Lasten) {
            if (l.LastNummer < 31) continue;
            werte.push_back(l.Pza.GetValue());
            werte.push_back(l.Pze.GetValue());
            EXPECT_EQ(l.LastFallnummer, 2);
            EXPECT_EQ(l.Lasttext, "Wand");
            EXPECT_EQ(l.LastTyp, CKelfLast::kLinienlast);
            EXPECT_EQ(l.LastUID, l.LastNummer * 9 + 4);  // its own id, not a copy's
        }
        ASSERT_EQ(werte.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(werte[i], f.werte[i], 1e-12) << i;
        EXPECT_EQ(d.Lasten.GetTail()->LastNummer, 32);
    }
}

TEST_F(Teilungsfolgen, BeamsOnTheSplitLineRunAlongTheNewLine) {
    CKelfData d;
    Linienschar(d);
    CKelfBalken b;
    b.Liste = "6,7";
    d.Balken.AddTail(b);
    ASSERT_TRUE(d.SplitLinie(7, 1.0, 6.0).ok);
    EXPECT_EQ(d.Balken.GetHead()->Liste, "6,7,14");
}

}  // namespace
}  // namespace bearbeitung
