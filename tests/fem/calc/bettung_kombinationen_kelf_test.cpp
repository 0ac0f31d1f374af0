// A raft on tension-free bedding through the kelf program: "kelf combinations" forms the bedding's
// combinations as the input dialog does, "kelf calc" forms them where they are missing, the soil
// pressure's extremum over the combinations is that of the combinations (never zeros over none),
// and a temperature case alone, which nothing presses onto the soil, gets one message at every mesh
// size instead of a mechanism at some node of some mesh.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "model/kombinationen_bilden.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// The raft: 10 × 8 m, 40 cm, C30/37, B500B after SIA 262, ks = 20 MN/m³ without tension, an opening
// of 1.2 × 1.2 m at (4.4 … 5.6, 3.4 … 4.6), columns at (2.5 | 7.5, 2 | 6). Load case 1 permanent:
// self-weight, 5 kN/m², 900 kN per column; 2 imposed (category A): 2 kN/m², 400 kN per column;
// 3 temperature, 10 K warmer at the bottom (SIA 260 category 8).
std::string Platte(double netz) {
    return R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="2" Netzgroesse=")" +
           std::to_string(netz) + R"(">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="10" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="10" YKoord="8"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="8"/>
        <Punkt PunktNummer="5" XKoord="4.4" YKoord="3.4"/>
        <Punkt PunktNummer="6" XKoord="5.6" YKoord="3.4"/>
        <Punkt PunktNummer="7" XKoord="5.6" YKoord="4.6"/>
        <Punkt PunktNummer="8" XKoord="4.4" YKoord="4.6"/>
        <Punkt PunktNummer="9" XKoord="2.5" YKoord="2"/>
        <Punkt PunktNummer="10" XKoord="7.5" YKoord="2"/>
        <Punkt PunktNummer="11" XKoord="7.5" YKoord="6"/>
        <Punkt PunktNummer="12" XKoord="2.5" YKoord="6"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
        <Linie LinienNummer="5" StartPunkt="5" EndPunkt="6" Region1="2" Region2="1"/>
        <Linie LinienNummer="6" StartPunkt="6" EndPunkt="7" Region1="2" Region2="1"/>
        <Linie LinienNummer="7" StartPunkt="7" EndPunkt="8" Region1="2" Region2="1"/>
        <Linie LinienNummer="8" StartPunkt="8" EndPunkt="5" Region1="2" Region2="1"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionHatLoch="1" RegionDicke="40" RegionBetonID="4"
                RegionStahlID="1" RegionCox="5" RegionCoy="5" RegionCux="5" RegionCuy="5" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/><LinienNr RegLinienNummer="4"/></RegionsLinien>
        </Region>
        <Region RegionsNummer="2" RegionGeschlossen="1" LochinRegion="1">
          <Material nue="0.2"/>
          <RegionsLinien><LinienNr RegLinienNummer="5"/><LinienNr RegLinienNummer="6"/>
            <LinienNr RegLinienNummer="7"/><LinienNr RegLinienNummer="8"/></RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" Lasttext="Eigengewicht" LastTyp="4" Pza="25" Liste="1"/>
      <LastDaten LastNummer="2" LastFallnummer="1" Lasttext="Ausbau" LastTyp="3" Pza="5" Liste="1"/>
      <LastDaten LastNummer="3" LastFallnummer="1" Lasttext="Stützen G" LastTyp="1" Pza="900" Liste="9,10,11,12"/>
      <LastDaten LastNummer="4" LastFallnummer="2" Lasttext="Nutzlast" LastTyp="3" Pza="2" Liste="1"/>
      <LastDaten LastNummer="5" LastFallnummer="2" Lasttext="Stützen Q" LastTyp="1" Pza="400" Liste="9,10,11,12"/>
      <LastDaten LastNummer="6" LastFallnummer="3" Lasttext="Temperatur" LastTyp="7" Pza="0" Pze="10" Liste="1"/>
    </Belastung>
    <Einwirkungen TragSV="1" staendig="1" haeufig="1" selten="1"/>
    <lastUeberlagerung>
      <lastfaelle>
        <lastfall lf="1" einw="1"/>
        <lastfall lf="2" einw="2"/>
        <lastfall lf="3" einw="3"/>
      </lastfaelle>
      <einwirkungen>
        <einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
        <einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="0"/>
        <einwirkung einw="3" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="8"/>
      </einwirkungen>
    </lastUeberlagerung>
    <Bettung BettungsID="2">
      <BettungsDaten>
        <BettungsWerte Nummer="1" BodenName="Kies" RegionsListe="1" Bettungsziffer="20000"/>
      </BettungsDaten>
    </Bettung>
  </input>
</root>
)";
}

