// The results chapter's numbers: item data and cases, the case tree, node
// values with basic reinforcement, averaged section diagrams through the
// shared averaging, the deflection factor, the bedding items, the read-out and
// the section lines.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "chapters/ergebnisse/ergebnis_ablesung_text.h"
#include "chapters/ergebnisse/ergebnis_auswahl.h"
#include "chapters/ergebnisse/ergebnis_werte.h"
#include "chapters/ergebnisse/schnittlinien.h"
#include "graphics/gemittelte_reaktion.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::ergebnisse;

// The hundreds of an item number pick the group and the remainder counts within it: 203 is type 3,
// 301 is type 8, 401 is type 17. Both bedding items share type 37, so only bettungsArt tells 501
// from 502, and each conversion has to carry the pair.
TEST(ErgebnisAuswahl, ItemDataTypesAndCases) {
    struct Typ {
        int data, typ, bettung, komponente;
    };
    // komponente is the index read from the result field. It equals the type up to 13, but the
    // averaged support types fall back on the nodal support forces: 14 reads component 8 and 16
    // reads component 10. The bedding items read components 0 and 1.
    const Typ typen[] = {{101, 0, 0, 0},   {203, 3, 0, 3},  {207, 7, 0, 7},   {301, 8, 0, 8},
                         {306, 13, 0, 13}, {307, 14, 0, 8}, {309, 16, 0, 10}, {401, 17, 0, 17},
                         {408, 24, 0, 24}, {501, 37, 0, 0}, {502, 37, 1, 1}};
    for (const Typ& t : typen) {
        const auto a = TypAusItemData(t.data);
        ASSERT_TRUE(a.has_value()) << t.data;
        EXPECT_EQ(a->typ, t.typ) << t.data;
        EXPECT_EQ(a->bettungsArt, t.bettung) << t.data;
        // The way back must return the same number.
        EXPECT_EQ(ItemDataAusTyp(t.typ, t.bettung), t.data);
        EXPECT_EQ(KomponenteAusTyp(t.typ, t.bettung), t.komponente) << t.data;
    }
    // Group numbers themselves (0, 100) and the first number past the end of a group (208 after
    // 207, 310 after 309, 409 after 408, 503 after 502) are no items and give an empty optional.
    for (const int ordner : {0, 100, 208, 310, 409, 503}) EXPECT_FALSE(TypAusItemData(ordner)) << ordner;

    // LF = 3 load cases, N = 4 combination entries.
    struct Fall {
        int data;
        std::optional<int> fall;
    };
    // Load cases take slots 0 to LF - 1 and their extremum slot LF, so 100 gives 3 and 103 gives
    // 2. Combination j sits at LF + j (201 gives 3 + 1 = 4) and the combination extremum comes
    // last at LF + N, so 200 gives 7. Numbers below 100 name no case.
    const Fall faelle[] = {{100, 3}, {101, 0}, {103, 2}, {200, 7}, {201, 4}, {203, 6}, {0, {}}, {50, {}}};
    for (const Fall& f : faelle) EXPECT_EQ(FallAusItemData(f.data, 3, 4), f.fall) << f.data;
}

