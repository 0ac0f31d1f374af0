// What the engineer types reaches the position as typed, or is refused with the text and the reason:
// variables and formulas that give no number, the last field typed before leaving the punching chapter,
// punching sizes out of their range, region rows refused by the system chapter, and a point support on
// no node of the mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// The number stored in attribute `attribut` of the first element `name` of the document (depth first); NAN
// when there is none. `schluessel`/`wert`: only an element whose attribute has that text.
double Gespeichert(const fs::path& pos, const std::string& name, const std::string& attribut,
                   const std::string& schluessel = "", const std::string& wert = "") {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    if (doc == 0) return NAN;
    double zahl = NAN;
    std::vector<QXDOM_HANDLE> offen{QXDOM_GetRootElement(doc)};
    while (!offen.empty() && std::isnan(zahl)) {
        const QXDOM_HANDLE e = offen.back();
        offen.pop_back();
        if (e == 0) continue;
        if (QXDOM_GetElementName(e) == name && (schluessel.empty() || QXDOM_GetString(e, schluessel) == wert))
            zahl = QXDOM_GetDouble(e, attribut);
        for (QXDOM_HANDLE c = QXDOM_FindFirstChild(e, ""); c != 0; c = QXDOM_FindNextChild(c, ""))
            offen.push_back(c);
    }
    QXDOM_CloseDoc(doc);
    return zahl;
}

class EingabeWerte : public kelftest::KelfProgramm {
protected:
    // The script refused: exit 1, every text of `erwartet` in standard error, the position byte for byte.
    void Abgelehnt(const std::string& skript, const std::vector<std::string>& erwartet) {
        const fs::path pos = Beispiel("deckenplatte.qxx", "abgelehnt.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, skript);
        EXPECT_EQ(l.rc, 1) << l.err;
        for (const std::string& e : erwartet)
            EXPECT_NE(l.err.find(e), std::string::npos) << e << "\n" << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
    }
};

// Rows of the variables grid: a new row of kind "Variable" named `name` with the formula `formel`.
std::string Variable(int zeile, const std::string& name, const std::string& formel) {
    const std::string z = "cell 11050 " + std::to_string(zeile);
    return z + " 0 Variable\n" + z + " 1 " + name + "\n" + z + " 2 " + name + "\n" + z + " 3 " + formel +
           "\n";
}

// A formula that gives no number is refused where it is typed, with the text and the reason, and nothing is
// saved: a word, a minus sign pasted from a PDF (U+2212), fullwidth digits, a name typed in the wrong case,
// and a variable that would refer to itself through another one. The same texts in a point's coordinate.
TEST_F(EingabeWerte, EineFormelOhneZahlWirdBeimEintippenAbgelehnt) {
    const struct {
        const char* was;
        std::string skript;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"Wort",
         "tab 0\n" + Variable(1, "q", "abc") + "ok\n",
         {"\"abc\" lässt sich nicht auswerten ('abc' nicht definiert)"}},
        {"U+2212", "tab 0\n" + Variable(1, "q", "\u22125") + "ok\n", {"\u22125", "Unerlaubtes Zeichen"}},
        {"vollbreit",
         "tab 0\n" + Variable(1, "q", "\uff12\uff15") + "ok\n",
         {"\uff12\uff15", "Unerlaubtes Zeichen"}},
        {"Großschreibung",
         "tab 0\n" + Variable(1, "ly", "4") + Variable(2, "ys", "lY/4") + "ok\n",
         {"lY/4", "'lY' nicht definiert"}},
        // a = 1, b = a + 1, then a = b + 1: b stands below a.
        {"Zirkelbezug",
         "tab 0\n" + Variable(1, "a", "1") + Variable(2, "b", "a+1") + "cell 11050 1 3 b+1\nok\n",
         {"b+1", "'b' nicht definiert", "b wird erst in Zeile 2 definiert"}},
        {"Punkt x Wort", "tab 2\npress 14249\ncell 14032 1 1 abc\nok\n", {"abc", "nicht definiert"}},
        {"Punkt x U+2212",
         "tab 2\npress 14249\ncell 14032 1 1 \u22125\nok\n",
         {"\u22125", "Unerlaubtes Zeichen"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Abgelehnt(f.skript, f.erwartet);
    }
}

// The sound forms go in with their value: a variable of a row above, in any case the engineer gave it.
// ys = ly/4 with ly = 4.5 m is 1.125 m; q = 2*2,5 is 5.
TEST_F(EingabeWerte, EineFormelAufVariablenDarueberWirdGerechnet) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "richtig.qxx");
    const kelftest::Lauf l = Skript(pos, "tab 0\n" + Variable(1, "ly", "4,5") + Variable(2, "ys", "ly/4") +
                                             Variable(3, "q", "2*2,5") + "ok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "entry", "val", "varName", "ys"), 4.5 / 4.0);
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "entry", "val", "varName", "q"), 5.0);
}

