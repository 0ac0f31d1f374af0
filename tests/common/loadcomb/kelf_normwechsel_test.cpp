// Changing the design code of a position carries its actions to the categories of the same
// meaning in the new code's combination standard, through the control-values chapter (`kelf input`)
// and on reading; an action without a counterpart stops the change, names the action and leaves the
// file as it was. Settings written by hand as documented keep their categories.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// The slab's codes (`Norm`), the buttons of the control-values chapter that choose them, their
// combination codes and the categories of offices (B) and wind there.
struct Code {
    int norm, knopf, lknorm, buero, wind;
};
constexpr Code kDin{0, 14238, 0, 0, 7};  // DIN 1045-1, DIN 1055-100: "A, B" and wind
constexpr Code kEc{1, 14240, 3, 1, 11};  // EN 1992-1-1, EN 1990: B and wind
constexpr Code kSia{2, 14239, 2, 0, 7};  // SIA 262, SIA 260: "A, B" and wind

// A 5 × 4 m plate with G (load case 1), an imposed load (2) and a wind load (3) as actions 1, 2, 3,
// combined for the ultimate, quasi-permanent, frequent and characteristic verifications.
// `kopf` holds the attributes of "lastUeberlagerung" (the documented form has none).
std::string Position(int norm, const std::string& kopf, int kategorie2, int kategorie3) {
    std::ostringstream s;
    s << R"(<root progname="KELF" modulename="" version="13.64">
  <info/>
  <input>
    <system Norm=")"
      << norm << R"(" Netzgroesse="0.5">
      <PunktDaten>
        <Punkt PunktNummer="1" XKoord="0" YKoord="0"/>
        <Punkt PunktNummer="2" XKoord="5" YKoord="0"/>
        <Punkt PunktNummer="3" XKoord="5" YKoord="4"/>
        <Punkt PunktNummer="4" XKoord="0" YKoord="4"/>
      </PunktDaten>
      <LinienDaten>
        <Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
        <Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
        <Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
        <Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/>
      </LinienDaten>
      <RegionsDaten>
        <Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="20" RegionBetonID="4" RegionStahlID="1"
                RegionCox="3" RegionCoy="3" RegionCux="3" RegionCuy="3" Winkel_xu="0" Winkel_xv="90">
          <Material EModulBeton="33000" nue="0.2"/>
          <RegionsLinien>
            <LinienNr RegLinienNummer="1"/>
            <LinienNr RegLinienNummer="2"/>
            <LinienNr RegLinienNummer="3"/>
            <LinienNr RegLinienNummer="4"/>
          </RegionsLinien>
        </Region>
      </RegionsDaten>
    </system>
    <Auflager>
      <AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4"/>
    </Auflager>
    <Belastung>
      <LastDaten LastNummer="1" LastFallnummer="1" Lasttext="Eigengewicht" LastTyp="4" Pza="25" Liste="1"/>
      <LastDaten LastNummer="2" LastFallnummer="2" Lasttext="Nutzlast" LastTyp="3" Pza="2" Liste="1"/>
      <LastDaten LastNummer="3" LastFallnummer="3" Lasttext="Wind" LastTyp="3" Pza="0.5" Liste="1"/>
    </Belastung>
    <Einwirkungen TragSV="1" staendig="1" haeufig="1" selten="1"/>
    <lastUeberlagerung)"
      << kopf << R"(>
      <lastfaelle>
        <lastfall lf="1" einw="1"/>
        <lastfall lf="2" einw="2"/>
        <lastfall lf="3" einw="3"/>
      </lastfaelle>
      <einwirkungen>
        <einwirkung einw="1" indexGruppe="0" indexGruppeHHHH="0"/>
        <einwirkung einw="2" indexGruppe="1" indexGruppeHHHH="1" indexKategorie=")"
      << kategorie2 << R"("/>
        <einwirkung einw="3" indexGruppe="1" indexGruppeHHHH="1" indexKategorie=")"
      << kategorie3 << R"("/>
      </einwirkungen>
    </lastUeberlagerung>
  </input>
</root>
)";
    return s.str();
}