// Walks the tree from no combination entry to the extremum alone and then to one real combination;
// the counts below depend on this order.
TEST(ErgebnisAuswahl, CaseTreeWithoutAndWithOneCombinationEntry) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 2.0, 1, 1);
    // With N = 0 the combination folder is absent: the extremum and two load cases make the three
    // entries.
    m.Ergebnis.Alloc(m.maxNode, 2, 0, CKelfData::kErgebnisKomponenten);
    std::vector<BaumEintrag> baum = FallBaum(m);
    ASSERT_EQ(baum.size(), 3u);
    EXPECT_EQ(baum[0].pfad, "Lastfälle \\Extremum");
    EXPECT_EQ(baum[0].itemData, 100);
    EXPECT_EQ(baum[2].pfad, "Lastfälle \\Lastfall [2]");
    EXPECT_EQ(baum[2].itemData, 102);

    // Entry 0 of Kollektive is the extremum, so a single entry adds one line to the tree and no
    // numbered combination.
    m.Kollektive = {{"", "Extremum", 0}};
    m.Ergebnis.Alloc(m.maxNode, 2, 1, CKelfData::kErgebnisKomponenten);
    baum = FallBaum(m);
    ASSERT_EQ(baum.size(), 4u);
    EXPECT_EQ(baum[3].pfad, "Lastkollektive \\Extremum");
    EXPECT_EQ(baum[3].itemData, 200);
    EXPECT_EQ(FallAusItemData(200, 2, 1), 3);  // LF + N

    // The result field is still allocated for one entry, yet the new combination appears: the tree
    // takes these lines from Kollektive. Its label counts from 1 because index 0 is the extremum.
    m.Kollektive.push_back({"", "GZG", 3});
    EXPECT_EQ(FallBaum(m).back().pfad, "Lastkollektive \\LK [1],GZG");
    // Leading blank of the folder kept, empty segments skipped.
    EXPECT_EQ(PfadTeile("Lastfälle \\\\Lastfall [1]"),
              (std::vector<std::string>{"Lastfälle ", "Lastfall [1]"}));
}

// An extremum case has two soil pressures, items 501 and 502. A single case has just one, which
// keeps number 501 under a label without "max.".
TEST(ErgebnisAuswahl, BeddingItemsAtTheExtremes) {
    const auto extrem = BettungsEintraege(true);
    ASSERT_EQ(extrem.size(), 2u);
    EXPECT_EQ(extrem[0].pfad, "Bettung\\Bodenspannung max.[kN/m²]");
    EXPECT_EQ(extrem[1].itemData, 502);
    const auto einzeln = BettungsEintraege(false);
    ASSERT_EQ(einzeln.size(), 1u);
    EXPECT_EQ(einzeln[0].pfad, "Bettung\\Bodenspannung [kN/m²]");
    EXPECT_EQ(einzeln[0].itemData, 501);
    // Without bedding the tree has 1 + 7 + 9 + 8 = 25 items, the groups 101, 201–207, 301–309 and
    // 401–408. With bedding its item is appended at the end.
    EXPECT_EQ(TypBaum(false).size(), 25u);
    EXPECT_EQ(TypBaum(true).back().itemData, 501);
}

TEST(ErgebnisWerte, BasicReinforcementDeductedNeverBelowZero) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 2.0, 1, 1);
    ergebnis_test::Setze(m, 17, [](double x, double) { return x < 1.0 ? 2.0 : 6.0; });
    ergebnis_test::Setze(m, 21, [](double, double) { return 9.0; });
    m.Grundbewehrung.resize(2);
    m.Grundbewehrung[0].Eigene = 1;
    // Amounts for the deduction: index 0 is bottom u and index 2 is top u. Type 17 loses 3.77,
    // which turns 2.0 into 0 and 6.0 into 2.23. Type 21 loses 3.77 + 1.5 = 5.27 under shear option
    // 1, leaving 3.73.
    m.Grundbewehrung[1].AsVorhanden = {3.77, 1.0, 1.5, 0.0};
    m.Grundbewehrung[1].SchubModus = 1;
    m.ErgebnisFall = 0;
    ErgebnisZustand z;
    struct Fall {
        int typ;
        std::vector<double> werte;  // nodes 0 (x 0), 1 (x 2), 2 (x 0), 3 (x 2)
    };
    const Fall tabelle[] = {{17, {0.0, 6.0 - 3.77, 0.0, 6.0 - 3.77}},     // never below 0
                            {21, {9.0 - 5.27, 9.0 - 5.27, 3.73, 3.73}}};  // bottom u + top u, option 1
    for (const Fall& f : tabelle) {
        m.ErgebnisKomponente = f.typ;
        ASSERT_TRUE(BerechneErgebnisWerte(m, z));
        ASSERT_EQ(z.knotenwerte.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(z.knotenwerte[i], f.werte[i], 1e-12) << f.typ << " " << i;
    }
    // No type or no case: nothing computed.
    m.ErgebnisKomponente = -1;
    // Emptied first, so that the check after the refused call shows that no values were written.
    z.knotenwerte.clear();
    EXPECT_FALSE(BerechneErgebnisWerte(m, z));
    EXPECT_TRUE(z.knotenwerte.empty());
}

