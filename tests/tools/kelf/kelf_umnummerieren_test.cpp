// A plate renumbered in the regions grid of the system chapter, as an engineer tidies his numbers: what
// rests on the plate (its self-weight, its area load, its bedding) keeps resting on it under the new
// number, through the later chapters and the save, and the slab is designed as before.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// Two fields of 6 × 6 m on walls, 24 cm, DIN 1045-1: self-weight on both plates (load case 1), 3 kN/m²
// on field 1 (load case 2) and on field 2 (load case 3); a bedding set kept switched off names both.
constexpr const char* kZweifeld = R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm="0" Netzgroesse="0.5">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="6" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="12" YKoord="0"/>
        <Punkt PunktNummer="4" XKoord="12" YKoord="6"/>
        <Punkt PunktNummer="5" XKoord="6" YKoord="6"/>
        <Punkt PunktNummer="6" XKoord="0" YKoord="6"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="2"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="2"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="5" Region1="2"/>
        <Linie LinienNummer="5" StartPunkt="5" EndPunkt="6" Region1="1"/>
        <Linie LinienNummer="6" StartPunkt="6" EndPunkt="1" Region1="1"/>
        <Linie LinienNummer="7" StartPunkt="2" EndPunkt="5" Region1="1" Region2="2"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="24" RegionBetonID="3" RegionStahlID="1"
                RegionCox="3" RegionCoy="4" RegionCux="3" RegionCuy="4" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien>
            <LinienNr RegLinienNummer="1"/> <LinienNr RegLinienNummer="7"/>
            <LinienNr RegLinienNummer="5"/> <LinienNr RegLinienNummer="6"/>
          </RegionsLinien>
        </Region>
        <Region RegionsNummer="2" RegionGeschlossen="1" RegionDicke="24" RegionBetonID="3" RegionStahlID="1"
                RegionCox="3" RegionCoy="4" RegionCux="3" RegionCuy="4" Winkel_xu="0" Winkel_xv="90">
          <Material nue="0.2"/>
          <RegionsLinien>
            <LinienNr RegLinienNummer="2"/> <LinienNr RegLinienNummer="3"/>
            <LinienNr RegLinienNummer="4"/> <LinienNr RegLinienNummer="7"/>
          </RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>
      <AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4,5,6,7"/>
    </Auflager>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" Lasttext="Eigengewicht" LastTyp="4" Pza="25" Liste="1,2"/>
      <LastDaten LastNummer="2" LastFallnummer="2" Lasttext="Nutzlast Feld 1" LastTyp="3" Pza="3" Liste="1"/>
      <LastDaten LastNummer="3" LastFallnummer="3" Lasttext="Nutzlast Feld 2" LastTyp="3" Pza="3" Liste="2"/>
    </Belastung>
    <Einwirkungen TragSV="1"/>
    <lastUeberlagerung>
      <lastfaelle>
        <lastfall lf="1" einw="1"/>
        <lastfall lf="2" einw="2"/>
        <lastfall lf="3" einw="2"/>
      </lastfaelle>
      <einwirkungen>
        <einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
        <einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie="0"/>
      </einwirkungen>
    </lastUeberlagerung>
    <Bettung BettungsID="0">
      <BettungsDaten>
        <BettungsWerte Nummer="1" BodenName="Kies" RegionsListe="1,2" Bettungsziffer="30000"/>
      </BettungsDaten>
    </Bettung>
  </input>
</root>
)";

// The values of attribute `attribut` of the elements `element` in document order.
std::vector<std::string> Werte(const std::string& text, const std::string& element,
                               const std::string& attribut) {
    std::vector<std::string> werte;
    const std::regex satz("<" + element + " [^>]*" + attribut + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), satz); it != std::sregex_iterator(); ++it)
        werte.push_back((*it)[1]);
    return werte;
}

// The summary's largest required reinforcement per face and direction, without the node it names.
std::vector<std::string> GroessteBewehrung(const std::string& zusammenfassung) {
    std::vector<std::string> werte;
    const std::regex zeile("As,erf,max (unten|oben) (u|v) = ([0-9.]+) cm");
    for (auto it = std::sregex_iterator(zusammenfassung.begin(), zusammenfassung.end(), zeile);
         it != std::sregex_iterator(); ++it)
        werte.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    return werte;
}

