// The output scheme: which items exist for a slab, their parents, texts and
// order, and what each code stands for.
#include "evaluation/ausgabe_kapitel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kelf::ausgabe;

std::vector<std::int32_t> Codes(const AusgabeSchema& s) {
    std::vector<std::int32_t> out;
    for (const auto& e : s.Eintraege()) out.push_back(e.code);
    return out;
}

std::vector<std::int32_t> Kinder(const AusgabeSchema& s, std::int32_t eltern) {
    std::vector<std::int32_t> out;
    for (const auto& e : s.Eintraege())
        if (e.eltern == eltern) out.push_back(e.code);
    return out;
}

TEST(AusgabeKapitel, BareModelHasModelAndResultChaptersOnly) {
    const AusgabeSchema s{AusgabeUmfang{}};
    EXPECT_EQ(Kinder(s, 0), (std::vector<std::int32_t>{KapModelldaten, KapErgebnisdaten}));
    EXPECT_EQ(Kinder(s, KapModelldaten),
              (std::vector<std::int32_t>{KapPunkte, KapLinien, KapBereiche, KapAuflager, KapBelastung}));
    EXPECT_EQ(Kinder(s, KapErgebnisdaten),
              (std::vector<std::int32_t>{KapSchnittgroessen, KapAuflagerErgebnisse, KapBewehrung}));
    for (std::int32_t kein : {KapBettung, KapBodenspannung, KapNachweise, KapBalken})
        EXPECT_FALSE(s.Existiert(kein)) << kein;
    // Without load cases the load-case folder holds only its extremum; without
    // collectives the collective folder stays empty.
    EXPECT_EQ(Kinder(s, KapMomentMxx + TeilLastfaelle), (std::vector<std::int32_t>{220008}));
    EXPECT_TRUE(Kinder(s, KapBelastung + TeilLastfaelle).empty());
    EXPECT_TRUE(Kinder(s, KapMomentMxx + TeilLastkollektive).empty());

    // Order on screen: the model chapters, the loads' sub-items (tables, the
    // output-points table, then the pictures and folders), the result groups,
    // the six internal-force chapters before any of their sub-items.
    const auto codes = Codes(s);
    const std::vector<std::int32_t> anfang{100000, 110000, 120000, 130000, 140000, 150000, 150001, 150002,
                                           150007, 150003, 150004, 150005, 150006, 190000, 200000, 300000,
                                           500000, 210000, 220000, 230000, 240000, 250000, 260000, 210001};
    ASSERT_GE(codes.size(), anfang.size());
    EXPECT_EQ(std::vector<std::int32_t>(codes.begin(), codes.begin() + anfang.size()), anfang);
    const auto vor = [&](std::int32_t a, std::int32_t b) { return *s.Position(a) < *s.Position(b); };
    EXPECT_TRUE(vor(260007, 310000));  // the support groups follow the last internal-force sub-item
    EXPECT_TRUE(vor(390000, 320000));
    EXPECT_TRUE(vor(340006, 360000));
    EXPECT_TRUE(vor(560000, 510001));
    EXPECT_EQ(codes.back(), 560008);

    EXPECT_EQ(s.Text(KapSchnittgroessen), "Schnittgrößen/Verformung");
    EXPECT_EQ(s.Finde(KapBelastung)->pfad, "Modelldaten\\Belastung");
    EXPECT_EQ(s.Finde(KapMomentMxx + TeilGrafik2D)->pfad,
              "Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\2D-Grafik für markierte LF/LK");
    EXPECT_EQ(s.Aufgeklappt(), (std::vector<std::int32_t>{100000, 150000, 190000, 200000, 300000, 500000}));
    EXPECT_FALSE(s.Ueberlauf().any());
}