TEST(ErgebnisWerte, SectionDiagramsInCentimetresAndAveragedBySharedFunction) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
    // Results hold the deflection in metres while the section diagram gives centimetres, hence the
    // factor 100 between this field and the values expected below.
    ergebnis_test::Setze(m, 0, [](double x, double) { return 0.001 * x; });  // m
    // Support line along y = 0 (nodes 0 … 4), Az 2, 4, 4, 4, 2 kN.
    ergebnis_test::Setze(
        m, 8, [](double x, double y) { return y == 0.0 ? (x == 0.0 || x == 4.0 ? 2.0 : 4.0) : 0.0; });
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2, 3, 4};
    // The length belonging to each node, half a field at the ends; together they make the 4 m of
    // LinienLaenge. Force over length is 4 kN/m at every node (2/0.5 and 4/1), so any other shape
    // in the diagrams comes from the averaging form.
    l.Laengendaten = {0.5, 1, 1, 1, 0.5};
    l.LinienNummer = 1;
    l.LinienLaenge = 4.0;
    l.AnzAnfang = l.AnzEnde = 1;
    m.LagerLinien.push_back(l);
    // A section along x (deflection) and sections across the support line at x = 0.5, 1.5, 2, 3.7.
    const double quer[] = {0.5, 1.5, 2.0, 3.7};
    auto linie = [&](int nr, double x1, double y1, double x2, double y2) {
        CKelfSchnittlinie s;
        s.Nummer = nr;
        s.StartX = x1;
        s.StartY = y1;
        s.EndeX = x2;
        s.EndeY = y2;
        m.Schnittlinien.AddTail(s);
    };
    linie(1, 0.0, 1.0, 4.0, 1.0);
    // Line numbers 2 to 5 belong to quer[0] to quer[3]. Each section starts at y = 0, on the
    // support line itself.
    for (int i = 0; i < 4; ++i) linie(2 + i, quer[i], 0.0, quer[i], 4.0);
    m.ErgebnisFall = 0;
    ErgebnisZustand z;

    m.ErgebnisKomponente = 0;
    ASSERT_TRUE(BerechneErgebnisWerte(m, z));
    const CKelfSchnittlinie& laengs = *m.Schnittlinien.GetHead();
    const std::vector<double>* werte = m.SchnittWerteVon(laengs);
    const CKelfSchnittKreuzungen* kreuzungen = m.SchnittKreuzungenVon(laengs);
    ASSERT_TRUE(werte && kreuzungen && !werte->empty());
    ASSERT_EQ(werte->size(), kreuzungen->Laengendaten.size());
    // The section starts at x = 0, so its running length equals x: at 1.5 m the deflection is
    // 0.0015 m, shown as 0.15 cm.
    for (std::size_t i = 0; i < werte->size(); ++i)
        EXPECT_NEAR((*werte)[i], 0.1 * kreuzungen->Laengendaten[i], 1e-9);  // 0.001·x m = 0.1·x cm

    // Forms 1 … 3: where a section crosses the support line its sample is the shared average there
    // (S = 16 kN, L = 4 m: 4 kN/m constant, peak 5.333 trapezoid, peak 8 triangle).
    const double spitze[] = {4.0, 16.0 / 3.0, 8.0};
    for (int form = 1; form <= 3; ++form) {
        m.LagerLinien[0].Mittelungstyp = form;
        // Type 14 is the averaged form of support force component 8, so the reference below is
        // averaged from case 0, component 8.
        m.ErgebnisKomponente = 14;
        ASSERT_TRUE(BerechneErgebnisWerte(m, z));
        const kelf::grafik::GemittelteReaktion g = kelf::grafik::Mittele(m, m.LagerLinien[0], 0, 8);
        EXPECT_NEAR(g.spitze, spitze[form - 1], 1e-5) << form;
        for (int i = 0; i < 4; ++i) {
            const std::vector<double>* s = m.SchnittWerteVon(*FindeSchnittlinie(m, 2 + i));
            ASSERT_TRUE(s && !s->empty());
            // Sample 0 is the crossing with the support line, because the section begins there.
            EXPECT_NEAR((*s)[0], g.WertBei(quer[i]), 1e-9) << form << " " << quer[i];
        }
        // The node values stay the nodal support forces.
        EXPECT_DOUBLE_EQ(z.knotenwerte[1], 4.0);
    }
    // By hand: the triangle rises to its peak 8 at mid-length, so at x = 1.5 it is 8·1.5/2.
    EXPECT_NEAR(m.SchnittWerteVon(*FindeSchnittlinie(m, 3))->at(0), 6.0, 1e-5);
}