// A stored position whose variable gives no number (written by hand, or by an older program that saved
// it as 0) is refused by every command that reads it, naming the variable; kelf input saves nothing.
TEST_F(EingabeWerte, EinePositionMitFalscherVariableWirdVonJedemBefehlAbgelehnt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "gespeichert.qxx");
    // Made by the dialog with a sound formula, then the formula replaced as a hand edit would.
    ASSERT_EQ(Skript(pos, "tab 0\n" + Variable(1, "ly", "4") + Variable(2, "ys", "ly/4") + "ok\n").rc, 0);
    std::string text = kelftest::LiesText(pos);
    const std::size_t stelle = text.find("exp=\"ly/4\"");
    ASSERT_NE(stelle, std::string::npos) << "die Formel steht nicht in der Position";
    text.replace(stelle, 10, "exp=\"lY/4\"");
    std::ofstream(pos, std::ios::binary) << text;

    const std::vector<std::vector<std::string>> befehle = {
        {"describe", pos.string()},
        {"calc", pos.string()},
        {"combinations", pos.string()},
        {"draw", pos.string(), "--view", "system", "--out", Pfad("s.png").string()},
        {"report", pos.string(), "--out", Pfad("b.rtf").string()},
        {"punch", pos.string()},
        {"wemo", pos.string()},
    };
    for (const std::vector<std::string>& b : befehle) {
        SCOPED_TRACE(b[0]);
        const kelftest::Lauf l = Kelf(b);
        EXPECT_NE(l.rc, 0) << l.aus << l.err;
        EXPECT_NE(
            (l.aus + l.err).find("Variable ys: \"lY/4\" lässt sich nicht auswerten ('lY' nicht definiert)"),
            std::string::npos)
            << l.aus << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == text) << "die Position wurde geändert";
    }
    EXPECT_FALSE(fs::exists(Pfad("b.rtf")));
    const kelftest::Lauf l = Skript(pos, "tab 5\nok\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == text) << "kelf input hat gespeichert";
}

// Under SIA 262 the punching chapter asks for the spans (a new point has 6 / 6 m). The span typed last
// counts whether the chapter is left by OK or by another tab; `kelf punch` then checks the point on 4 / 8 m
// exactly as on the same spans written into the file by hand, and not as on 6 / 6 m.
TEST_F(EingabeWerte, DieZuletztGetippteStuetzweiteZaehlt) {
    const fs::path vorgabe = Beispiel("deckenplatte.qxx", "sia.qxx");
    ASSERT_EQ(Skript(vorgabe, "tab 1\npress 14239\nok\n").rc, 0);
    ASSERT_EQ(Kelf({"combinations", vorgabe.string()}).rc, 0);
    ASSERT_EQ(Kelf({"calc", vorgabe.string()}).rc, 0);
    const kelftest::Lauf sechs = Kelf({"punch", vorgabe.string()});
    // The reference: the spans written into the punching record by hand.
    std::string text = kelftest::LiesText(vorgabe);
    const std::size_t stelle = text.find(" Lx=\"6\" Ly=\"6\"");
    ASSERT_NE(stelle, std::string::npos);
    const fs::path vonHand = Pfad("von-hand.qxx");
    std::ofstream(vonHand, std::ios::binary) << text.replace(stelle, 14, " Lx=\"4\" Ly=\"8\"");
    const kelftest::Lauf referenz = Kelf({"punch", vonHand.string()});
    ASSERT_NE(referenz.aus.find("VR,ct"), std::string::npos) << referenz.aus << referenz.err;
    ASSERT_NE(referenz.aus, sechs.aus) << "die Stützweiten ändern den Nachweis nicht";

    for (const std::string ende : {"ok\n", "tab 7\nok\n", "tab 6\ntab 8\nok\n"}) {
        SCOPED_TRACE(ende);
        const fs::path pos = Pfad("spann.qxx");
        fs::copy_file(vorgabe, pos, fs::copy_options::overwrite_existing);
        const kelftest::Lauf l = Skript(pos, "tab 8\nset 26035 4\nset 26036 8\n" + ende);
        ASSERT_EQ(l.rc, 0) << l.err;
        EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Lx"), 4.0);
        EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Ly"), 8.0);
        const kelftest::Lauf p = Kelf({"punch", pos.string()});
        EXPECT_EQ(p.rc, referenz.rc);
        EXPECT_EQ(p.aus, referenz.aus);
    }
}