TEST(AusgabeKapitel, CheckItemsFollowTheFlagsAndThePunchingPoints) {
    struct Fall {
        int flags;
        std::vector<int> punkte;
        std::vector<std::int32_t> nachweise;
        std::int32_t aufgeklappt;
    };
    const std::vector<Fall> faelle{
        {110, {}, {610000, 620000, 630000, 630001}, KapNachweise},
        {0, {7, 12}, {650000}, KapDurchstanznachweis},
        {111, {}, {610000, 620000, 630000, 630001, 640000}, KapNachweise},
        {1, {3}, {640000, 650000}, KapDurchstanznachweis},
    };
    for (const auto& f : faelle) {
        AusgabeUmfang u;
        u.NachweisFlags = f.flags;
        u.PurnPunkte = f.punkte;
        const AusgabeSchema s{u};
        EXPECT_EQ(Kinder(s, KapNachweise), f.nachweise) << f.flags;
        EXPECT_EQ(s.Aufgeklappt().back(), f.aufgeklappt) << f.flags;
    }

    AusgabeUmfang u;
    u.PurnPunkte = {7, 12};
    const AusgabeSchema s{u};
    EXPECT_EQ(Kinder(s, KapDurchstanznachweis), (std::vector<std::int32_t>{650001, 650002}));
    EXPECT_EQ(s.Text(650001), "Punkt 7");
    EXPECT_EQ(s.Finde(650002)->pfad, "Nachweise\\Durchstanznachweis\\Punkt 12");
}

TEST(AusgabeKapitel, LoadCaseAndCollectiveMarks) {
    AusgabeUmfang u;
    u.AnzLastfaelle = 3;
    u.KollektivNamen = {"Extremum"};  // one entry: the extremum only
    u.KollektivTypen = {0};
    const AusgabeSchema s{u};
    for (std::int32_t a : {KapMomentMxx, KapAuflagerkraftAz, KapBiegeObenV}) {
        EXPECT_EQ(Kinder(s, a + TeilLastfaelle), (std::vector<std::int32_t>{a + 8, a + 9, a + 10, a + 11}))
            << a;
        EXPECT_EQ(Kinder(s, a + TeilLastkollektive), (std::vector<std::int32_t>{a + 1000})) << a;
    }
    EXPECT_EQ(s.Text(220010), "Lastfall 2");
    EXPECT_EQ(*s.Eltern(220010), 220005);
    EXPECT_EQ(s.Finde(220010)->pfad,
              "Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\Lastfälle\\Lastfall 2");
    EXPECT_EQ(s.Text(221000), "Extremum");
    // The loads chapter has no extremum marks.
    EXPECT_EQ(Kinder(s, KapBelastung + TeilLastfaelle), (std::vector<std::int32_t>{150009, 150010, 150011}));
    EXPECT_TRUE(Kinder(s, KapBelastung + TeilLastkollektive).empty());

    u.KollektivNamen = {"Extremum", "GZT", "Quasi"};
    u.KollektivTypen = {0, 1, 2};
    const AusgabeSchema mit{u};
    EXPECT_EQ(Kinder(mit, KapBelastung + TeilLastkollektive), (std::vector<std::int32_t>{151001, 151002}));
    EXPECT_EQ(mit.Text(151002), "LK [2],Quasi");
}

TEST(AusgabeKapitel, CollectiveTypesFilterReinforcementAndSoilPressure) {
    AusgabeUmfang u;
    u.Bettung = true;
    u.KollektivNamen = {"", "a", "b", "c", "d"};
    u.KollektivTypen = {0, 1, 3, 7, 8};
    const AusgabeSchema s{u};
    EXPECT_EQ(Kinder(s, KapMomentMxx + TeilLastkollektive),
              (std::vector<std::int32_t>{221000, 221001, 221002, 221003, 221004}));
    EXPECT_EQ(Kinder(s, KapBiegeUntenU + TeilLastkollektive), (std::vector<std::int32_t>{511000, 511001}));
    EXPECT_EQ(Kinder(s, KapBodenspannung + TeilLastkollektive),
              (std::vector<std::int32_t>{711000, 711003, 711004}));
    // Bedding: its chapter ends the results, after the reinforcement.
    EXPECT_EQ(Kinder(s, KapErgebnisdaten).back(), KapBettung);
    EXPECT_TRUE(*s.Position(560006) < *s.Position(KapBodenspannung));
}