// The attributes the program writes: the settings state their code.
std::string Gespeichert(int lknorm) {
    return " modus=\"3\" lknorm=\"" + std::to_string(lknorm) + "\" version=\"2\"";
}

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Normwechsel : public kelftest::BeispielKopie {
protected:
    fs::path Schreibe(const std::string& name, const std::string& text) {
        const fs::path p = ordner_.path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    kelftest::KelfLauf Kelf(const std::string& befehl, const fs::path& pos) {
        return kelftest::KelfBefehl(bin_, befehl, pos, ordner_.path());
    }
    // Code and categories of actions 2 and 3 as the saved position holds them.
    static void Einwirkungen(const fs::path& pos, int& norm, int& lknorm, int& k2, int& k3) {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        norm = d.Norm;
        lknorm = d.m_lkData.lknorm;
        ASSERT_EQ(d.m_lkData.einwirkungen.size(), 3u);
        k2 = d.m_lkData.einwirkungen[1].indexKategorie;
        k3 = d.m_lkData.einwirkungen[2].indexKategorie;
    }
};

int Anzahl(const std::string& ausgabe, const std::string& teil) {
    int n = 0;
    for (std::size_t p = ausgabe.find(teil); p != std::string::npos; p = ausgabe.find(teil, p + 1)) ++n;
    return n;
}

// Counted by hand, the same for EN 1990, DIN 1055-100 and SIA 260: offices ψ0/ψ1/ψ2 = 0.7/0.5/0.3,
// wind 0.6/ψ1 (0.2 EN 1990, 0.5 the others)/0.0.
// - ultimate, G unfavourable and favourable (1.35 and 1.00, SIA 260 0.80): G alone, Q leading,
//   W leading, Q leading with W accompanying, W leading with Q accompanying: 5 × 2 = 10;
// - quasi-permanent G + Σ ψ2·Q: G, G + 0.3·Q (wind has ψ2 = 0 and adds nothing): 2;
// - frequent G + ψ1·Q1 + Σ ψ2·Qi: G, G + 0.5·Q, G + ψ1·W, G + ψ1·W + 0.3·Q (Q leading with wind at
//   ψ2 = 0 repeats G + 0.5·Q): 4;
// - characteristic G + Q1 + Σ ψ0·Qi: G, G + Q, G + W, G + Q + 0.6·W, G + W + 0.7·Q: 5.
// 10 + 2 + 4 + 5 = 21, of which the wind (load case 3) takes part in 6 + 0 + 2 + 3 = 11. Wind read
// as roofs (ψ all 0) would leave 16 and lose the accompanying and frequent wind terms.
TEST_F(Normwechsel, EverySwitchKeepsOfficesAndWindAndGivesTwentyOneCombinations) {
    const struct {
        Code von, nach;
    } faelle[] = {{kDin, kEc}, {kEc, kDin}, {kDin, kSia}, {kSia, kDin}, {kEc, kSia}, {kSia, kEc}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von.norm) + " -> " + std::to_string(f.nach.norm));
        const fs::path pos =
            Schreibe("wechsel.qxx", Position(f.von.norm, Gespeichert(f.von.lknorm), f.von.buero, f.von.wind));
        ASSERT_EQ(Input(pos, "tab 1\npress " + std::to_string(f.nach.knopf) + "\nok\n"), 0)
            << Lies(ordner_.path() / "input.txt");
        int norm = -1, lknorm = -1, k2 = -1, k3 = -1;
        Einwirkungen(pos, norm, lknorm, k2, k3);
        EXPECT_EQ(norm, f.nach.norm);
        EXPECT_EQ(lknorm, f.nach.lknorm);
        EXPECT_EQ(k2, f.nach.buero);
        EXPECT_EQ(k3, f.nach.wind);

        const kelftest::KelfLauf lauf = Kelf("combinations", pos);
        ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
        EXPECT_NE(lauf.ausgabe.find("  Lastkombinationen: 21\n"), std::string::npos) << lauf.ausgabe;
        EXPECT_EQ(Anzahl(lauf.ausgabe, "*(3)"), 11) << lauf.ausgabe;
    }
}