// The sizes of a punching point are refused when typed outside their range, the range named: a column of 0,
// −24 or 100 000 cm, a cover of 150 cm, a span of 0 m. A sound size goes in.
TEST_F(EingabeWerte, DurchstanzmasseAusserhalbIhresBereichsWerdenAbgelehnt) {
    const struct {
        std::string zeile;
        std::string erwartet;
    } faelle[] = {
        {"cell 26001 2 1 0", "Stützenbreite: 0 cm liegt nicht im Bereich über 0 bis 1000 cm"},
        {"cell 26001 2 1 -24", "Stützenbreite: -24 cm liegt nicht im Bereich über 0 bis 1000 cm"},
        {"cell 26001 3 1 1e5", "Stützendicke: 100000 cm liegt nicht im Bereich über 0 bis 1000 cm"},
        {"cell 26001 4 1 150", "Betondeckung cx: 150 cm liegt nicht im Bereich 0 bis 100 cm"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Abgelehnt("tab 8\n" + f.zeile + "\nok\n", {f.erwartet});
    }
    // The span is taken when its field loses the focus: at the next field, or at OK.
    const fs::path sia = Beispiel("deckenplatte.qxx", "sia-null.qxx");
    ASSERT_EQ(Skript(sia, "tab 1\npress 14239\nok\n").rc, 0);
    const std::string vorher = kelftest::LiesText(sia);
    for (const std::string skript : {"tab 8\nset 26036 0\nset 26035 4\nok\n", "tab 8\nset 26036 0\nok\n"}) {
        SCOPED_TRACE(skript);
        const kelftest::Lauf null = Skript(sia, skript);
        EXPECT_EQ(null.rc, 1) << null.err;
        EXPECT_NE(null.err.find("ly: 0 m liegt nicht im Bereich über 0 bis 100 m"), std::string::npos)
            << null.err;
        EXPECT_TRUE(kelftest::LiesText(sia) == vorher);
    }

    const fs::path pos = Beispiel("deckenplatte.qxx", "stuetze.qxx");
    const kelftest::Lauf l = Skript(pos, "tab 8\ncell 26001 2 1 40\ncell 26001 3 1 30\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Dst"), 40.0);
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Bst"), 30.0);
}

// The strengthened column head of the example's interior column: a head of no or negative height, a
// negative or a 20 m extent, and a text that is no number are refused with the range named; an extent
// of 0 (the head widened on one side only) and sound sizes go in. The height is typed before the head is
// ticked: a tick without one is refused.
TEST_F(EingabeWerte, StuetzenkopfmasseAusserhalbIhresBereichsWerdenAbgelehnt) {
    const std::string kopf = "tab 8\n";
    const struct {
        std::string zeile;
        std::string erwartet;
    } faelle[] = {
        {"cell 26003 3 1 0", "Höhe: 0 cm liegt nicht im Bereich über 0 bis 1000 cm"},
        {"cell 26003 3 1 -12", "Höhe: -12 cm liegt nicht im Bereich über 0 bis 1000 cm"},
        {"cell 26003 4 1 -5", "zusatz Breite: -5 cm liegt nicht im Bereich 0 bis 1000 cm"},
        {"cell 26003 5 1 2000", "zusatz Dicke: 2000 cm liegt nicht im Bereich 0 bis 1000 cm"},
        {"cell 26003 4 1 abc", "Die Eingabe ist keine Zahl"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Abgelehnt(kopf + f.zeile + "\nok\n", {f.erwartet});
    }

    const fs::path pos = Beispiel("deckenplatte.qxx", "kopf.qxx");
    const kelftest::Lauf l =
        Skript(pos, kopf + "cell 26003 3 1 12\ncell 26003 1 1 1\ncell 26003 4 1 30\ncell 26003 5 1 0\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(Gespeichert(pos, "PurnDaten", "StuV"), 1.0);
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Hs"), 12.0);
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Lsx"), 30.0);
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "PurnDaten", "Lsy"), 0.0);
}