// The automatic factor draws the deflection range as a fifth of the slab's diagonal. The track bar
// is logarithmic: position 50 means factor 1 and ten steps mean a power of ten. Positions are cut
// to whole numbers, so 65 stands for about 31.6 and not for the exact 33.33.
TEST(ErgebnisWerte, DeflectionFactorAndTrackBar) {
    CKelfData m;
    ergebnis_test::Netz(m, 3.0, 4.0, 1, 1);                                  // diagonal 5 m
    ergebnis_test::Setze(m, 0, [](double x, double) { return -0.01 * x; });  // range 0.03 m
    m.ErgebnisKomponente = 0;
    m.ErgebnisFall = 0;
    ErgebnisZustand z;
    AktualisiereFaktor(m, z);
    EXPECT_NEAR(z.faktor, 0.2 * 5.0 / 0.03, 1e-9);  // 33.33
    EXPECT_EQ(z.spurPosition, 65);                  // int(10·1.5229 + 50)
    EXPECT_DOUBLE_EQ(FaktorAusSpur(50), 1.0);
    EXPECT_NEAR(FaktorAusSpur(70), 100.0, 1e-9);
    // Without limits these two would land at -20 and 120; the position is held within 0 to 100.
    EXPECT_EQ(SpurPosition(1e-7), 0);
    EXPECT_EQ(SpurPosition(1e7), 100);

    // A flat case: 0.0 and the bar at 0, unless the display settings give a factor.
    ergebnis_test::Setze(m, 0, [](double, double) { return 0.0123; });
    AktualisiereFaktor(m, z);
    EXPECT_EQ(z.faktor, 0.0);
    EXPECT_EQ(z.spurPosition, 0);
    // The factor set here is taken as it stands: log10(10) = 1, so the bar goes to 10·1 + 50 = 60.
    m.Darstellung.ErgFaktor = 10.0;
    AktualisiereFaktor(m, z);
    EXPECT_EQ(z.faktor, 10.0);
    EXPECT_EQ(z.spurPosition, 60);
}