TEST(AusgabeKapitel, SectionLinesOnlyUnderResultChapters) {
    AusgabeUmfang u;
    u.Schnittnummern = {4, 9};
    const AusgabeSchema s{u};
    EXPECT_FALSE(s.Existiert(KapBelastung + TeilSchnitte));
    EXPECT_EQ(Kinder(s, KapVerschiebung + TeilSchnitte), (std::vector<std::int32_t>{219001, 219002}));
    EXPECT_EQ(s.Text(219002), "Schnitt Nr. 9");
    EXPECT_FALSE(AusgabeSchema{AusgabeUmfang{}}.Existiert(KapVerschiebung + TeilSchnitte));
}

TEST(AusgabeKapitel, BeamsKeepTheirRecordIndex) {
    AusgabeUmfang u;
    u.BalkenAusgabe = true;
    u.Balken = {{5, true}, {6, false}, {8, true}};
    const AusgabeSchema s{u};
    EXPECT_EQ(Kinder(s, KapBalken), (std::vector<std::int32_t>{800001, 800003}));
    EXPECT_EQ(s.Text(800003), "Linie 8");
    EXPECT_EQ(s.Finde(800003)->pfad, "Balken\\Linie 8");
    // "Balken" exists even without any stored beam report.
    u.Balken = {{5, false}};
    EXPECT_TRUE(AusgabeSchema{u}.Existiert(KapBalken));
}

TEST(AusgabeKapitel, DecodingByOffsetAndPictureItems) {
    struct Fall {
        std::int32_t code;
        CodeArt art;
        std::int32_t kapitel;
        int index;
        bool bild;
    };
    const std::vector<Fall> faelle{
        {220000, CodeArt::Kapitel, 220000, 0, false},
        {220003, CodeArt::Teil, 220000, 0, true},
        {710004, CodeArt::Teil, 710000, 0, true},
        {150003, CodeArt::Teil, 150000, 0, true},
        {220008, CodeArt::LastfallExtremum, 220000, 0, false},
        {220999, CodeArt::Lastfall, 220000, 991, false},
        {221000, CodeArt::KollektivExtremum, 220000, 0, false},
        {228999, CodeArt::Kollektiv, 220000, 7999, false},
        {229000, CodeArt::Teil, 220000, 0, false},
        {229999, CodeArt::Schnitt, 220000, 999, false},
        {650003, CodeArt::Durchstanzpunkt, 650000, 2, false},
        {800003, CodeArt::Balken, 800000, 2, false},
        {630001, CodeArt::Kapitel, 630001, 0, false},
        {110003, CodeArt::Ungueltig, 0, 0, false},  // chapters without sub-items
        {0, CodeArt::Ungueltig, 0, 0, false},
        {-5, CodeArt::Ungueltig, 0, 0, false},
    };
    for (const auto& f : faelle) {
        const auto b = Dekodiere(f.code);
        EXPECT_EQ(b.art, f.art) << f.code;
        EXPECT_EQ(b.kapitel, f.kapitel) << f.code;
        EXPECT_EQ(b.index, f.index) << f.code;
        EXPECT_EQ(IstBildEintrag(f.code), f.bild) << f.code;
    }
    EXPECT_TRUE(IstBild2D(220003));
    EXPECT_TRUE(IstBild3D(220004));
    EXPECT_FALSE(IstBild2D(220004));
}

TEST(AusgabeKapitel, CountsBeyondTheRoomGetNoCode) {
    AusgabeUmfang u;
    u.AnzLastfaelle = 1000;
    u.KollektivNamen.assign(8005, "k");
    u.Schnittnummern.assign(1002, 1);
    const AusgabeSchema s{u};
    EXPECT_TRUE(s.Existiert(220999));
    // Entry 8000 would have taken the code of the section-line folder.
    EXPECT_EQ(s.Text(229000), "Schnitte");
    EXPECT_EQ(Kinder(s, KapMomentMxx + TeilLastfaelle).size(), 1u + 991u);
    EXPECT_EQ(Kinder(s, KapMomentMxx + TeilLastkollektive).size(), 1u + 7999u);
    EXPECT_EQ(Kinder(s, KapMomentMxx + TeilSchnitte).size(), 999u);
    // Nothing spills into the next chapter or the next group.
    for (const auto& e : s.Eintraege()) {
        if (e.eltern == 0) continue;
        const auto b = Dekodiere(e.code);
        EXPECT_NE(b.art, CodeArt::Ungueltig) << e.code;
    }
    EXPECT_EQ(*s.Eltern(229000), 220000);
    EXPECT_EQ(s.Ueberlauf().lastfaelle, 1000);
    EXPECT_EQ(s.Ueberlauf().kollektive, 8004);
    EXPECT_EQ(s.Ueberlauf().schnitte, 1002);
    EXPECT_EQ(s.Ueberlauf().purnPunkte, 0);
}