class Umnummerieren : public kelftest::KelfProgramm {
protected:
    fs::path Zweifeld(const std::string& name) {
        const fs::path p = Pfad(name);
        std::ofstream(p, std::ios::binary) << kZweifeld;
        return p;
    }

    // kelf combinations and kelf calc; the summary of the calculation.
    std::string Berechne(const fs::path& pos) {
        const kelftest::Lauf k = Kelf({"combinations", pos.string()});
        EXPECT_EQ(k.rc, 0) << k.err;
        const kelftest::Lauf c = Kelf({"calc", pos.string()});
        EXPECT_EQ(c.rc, 0) << c.err;
        return c.aus;
    }
};

// Plate 1 renumbered 7, then the loads chapter shown (where the references are cleaned up) and saved:
// load 1 lies on plates 7 and 2, load 2 on plate 7, the bedding set names 7 and 2; the design is the
// one of the slab as it was numbered (the same loads on the same plates give the same steel).
TEST_F(Umnummerieren, LastenUndBettungFolgenDerNeuenPlattennummer) {
    const fs::path vorher = Zweifeld("vorher.qxx");
    const std::vector<std::string> soll = GroessteBewehrung(Berechne(vorher));
    ASSERT_EQ(soll.size(), 4u);

    const fs::path pos = Zweifeld("umnummeriert.qxx");
    const kelftest::Lauf l = Skript(pos, "tab 2\npress 14249\ncell 14034 1 0 7\ntab 5\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = kelftest::LiesText(pos);
    EXPECT_EQ(Werte(text, "Region", "RegionsNummer"), (std::vector<std::string>{"7", "2"}));
    EXPECT_EQ(Werte(text, "LastDaten", "Liste"), (std::vector<std::string>{"7,2", "7", "2"}));
    EXPECT_EQ(Werte(text, "BettungsWerte", "RegionsListe"), (std::vector<std::string>{"7,2"}));

    EXPECT_EQ(GroessteBewehrung(Berechne(pos)), soll);
}

// The number of an existing point or line typed over in its row: the record keeps its number, and says
// so (unanswered, the message fails the script line and nothing is saved). What is typed next into the
// row reaches the record: the example's column point 7 at (3, 1) moved to x = 3.5 m, its beam line 5
// ended at point 7. The row's own number stood there again once the message was shown; before, the
// row kept the typed number and the coordinate typed after it was dropped without a word.
TEST_F(Umnummerieren, EineVorhandeneNummerBleibtUndDieZeileNimmtWeiterAuf) {
    const struct {
        const char* was;
        std::string skript;
        int rc;
        std::string meldung, satz;
    } faelle[] = {
        {"Punkt unbestätigt", "tab 2\npress 14249\ncell 14032 7 0 17\ncell 14032 7 1 3.5\nok\n", 1,
         "Punkt 7 behält seine Nummer", ""},
        {"Punkt", "tab 2\npress 14249\nanswer ok\ncell 14032 7 0 17\ncell 14032 7 1 3.5\nok\n", 0,
         "Punkt 7 behält seine Nummer",
         "<Punkt PunktNummer=\"7\" PunktUID=\"63\" XKoord=\"3.5\" YKoord=\"1\""},
        {"Linie", "tab 2\npress 14249\nanswer ok\ncell 14033 5 0 15\ncell 14033 5 2 7\nok\n", 0,
         "Linie 5 behält ihre Nummer",
         "<Linie LinienNummer=\"5\" LinienUID=\"46\" StartPunkt=\"5\" EndPunkt=\"7\""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Beispiel("deckenplatte.qxx", "nummer.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, f.skript);
        EXPECT_EQ(l.rc, f.rc) << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        const std::string text = kelftest::LiesText(pos);
        if (f.rc != 0) {
            EXPECT_TRUE(text == vorher) << "die Position wurde geändert";
            continue;
        }
        EXPECT_NE(text.find(f.satz), std::string::npos) << f.satz;
        EXPECT_EQ(text.find("PunktNummer=\"17\""), std::string::npos);
        EXPECT_EQ(text.find("LinienNummer=\"15\""), std::string::npos);
    }
}

}  // namespace