// SIA 260 knows earth pressure; EN 1990 has no such category. The chapter's switch is refused with
// the action named; the refusal fails the script line, so nothing is saved and the file stays as it was.
TEST_F(Normwechsel, AnActionWithoutCounterpartStopsTheSwitch) {
    const fs::path pos =
        Schreibe("erddruck.qxx", Position(kSia.norm, Gespeichert(kSia.lknorm), kSia.buero, 9));
    // The order the dialog saves the elements in settles with its second save.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Input(pos, "ok\n"), 0);
    const std::string vorher = Lies(pos);

    ASSERT_EQ(Input(pos, "tab 1\npress " + std::to_string(kEc.knopf) + "\nok\n"), 1);
    const std::string meldung = Lies(ordner_.path() / "input.txt");
    EXPECT_NE(meldung.find("Einwirkung 3 (Erddruck): keine Entsprechung in EN 1990"), std::string::npos)
        << meldung;
    EXPECT_EQ(Lies(pos), vorher);
}

// A file whose settings were written under SIA 260 while its slab says EN 1992-1-1 (edited by
// hand, or by an older program): reading cannot carry the earth pressure over, so neither new
// combinations nor a calculation come of it, each naming the action, and the file stays.
TEST_F(Normwechsel, ReadingRefusesWhatItCannotCarryOver) {
    const fs::path pos = Schreibe("gelesen.qxx", Position(kEc.norm, Gespeichert(kSia.lknorm), kSia.buero, 9));
    const std::string vorher = Lies(pos);
    for (const char* befehl : {"combinations", "calc"}) {
        SCOPED_TRACE(befehl);
        const kelftest::KelfLauf lauf = Kelf(befehl, pos);
        ASSERT_TRUE(WIFEXITED(lauf.rc));
        EXPECT_EQ(WEXITSTATUS(lauf.rc), 1) << lauf.ausgabe;
        EXPECT_NE(lauf.ausgabe.find("Einwirkung 3 (Erddruck): keine Entsprechung in EN 1990"),
                  std::string::npos)
            << lauf.ausgabe;
        EXPECT_EQ(Lies(pos), vorher);
    }
}

// Written as docs/position-format.md shows (no "version", no "lknorm"): the categories are those of
// the slab's code and stay what they are, wind wind and snow snow.
TEST_F(Normwechsel, DocumentedSettingsKeepEveryCategory) {
    const struct {
        Code code;
        int schnee, wind;
    } faelle[] = {{kEc, 8, 11}, {kEc, 10, 11}, {kDin, 6, 7}, {kDin, 8, 7}, {kSia, 6, 7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code.norm) + ": " + std::to_string(f.schnee));
        const fs::path pos = Schreibe("dokumentiert.qxx", Position(f.code.norm, "", f.schnee, f.wind));
        const kelftest::KelfLauf lauf = Kelf("combinations", pos);
        ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
        int norm = -1, lknorm = -1, k2 = -1, k3 = -1;
        Einwirkungen(pos, norm, lknorm, k2, k3);
        EXPECT_EQ(lknorm, f.code.lknorm);
        EXPECT_EQ(k2, f.schnee);
        EXPECT_EQ(k3, f.wind);
    }
}

// The ultimate combinations of a position (type 1), sorted.
std::vector<std::string> Tragsicherheit(const fs::path& pos) {
    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    std::vector<std::string> v;
    if (!kelftest::LiesPosition(d, pos)) return v;
    for (const CKelfKollektiv& k : d.Kollektive)
        if (k.Typ == 1) v.push_back(k.Formel);
    std::sort(v.begin(), v.end());
    return v;
}