// A region row of the system chapter is refused after its cell edit has ended, and on screen the chapter's
// timer says so a moment later. A script says it at the line that typed the row: unanswered, that line
// fails and nothing is saved (before, the open region 2 was saved without a word); answered, the script
// goes on, and the point typed after it is not ignored as an edit while a message waits (it was lost).
TEST_F(EingabeWerte, EineAbgelehnteBereichszeileWirdImSkriptGemeldet) {
    const std::string tabelle = "tab 2\npress 14249\n";
    const struct {
        std::string liste;
        std::string erwartet;
    } faelle[] = {
        {"1,2,5", "Die Linien der Region 2 bilden keinen geschlossen Polygonzug."},
        {"1,2", "Region muss sich aus mindestens 3 Linien zusammensetzen"},
        {"1,2,9", "Linie mit der Nummer 9 nicht vorhanden. Bitte Liste ändern."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste);
        Abgelehnt(tabelle + "cell 14034 2 0 2\ncell 14034 2 1 " + f.liste + "\nok\n", {f.erwartet});
    }

    const fs::path pos = Beispiel("deckenplatte.qxx", "weiter.qxx");
    const kelftest::Lauf l = Skript(pos, tabelle +
                                             "answer ok\ncell 14034 2 0 2\ncell 14034 2 1 1,2,9\n"
                                             "cell 14032 8 0 8\ncell 14032 8 1 2\ncell 14032 8 2 3\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("Linie mit der Nummer 9 nicht vorhanden"), std::string::npos) << l.err;
    EXPECT_DOUBLE_EQ(Gespeichert(pos, "Punkt", "YKoord", "PunktNummer", "8"), 3.0);
    EXPECT_TRUE(std::isnan(Gespeichert(pos, "Region", "RegionDicke", "RegionsNummer", "2")));
}

// The example without the wall on line 1, its column point moved onto that free edge at (3, 0): the point is
// no corner of the plate, and the mesher splits the edge there, so the column stands on a node and is
// calculated, as 0.3 m inside the plate.
TEST_F(EingabeWerte, EinPunktlagerAufDemRandWirdAufSeinemKnotenBerechnet) {
    std::string text = kelftest::LiesText(quelle_ / "examples" / "deckenplatte.qxx");
    const auto ersetze = [&text](const std::string& alt, const std::string& neu) {
        const std::size_t stelle = text.find(alt);
        ASSERT_NE(stelle, std::string::npos) << alt;
        text.replace(stelle, alt.size(), neu);
    };
    ersetze("AuflagerTyp=\"2\" AuflagerExport=\"1\" vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"1,2,3,4\"",
            "AuflagerTyp=\"2\" AuflagerExport=\"1\" vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"2,3,4\"");
    for (const std::string y : {"0", "0.3"}) {
        SCOPED_TRACE("y = " + y);
        std::string fall = text;
        const std::string alt = "PunktNummer=\"7\" PunktUID=\"63\" XKoord=\"3\" YKoord=\"1\"";
        fall.replace(fall.find(alt), alt.size(),
                     "PunktNummer=\"7\" PunktUID=\"63\" XKoord=\"3\" YKoord=\"" + y + "\"");
        const fs::path pos = Pfad("rand.qxx");
        std::ofstream(pos, std::ios::binary) << fall;
        const kelftest::Lauf l = Kelf({"calc", pos.string()});
        EXPECT_EQ(l.rc, 0) << l.aus << l.err;
        EXPECT_NE(l.aus.find("berechnet (0)"), std::string::npos) << l.aus;
        EXPECT_EQ((l.aus + l.err).find("liegt auf keinem FE-Knoten"), std::string::npos) << l.aus << l.err;
    }
}

}  // namespace
