// The output scheme's view of a slab model, and the code list of a calculated
// position read from its file.
#include "evaluation/ausgabe_umfang.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/document/kelf_purn_roh.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;

std::unique_ptr<IKelfPurnFall> PurnFall(int punkt) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE e = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "PurnDaten");
    QXDOM_SetInt(e, "ipktnr", punkt);
    auto fall = std::make_unique<CKelfPurnFallRoh>();
    fall->ReadData(e);
    QXDOM_CloseDoc(doc);
    return fall;
}

TEST(AusgabeUmfang, ReadsCountsFlagsPointsAndStoredBeamReports) {
    CKelfData d;
    d.AnzahlLastfaelle = 3;
    d.Kollektive = {{"", "Extremum", 0}, {"1.35*1", "GZT", 1}, {"1*1", "Boden", 7}};
    CKelfSchnittlinie s;
    s.Nummer = 4;
    d.Schnittlinien.AddTail(s);
    d.Bettung.BettungsID = 2;
    d.NachweiseVorhanden = 110;
    d.PurnDaten.push_back(PurnFall(7));
    d.PurnDaten.push_back(PurnFall(12));
    d.BalkenErgebnisse.resize(3);
    d.BalkenErgebnisse[0].LinienNummer = 5;
    d.BalkenErgebnisse[1].LinienNummer = 6;
    d.BalkenErgebnisse[2].LinienNummer = 8;
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE ausgabe =
        QXDOM_AddChildElement(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "result"), "BalkenAusgabe");
    const char bericht[] = "{\\rtf1}";
    QXDOM_SetBinData(ausgabe, "Balken5", sizeof bericht, bericht, 0);
    QXDOM_SetBinData(ausgabe, "Balken6", 0, bericht, 0);  // empty: no report
    QXDOM_SetBinData(ausgabe, "Balken8", sizeof bericht, bericht, 0);
    d.m_hDoc = doc;

    const AusgabeUmfang u = UmfangAusModell(d);
    EXPECT_EQ(u.AnzLastfaelle, 3);
    EXPECT_EQ(u.KollektivNamen, (std::vector<std::string>{"Extremum", "GZT", "Boden"}));
    EXPECT_EQ(u.KollektivTypen, (std::vector<int>{0, 1, 7}));
    EXPECT_EQ(u.Schnittnummern, (std::vector<int>{4}));
    EXPECT_TRUE(u.Bettung);
    EXPECT_EQ(u.NachweisFlags, 110);
    EXPECT_EQ(u.PurnPunkte, (std::vector<int>{7, 12}));

    const AusgabeSchema schema{u};
    EXPECT_EQ(schema.Text(650002), "Punkt 12");
    EXPECT_TRUE(schema.Existiert(800001));
    EXPECT_FALSE(schema.Existiert(800002));
    EXPECT_EQ(schema.Text(800003), "Linie 8");
    EXPECT_EQ(schema.Bereich(711001, 718999), (std::vector<std::int32_t>{711002}));

    // Without "BalkenAusgabe" the beams chapter does not exist.
    d.m_hDoc = 0;
    EXPECT_FALSE(AusgabeSchema{UmfangAusModell(d)}.Existiert(KapBalken));
    QXDOM_CloseDoc(doc);
}

TEST(AusgabeUmfang, CalculatedExamplePositionGivesItsCodeList) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("ausgabe");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    CKelfData d;
    ASSERT_NE(d.ReadData(doc), 0);
    d.m_hDoc = doc;
    ASSERT_TRUE(d.HatErgebnisse());
    const AusgabeSchema s{UmfangAusModell(d)};
    QXDOM_CloseDoc(doc);

    // Two load cases: each result chapter offers the extremum and both cases,
    // the loads chapter the two cases alone.
    EXPECT_EQ(s.Bereich(220008, 220999), (std::vector<std::int32_t>{220008, 220009, 220010}));
    EXPECT_EQ(s.Bereich(150008, 150999), (std::vector<std::int32_t>{150009, 150010}));
    // Every collective entry but the extremum's own slot appears under the moments.
    const auto lk = s.Bereich(221001, 228999);
    EXPECT_EQ(lk.size(), d.Kollektive.empty() ? 0u : d.Kollektive.size() - 1);
    EXPECT_FALSE(s.Existiert(KapBettung));
    // The example's beam (line 5, the first beam) was designed and its piece stored; a calculation
    // keeps it.
    EXPECT_TRUE(s.Existiert(KapBalken));
    EXPECT_TRUE(s.Existiert(KapBalken + 1));
    EXPECT_EQ(s.Existiert(KapNachweise), d.NachweiseVorhanden > 0 || !d.PurnDaten.empty());
    for (const auto& e : s.Eintraege()) EXPECT_NE(Dekodiere(e.code).art, CodeArt::Ungueltig) << e.code;
}

}  // namespace