// The example (EN 1992-1-1; G load case 1, Q category A load case 2) whose code was changed to SIA 262
// outside the dialog keeps the combinations EN 1990 formed (favourable G 1.00). They are not designed
// with: "kelf calc" refuses them, names the command that forms them and leaves the file byte for byte.
// SIA 260 by hand (table 1): γG 1.35 unfavourable, 0.80 favourable, γQ 1.50, so the ultimate
// combinations are 1.35·G, 0.80·G, 1.35·G + 1.50·Q and 0.80·G + 1.50·Q.
TEST_F(Normwechsel, CombinationsOfTheOldCodeAreRefusedUntilFormedAnew) {
    const fs::path pos = Kopie("sia.qxx");
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Norm = 2;
        fs::remove(pos);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::vector<std::string> en{"1,00*(1)", "1,00*(1)+1,50*(2)", "1,35*(1)", "1,35*(1)+1,50*(2)"};
    ASSERT_EQ(Tragsicherheit(pos), en);
    const std::string vorher = Lies(pos);

    const kelftest::KelfLauf calc = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 1) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("kelf combinations"), std::string::npos) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("nach EN 1990 gebildet"), std::string::npos) << calc.ausgabe;
    EXPECT_EQ(Lies(pos), vorher);
    // The design basis names the rule they were formed by, and the one the slab's code asks.
    const fs::path rtf = fs::path(pos).replace_extension(".rtf");
    Kelf("report", pos);
    EXPECT_NE(Lies(rtf).find("Kombinationen nach EN 1990 (die Norm der Platte verlangt SIA 260:2003; die "
                             "Lastkombinationen sind neu zu bilden)"),
              std::string::npos);

    const kelftest::KelfLauf kombi = Kelf("combinations", pos);
    ASSERT_EQ(kelftest::ExitCode(kombi), 0) << kombi.ausgabe;
    const std::vector<std::string> sia{"0,80*(1)", "0,80*(1)+1,50*(2)", "1,35*(1)", "1,35*(1)+1,50*(2)"};
    EXPECT_EQ(Tragsicherheit(pos), sia);
    const kelftest::KelfLauf neu = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(neu), 0) << neu.ausgabe;
    Kelf("report", pos);
    EXPECT_NE(Lies(rtf).find("Kombinationen nach SIA 260:2003."), std::string::npos);
}

// Switched to SIA 262 in the dialog and saved at once, no other chapter visited: what is written is
// what leaving the chapter would have made of it, combinations formed by SIA 260 that "kelf calc"
// calculates, and the box said so once.
TEST_F(Normwechsel, SavedRightAfterTheSwitchTheCombinationsFollowTheCode) {
    const fs::path pos = Kopie("sia.qxx");
    ASSERT_EQ(Input(pos, "tab 1\npress 14239\nok\n"), 0) << Lies(ordner_.path() / "input.txt");
    const std::string meldung = Lies(ordner_.path() / "input.txt");
    const std::string gebildet = "die Lastkombinationen wurden nach SIA 260:2003 neu gebildet";
    const std::size_t p = meldung.find(gebildet);
    EXPECT_NE(p, std::string::npos) << meldung;
    EXPECT_EQ(meldung.find(gebildet, p + 1), std::string::npos) << meldung;
    const std::vector<std::string> sia{"0,80*(1)", "0,80*(1)+1,50*(2)", "1,35*(1)", "1,35*(1)+1,50*(2)"};
    EXPECT_EQ(Tragsicherheit(pos), sia);
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
}

// On screen the switch takes effect when the chapter is left: the combinations are formed by
// SIA 260 and the screen says so; one the engineer wrote himself stays, behind them, and is named.
TEST_F(Normwechsel, LeavingTheChapterFormsThemAnewAndKeepsTheEngineersOwn) {
    const fs::path pos = Kopie("sia-dialog.qxx");
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Kollektive.push_back({"1,10*(1)+1,20*(2)", "Ed", 1});
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    ASSERT_EQ(kelftest::KelfInput(bin_, pos, "tab 1\npress 14239\ntab 5\nok\n", ordner_.path(), {}, true), 0);
    const std::string meldung = Lies(ordner_.path() / "input.txt");
    EXPECT_NE(meldung.find("die Lastkombinationen wurden nach SIA 260:2003 neu gebildet"), std::string::npos)
        << meldung;
    EXPECT_NE(meldung.find("1,10*(1)+1,20*(2)"), std::string::npos) << meldung;

    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_GE(d.Kollektive.size(), 2u);
    EXPECT_EQ(d.Kollektive.back().Formel, "1,10*(1)+1,20*(2)");
    const std::vector<std::string> sia{"0,80*(1)", "0,80*(1)+1,50*(2)", "1,10*(1)+1,20*(2)", "1,35*(1)",
                                       "1,35*(1)+1,50*(2)"};
    EXPECT_EQ(Tragsicherheit(pos), sia);
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
}

}  // namespace