TEST(AusgabeKapitel, RangesExpandInAscendingOrder) {
    AusgabeUmfang u;
    u.AnzLastfaelle = 2;
    u.KollektivNamen = {"", "a", "b"};
    u.Schnittnummern = {1};
    const AusgabeSchema s{u};
    EXPECT_EQ(s.Bereich(220009, 220999), (std::vector<std::int32_t>{220009, 220010}));
    EXPECT_EQ(s.Bereich(221001, 228999), (std::vector<std::int32_t>{221001, 221002}));
    EXPECT_EQ(s.Bereich(220000, 220008), (std::vector<std::int32_t>{220000, 220001, 220002, 220003, 220004,
                                                                    220005, 220006, 220007, 220008}));
    EXPECT_TRUE(s.Bereich(220010, 220009).empty());
    EXPECT_EQ(s.Vorfahren(229001), (std::vector<std::int32_t>{229000, 220000, 200000, 190000}));
}

TEST(AusgabeKapitel, TranslatedFormatsKeepTheirPlaceholdersSafe) {
    AusgabeUmfang u;
    u.AnzLastfaelle = 1;
    u.KollektivNamen = {"", "GZT"};
    const auto tr = [](std::string_view t) -> std::string {
        if (t == "Lastfälle\\Lastfall %d") return "Load cases\\Load case %d";
        if (t == "Lastfälle") return "Load cases";
        // A careless translation with more placeholders than arguments.
        if (t == "Lastkollektive\\LK [%d],%s") return "Lastkollektive\\%s %s %d";
        return std::string(t);
    };
    const AusgabeSchema s{u, tr};
    EXPECT_EQ(s.Text(220009), "Load case 1");
    EXPECT_EQ(s.Finde(220009)->pfad,
              "Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\Load cases\\Load case 1");
    EXPECT_EQ(s.Text(221001), "1 GZT ");
}

// A chapter is named whether or not this slab has it (the checks dropped by a calculation are still
// selected); sub-items, punching points and codes of no chapter have no chapter name.
TEST(AusgabeKapitel, ChapterPathsHoldForEverySlab) {
    const struct {
        std::int32_t code;
        const char* pfad;
    } faelle[] = {
        {KapModelldaten, "Modelldaten"},
        {KapBelastung, "Modelldaten\\Belastung"},
        {KapGemReaktionRym,
         "Ergebnisdaten\\Auflager\\gemittelte Auflagerreaktionen\\gem. Auflagerreaktion Rym"},
        {KapBodenspannung, "Ergebnisdaten\\Bettung\\Bodenspannung"},
        {KapRissnachweisGlobal, "Nachweise\\Rissnachweis Tabelle extremum pro Bereich"},
        {KapVerformungsnachweis, "Nachweise\\Verformungsnachweis"},
        {KapRobustheitsbewehrung, "Nachweise\\Robustheitsbewehrung"},
        {KapDurchstanznachweis, "Nachweise\\Durchstanznachweis"},
        {KapBalken, "Balken"},
        {KapVerformungsnachweisGrafik, ""},
        {KapMomentMxx + TeilGrafik2D, ""},
        {KapDurchstanznachweis + 1, ""},
        {990000, ""},
        {0, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(KapitelPfad(f.code), f.pfad) << f.code;
    // Every chapter of the fullest slab, by the same path as its own tree gives.
    AusgabeUmfang u;
    u.Bettung = true;
    u.NachweisFlags = 111;
    u.PurnPunkte = {4};
    u.BalkenAusgabe = true;
    const AusgabeSchema volles(u);
    for (const auto& e : volles.Eintraege()) {
        if (TeilOffset(e.code) != 0) continue;
        EXPECT_EQ(KapitelPfad(e.code), e.pfad) << e.code;
    }
}

}  // namespace