class Gebettet : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        ASSERT_TRUE(ordner_.valid());
    }
    fs::path Schreibe(double netz) {
        const fs::path p = ordner_.path() / "platte.qxx";
        std::ofstream(p, std::ios::binary) << Platte(netz);
        return p;
    }
    kelftest::KelfLauf Kelf(const std::string& befehl, const fs::path& pos) {
        return kelftest::KelfBefehl(bin_, befehl, pos, ordner_.path());
    }
    static std::vector<CKelfKollektiv> Bettungskombinationen(const CKelfData& d) {
        std::vector<CKelfKollektiv> v;
        for (std::size_t k = 1; k < d.Kollektive.size(); ++k)
            if (kelf::IstBettungsKombination(d.Kollektive[k])) v.push_back(d.Kollektive[k]);
        return v;
    }

    fs::path bin_;
    os::PrivateTempFolder ordner_{"kelf-bettung"};
};

int Anzahl(const std::string& text, const std::string& teil) {
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

// Mean soil pressure of G + Q by hand: plate 10·8 − 1.2·1.2 = 78.56 m²; G = (0.40·25 + 5)·78.56 +
// 4·900 = 4778.4 kN, Q = 2·78.56 + 4·400 = 1757.1 kN; (4778.4 + 1757.1) / 78.56 = 83.2 kN/m². The
// characteristic combination's largest pressure lies above its mean.
TEST_F(Gebettet, TheSoilPressureOverTheCombinationsIsThatOfItsLargestCombination) {
    const fs::path pos = Schreibe(0.5);
    const kelftest::KelfLauf kombi = Kelf("combinations", pos);
    ASSERT_EQ(kelftest::ExitCode(kombi), 0) << kombi.ausgabe;
    EXPECT_NE(kombi.ausgabe.find("GZ 2"), std::string::npos) << kombi.ausgabe;
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    // The temperature case alone is invalid (it needs the permanent load); the rest is designed.
    ASSERT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;

    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    const std::vector<CKelfKollektiv> bettung = Bettungskombinationen(d);
    ASSERT_FALSE(bettung.empty());
    const CErgebnisFeld& f = d.BettungsErgebnis.Feld;
    ASSERT_TRUE(f.HasData());
    const int nLF = f.GetLoadCaseCount(), nLK = f.GetCombinationCount();
    double einzeln = 0.0, extremum = 0.0;
    for (int k = 0; k < f.GetNodeCount(); ++k) {
        for (int lk = 1; lk < nLK; ++lk)
            if (kelf::IstBettungsKombination(d.Kollektive[static_cast<std::size_t>(lk)]))
                einzeln = std::max(einzeln, f.Get(k, nLF + lk, 0));
        extremum = std::max(extremum, f.Get(k, nLF + nLK, 0));
    }
    EXPECT_GT(einzeln, 83.2);
    EXPECT_NEAR(extremum, einzeln, 1e-6 * einzeln);

    // The drawing of that extremum is drawn, not refused and not all zeros.
    const kelftest::KelfLauf bild =
        Kelf("draw", pos.string() + "' --view result --component soil --extremum combinations --out '" +
                         (ordner_.path() / "boden.png").string());
    EXPECT_EQ(kelftest::ExitCode(bild), 0) << bild.ausgabe;
    EXPECT_EQ(bild.ausgabe.find("0.00"), std::string::npos) << bild.ausgabe;
}

// Combinations formed before the slab was bedded lack the bedding's kinds: the calculation forms
// them, as the dialog does, and says so. Combinations of the engineer's own without them are left
// as they are, and the soil pressure's extremum over none of them is refused by name.
TEST_F(Gebettet, MissingBeddingCombinationsAreFormedAndNoneIsNeverDrawnAsZero) {
    const fs::path pos = Schreibe(1.0);
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Bettung.BettungsID = 0;
        ASSERT_TRUE(kelf::BildeKombinationen(d).gebildet);
        d.Bettung.BettungsID = 2;
        ASSERT_TRUE(Bettungskombinationen(d).empty());
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Lastkombinationen der Bettung fehlten; sie wurden gebildet"),
              std::string::npos)
        << calc.ausgabe;
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_FALSE(Bettungskombinationen(d).empty());
        // The engineer's own table, without the bedding's kinds.
        d.Darstellung.LKManuell = 1;
        std::vector<CKelfKollektiv> ohne{d.Kollektive[0]};
        for (std::size_t k = 1; k < d.Kollektive.size(); ++k)
            if (!kelf::IstBettungsKombination(d.Kollektive[k])) ohne.push_back(d.Kollektive[k]);
        d.Kollektive = ohne;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    EXPECT_EQ(kelftest::ExitCode(Kelf("calc", pos)), 3);
    const kelftest::KelfLauf bild =
        Kelf("draw", pos.string() + "' --view result --component soil --extremum combinations --out '" +
                         (ordner_.path() / "boden.png").string());
    EXPECT_EQ(kelftest::ExitCode(bild), 1) << bild.ausgabe;
    EXPECT_NE(bild.ausgabe.find("keine Lastkollektive dieser Art"), std::string::npos) << bild.ausgabe;
    EXPECT_FALSE(fs::exists(ordner_.path() / "boden.png"));
    // The report's bedding chapter says it where the extremum's table would stand.
    Kelf("report --all", pos);
    std::ifstream rtf(fs::path(pos).replace_extension(".rtf"), std::ios::binary);
    const std::string bericht((std::istreambuf_iterator<char>(rtf)), {});
    EXPECT_NE(bericht.find("keine Lastkollektive dieser Art"), std::string::npos);
}