TEST(ErgebnisAblesung, OneReadOutPerGroupUnderADecimalCommaLocale) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 2.0, 2, 2);
    // Each component gets its own value, 0.5 plus its index, so a number in the text tells which
    // component was read: 17.5 is component 17. The deflection 0.5 m appears as 50 cm.
    for (int c = 0; c < 25; ++c) ergebnis_test::Setze(m, c, [c](double, double) { return 0.5 + c; });
    m.Nachkommastellen = 3;
    m.ErgebnisFall = 0;
    const char* alt = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string vorher = alt != nullptr ? alt : "C";
    // The expected texts keep the decimal point although this locale writes a comma. Where the
    // locale is not installed, the call returns null and leaves the current one in force.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Fall {
        int typ;
        std::string erwartet;
    };
    const std::string kopf =
        "\r\nX = 1.00 [m]\t Y = 0.00 [m]\r\n"
        "------------------------------------------------------------";
    // Any type of a group brings the text of the whole group: type 3 lists components 0 to 7 and
    // type 9 lists 8 to 10. Type 15 lists 11 to 13, the reactions per metre, and not the nodal
    // forces.
    const Fall tabelle[] = {
        {3, "Schnittgrößen bei:" + kopf +
                "\r\nvz\t= 50.000\t[cm]\r\nmxx\t= 1.500\t[kNm/m]\r\nmyy\t= 2.500\t[kNm/m]\r\nmxy\t= "
                "3.500\t[kNm/m]"
                "\r\nvx\t= 4.500\t[kN/m]\r\nvy\t= 5.500\t[kN/m]\r\nv,res\t= 6.500\t[kN/m]\r\nved\t= "
                "7.500\t[kN/m]"},
        {9,
         "Auflagerkraft bei:" + kopf + "\r\nAz\t= 8.500\t[kN]\r\nRx\t= 9.500\t[kNm]\r\nRy\t= 10.500\t[kNm]"},
        {15, "Auflagerreakt. bei:" + kopf +
                 "\r\nAz\t= 11.500\t[kN/m]\r\nRx\t= 12.500\t[kNm/m]\r\nRy\t= 13.500\t[kNm/m]"},
        {17,
         "Bewehrung bei:" + kopf +
             "\r\nunten u\t= 17.500\t[cm²/m]\r\nunten v\t= 18.500\t[cm²/m]\r\noben u\t= 19.500\t[cm²/m]"
             "\r\noben v\t= 20.500\t[cm²/m]\r\nschub u,l\t= 21.500\t[cm²/m]\r\nschub v,l\t= 22.500\t[cm²/m]"
             "\r\nschub u,w\t= 23.500\t[cm²/m]\r\nschub v,w\t= 24.500\t[cm²/m]"},
        {30, ""},  // no read-out
    };
    // The checks in this loop are EXPECTs, so a mismatch does not leave the test before the locale
    // is restored.
    for (const Fall& f : tabelle) {
        m.ErgebnisKomponente = f.typ;
        EXPECT_EQ(AblesungBei(m, 1.0, 0.0, 0), f.erwartet) << f.typ;  // on node 1
    }
    std::setlocale(LC_ALL, vorher.c_str());
    m.ErgebnisKomponente = 1;
    EXPECT_EQ(AblesungBei(m, 5.0, 5.0, 0), "");  // outside every element
}

// A click on the edge shared by elements 0 (corners 0, 1, 4, 3) and 2 (3, 4, 7, 6) halfway between
// nodes 3 and 4: both weigh 0.5. The first element in list order holds the point, and its first
// corner of the largest weight is node 4 (element 2 would give node 3).
TEST(ErgebnisAblesung, ClickOnASharedEdgeTakesTheFirstElement) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 2.0, 2, 2);
    // The value spells out the node's position: node 4 at (1, 1) gives 11, node 3 at (0, 1) would
    // give 10.
    ergebnis_test::Setze(m, 1, [](double x, double y) { return x + 10.0 * y; });
    m.ErgebnisKomponente = 1;
    m.ErgebnisFall = 0;
    const std::string text = AblesungBei(m, 0.5, 1.0, 0);
    EXPECT_NE(text.find("X = 1.00 [m]\t Y = 1.00 [m]"), std::string::npos) << text;
    EXPECT_NE(text.find("mxx\t= 11.00\t"), std::string::npos) << text;
}

// At the extremum the shear lines show what the governing combination needs at that node, not the
// envelope value. Components 31 and 32 hold the numbers of the combinations governing 21 and 22.
TEST(ErgebnisAblesung, EnvelopeShearUsesItsGoverningCombination) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 2.0, 1, 1);
    m.Ergebnis.Alloc(m.maxNode, 1, 3, CKelfData::kErgebnisKomponenten);
    // One load case and three combination entries put the extremum at 1 + 3 = 4, and combination j
    // at slot 1 + j.
    const int ext = m.Ergebnis.SlotCombinationExtremum();  // 4
    for (int k = 0; k < 4; ++k) {
        m.Ergebnis.Set(k, ext, 21, 2.0);
        m.Ergebnis.Set(k, ext, 22, 3.0);
        m.Ergebnis.Set(k, ext, 31, 2.0);  // combination 2 governs u
        m.Ergebnis.Set(k, ext, 32, 1.0);  // combination 1 governs v
    }
    m.Ergebnis.Set(0, 1 + 2, 21, 0.005);  // combination 2 needs nothing at node 0
    m.Ergebnis.Set(0, 1 + 1, 22, 3.0);
    m.ErgebnisKomponente = 21;
    m.ErgebnisFall = ext;
    const std::string text = AblesungsText(m, 0, 0);
    // The envelope holds 2.0 here; 0.00 can only come from slot 3, the combination named by
    // component 31.
    EXPECT_NE(text.find("schub u,l\t= 0.00\t"), std::string::npos) << text;
    EXPECT_NE(text.find("schub v,l\t= 3.00\t"), std::string::npos) << text;
}

// Appending does not filter repeats, so a point picked twice is listed twice. Normalising shortens
// a run of commas only once and drops those at the end: three commas in the middle still leave
// two.
TEST(ErgebnisAblesung, OutputPointList) {
    EXPECT_EQ(AusgabepunktAnhaengen("", 7), "7");
    EXPECT_EQ(AusgabepunktAnhaengen("7", 7), "7,7");
    const std::pair<std::string, std::string> tabelle[] = {
        {"1,2,", "1,2"}, {"1,,2", "1,2"}, {"1,,,2", "1,,2"}, {"1,2,,", "1,2"}, {"", ""}, {"3", "3"}};
    for (const auto& [ein, aus] : tabelle) EXPECT_EQ(NormiereAusgabeliste(ein), aus) << ein;
}

TEST(Schnittlinien, CreateClipRefuseAndDeleteTheShownOne) {
    // Takes the messages in place of boxes on screen and records them, which lets the refusals
    // below be read back.
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
    ergebnis_test::Setze(m, 1, [](double x, double) { return x; });
    // The type and case must be set before a line is added, since its diagram is expected straight
    // afterwards without a separate calculation.
    m.ErgebnisKomponente = 1;
    m.ErgebnisFall = 0;
    // From outside the slab across it: clipped to the mesh.
    SchnittErgebnis e = AddSchnittlinie(m, -1.0, 2.0, 5.0, 2.0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.nummer, 1);
    const CKelfSchnittlinie& s = *m.Schnittlinien.GetHead();
    EXPECT_NEAR(s.StartX, 0.0, 1e-9);
    EXPECT_NEAR(s.EndeX, 4.0, 1e-9);
    const std::vector<double>* werte = m.SchnittWerteVon(s);
    ASSERT_TRUE(werte && !werte->empty());
    // The field equals x, so the last sample at the clipped end x = 4 must be 4.
    EXPECT_NEAR(werte->back(), 4.0, 1e-9);
    EXPECT_EQ(AddSchnittlinie(m, 1.0, 0.0, 1.0, 4.0, 0).nummer, 2);

    // Too short, outside: the model's messages, nothing stored.
    EXPECT_FALSE(AddSchnittlinie(m, 1.0, 1.0, 1.0005, 1.0, 0).ok);
    EXPECT_FALSE(AddSchnittlinie(m, 10.0, 10.0, 12.0, 10.0, 0).ok);
    // An ASSERT, as the next checks index both records.
    ASSERT_EQ(ui::MessageService::instance().records().size(), 2u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text,
              "Schnittlinie mit Länge < 0.001 wird nicht dargestellt!");
    EXPECT_EQ(ui::MessageService::instance().records()[1].text, "Schnittlinie ausserhalb der Geometrie!");
    EXPECT_EQ(m.Schnittlinien.GetCount(), 2u);

    // Replacing keeps the number.
    ASSERT_TRUE(AddSchnittlinie(m, 0.0, 1.0, 4.0, 1.0, 2).ok);
    EXPECT_NEAR(FindeSchnittlinie(m, 2)->StartY, 1.0, 1e-12);

    // Deleting the shown line ends the showing; deleting another keeps it.
    m.SchnittlinieAnsicht = 2;
    EXPECT_TRUE(LoescheSchnittlinie(m, 1));
    EXPECT_EQ(m.SchnittlinieAnsicht, 2);
    EXPECT_TRUE(LoescheSchnittlinie(m, 2));
    EXPECT_EQ(m.SchnittlinieAnsicht, 0);
    EXPECT_TRUE(m.Schnittlinien.IsEmpty());
}

}  // namespace