// κ = α·ΔT/h = 1e-5 · 10 / 0.40 m bends the raft, but no force presses it down: its position on
// tension-free springs is not fixed. At every mesh size the case gets the one message that says
// so and what to do, never a mechanism or "only tension springs"; the combinations that add the
// permanent load to it are solved.
TEST_F(Gebettet, ATemperatureCaseAloneGetsOneMessageAtEveryMeshSize) {
    for (const double netz : {1.2, 1.0, 0.5, 0.25, 0.1}) {
        SCOPED_TRACE(netz);
        const fs::path pos = Schreibe(netz);
        ASSERT_EQ(kelftest::ExitCode(Kelf("combinations", pos)), 0);
        const kelftest::KelfLauf calc = Kelf("calc", pos);
        EXPECT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
        EXPECT_EQ(Anzahl(calc.ausgabe,
                         "Lastfall 3: eine Temperaturlast allein hat auf zugfreier Bettung keine "
                         "eindeutige Lage"),
                  1)
            << calc.ausgabe;
        EXPECT_NE(calc.ausgabe.find("gehört in eine Bettungskombination"), std::string::npos);
        EXPECT_EQ(calc.ausgabe.find("Mechanismus"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("Nur Zugfedern"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("im Lastkollektiv"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("Zugfedernausschluss"), std::string::npos) << calc.ausgabe;
    }
}

}  // namespace
