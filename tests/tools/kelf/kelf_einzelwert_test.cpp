// A value is read whole or refused, never as part of itself. In a position written by hand (without the
// kinds attribute, as docs/position-format.md shows it) a decimal comma made a list of "3,5", and the list
// kept its last term: a load of 3.5 kN/m² was calculated as 5, and `kelf calc` saved exp="3;5" with exit 0.
// Typed into a cell, "3;5" was such a list too. Both are refused now, the record and the field named, by
// every command, and the file stays byte for byte; typed, a decimal comma is still read as the decimal it
// means. The same holds for the other faults of a hand-written position found with them: a material
// without its Poisson's ratio, a list naming "x", a point number 0, a text in Latin-1, a position of a
// newer version whose unknown parts a save would drop.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

class Einzelwert : public kelftest::KelfProgramm {
protected:
    // The two-span slab of the format page, as an engineer writes it by hand.
    std::string Zweifeld() const {
        const std::string seite = kelftest::LiesText(quelle_ / "docs" / "position-format.md");
        const std::string anfang = "```kelf-position combinations calc zweifeld.qxx\n";
        const std::size_t a = seite.find(anfang);
        EXPECT_NE(a, std::string::npos);
        if (a == std::string::npos) return {};
        return seite.substr(a + anfang.size(), seite.find("```", a + anfang.size()) - a - anfang.size());
    }
    fs::path Schreibe(const std::string& name, const std::string& text) {
        const fs::path pos = Pfad(name);
        std::ofstream(pos, std::ios::binary) << text;
        return pos;
    }
};

// One hand-written fault and what every command says of it.
struct Fall {
    const char* was;
    std::string alt, neu;  // the change to the slab of the format page
    std::string erwartet;  // the record and the field, as every command names them
};

// Each fault through calc, input, wemo, describe, draw and report: refused with the record and the field
// named, the file byte for byte, no picture and no report. Before, each of them but the list went through
// with exit 0: 3.5 kN/m² as 5, a self-weight of 25.5 kN/m³ as 5, x = 2.5 m as 5, a beam 30.5 cm wide as
// 5 cm, Poisson's ratio 0 for none; and the report was written of every one (exit 3), a support on a list
// with "x" drawn on "Linie 0".
TEST_F(Einzelwert, EinHandgeschriebenerWertWirdGanzGelesenOderAbgelehnt) {
    const std::string balken =
        "    <Balken>\n      <BalkenDaten Nummer=\"1\" Liste=\"7\" Breite=\"30,5\" Hoehe=\"50\" Co=\"3\" "
        "Cu=\"3\"/>\n"
        "    </Balken>\n    <Belastung>";
    const Fall faelle[] = {
        {"Flächenlast mit Dezimalkomma", "Pza=\"3\" Liste=\"1\"", "Pza=\"3,5\" Liste=\"1\"",
         "Last 2 Pza (Flächenlast): \"3,5\": Dezimalkomma: in der Positionsdatei wird eine Zahl mit Punkt "
         "geschrieben (\"3.5\")"},
        {"Eigengewicht mit Dezimalkomma", "Pza=\"25\"", "Pza=\"25,5\"",
         "Last 1 Pza (Eigengewicht): \"25,5\": Dezimalkomma"},
        {"Koordinate mit Dezimalkomma", "PunktNummer=\"2\" XKoord=\"6\"", "PunktNummer=\"2\" XKoord=\"6,0\"",
         "Punkt 2 XKoord (Koordinate): \"6,0\": Dezimalkomma"},
        {"Balkenbreite mit Dezimalkomma", "    <Belastung>", balken,
         "Balken 1 Breite (Balkenbreite): \"30,5\": Dezimalkomma"},
        {"Ausdruck mit Dezimalkomma", "Pza=\"3\" Liste=\"1\"/>",
         "Pza=\"0\" Liste=\"1\"><Pza exp=\"2,5*1\"/></LastDaten>",
         "Last 2 Pza (Flächenlast): \"2,5*1\": mehrere Werte durch \",\" getrennt"},
        {"Liste mit Semikolon", "Pza=\"3\" Liste=\"1\"", "Pza=\"3;5\" Liste=\"1\"",
         "Last 2 Pza (Flächenlast): \"3;5\": mehrere Werte durch \";\" getrennt"},
        {"Material ohne nue", "<Material nue=\"0.2\"/>", "<Material/>",
         "Platte 1 Material nue (Querdehnzahl): fehlt"},
        {"Liste mit Wort", "Liste=\"1,2,3,4,5,6,7\"", "Liste=\"1,2,x,4,5,6,7\"",
         "Auflager 1 Liste: \"1,2,x,4,5,6,7\": \"x\" ist keine Nummer"},
        {"Punktnummer 0", "<Punkt PunktNummer=\"1\"", "<Punkt PunktNummer=\"0\"",
         "Punkt 0 PunktNummer (Nummer): 0 liegt nicht zwischen 1 und"},
        {"Latin-1 ohne Angabe", "Lasttext=\"Nutzlast Feld 1\"", "Lasttext=\"B\xfcro Feld 1\"",
         "LastDaten Lasttext: \"B?ro Feld 1\" ist kein UTF-8-Text"},
    };
    const std::string zweifeld = Zweifeld();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Schreibe("p.qxx", Ersetzt(zweifeld, f.alt, f.neu));
        const std::string vorher = kelftest::LiesText(pos);
        const struct {
            std::vector<std::string> befehl;
            int rc;
        } befehle[] = {
            {{"calc", pos.string()}, -1},
            {{"input", pos.string(), "--script", Schreibe("ok.txt", "ok\n").string()}, 1},
            {{"wemo", pos.string()}, 1},
            {{"describe", pos.string()}, 3},
            {{"draw", pos.string(), "--view", "system", "--out", Pfad("p.png").string()}, 1},
            {{"report", pos.string(), "--out", Pfad("p.rtf").string()}, 1},
        };
        for (const auto& b : befehle) {
            SCOPED_TRACE(b.befehl.front());
            const kelftest::Lauf l = Kelf(b.befehl);
            if (b.rc < 0)
                EXPECT_NE(l.rc, 0) << l.err;
            else
                EXPECT_EQ(l.rc, b.rc) << l.aus << l.err;
            EXPECT_NE((l.aus + l.err).find(f.erwartet), std::string::npos) << l.aus << l.err;
            EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
        }
        EXPECT_FALSE(fs::exists(Pfad("p.png")));
        EXPECT_FALSE(fs::exists(Pfad("p.rtf")));
    }
    // The sound forms of the same fields are taken: a decimal point, an expression whose arguments a comma
    // separates in the document form.
    const fs::path gut =
        Schreibe("gut.qxx", Ersetzt(Ersetzt(zweifeld, "Pza=\"3\" Liste=\"1\"", "Pza=\"3.5\" Liste=\"1\""),
                                    "Pza=\"3\" Liste=\"2\"/>",
                                    "Pza=\"0\" Liste=\"2\"><Pza exp=\"max(2.5,3.5)\"/></LastDaten>"));
    ASSERT_EQ(Kelf({"combinations", gut.string()}).rc, 0);
    const kelftest::Lauf c = Kelf({"calc", gut.string()});
    ASSERT_EQ(c.rc, 0) << c.err;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(gut.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE belastung =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung");
    std::vector<double> werte;
    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(belastung, "LastDaten"); e != 0;
         e = QXDOM_FindNextChild(e, "LastDaten"))
        werte.push_back(QXDOM_GetDouble(e, "Pza"));
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(werte, (std::vector<double>{25.0, 3.5, 3.5}));
}

// A list separator typed where one value belongs: "3;5" (on a German keyboard Shift+",") was a list whose
// last term went in, a load of 5 kN/m², a bedding modulus of 5 kN/m³, x = 5 m, a column 4 cm wide. Each is
// refused where it is typed (exit 1, the text and the reason named, the position byte for byte); a decimal
// comma is read as the decimal it means.
TEST_F(Einzelwert, EinGetippterListentrennerWirdAbgelehnt) {
    const struct {
        const char* was;
        std::string vor, text, nach;
    } felder[] = {
        {"Lastwert", "tab 5\ncell 14070 1 4 ", "3;5", "\nok\n"},
        {"Bettungsmodul", "tab 4\ncell 14296 1 1 Baugrund\ncell 14296 1 4 ", "20000;5",
         "\ncell 14296 1 5 1\nok\n"},
        {"x eines Punkts", "tab 2\npress 14249\ncell 14032 1 1 ", "2;5", "\nok\n"},
        {"Stützenbreite", "tab 8\ncell 26001 2 1 ", "40;4", "\nok\n"},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Beispiel("deckenplatte.qxx", "getippt.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, f.vor + f.text + f.nach);
        EXPECT_EQ(l.rc, 1) << l.err;
        EXPECT_NE(l.err.find(f.text + " lässt sich nicht auswerten: mehrere Werte durch \";\" getrennt"),
                  std::string::npos)
            << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
    }
    // The decimal comma typed: 2.5 kN/m², in a function's arguments too (max(2,5; 3) = 3).
    const fs::path pos = Beispiel("deckenplatte.qxx", "komma.qxx");
    const kelftest::Lauf l = Skript(pos, "tab 5\ncell 14070 1 4 2,5\ncell 14070 2 4 max(2,5; 3)\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE belastung =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung");
    const QXDOM_HANDLE erste = QXDOM_FindFirstChild(belastung, "LastDaten");
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(erste, "Pza"), 2.5);
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(QXDOM_FindNextChild(erste, "LastDaten"), "Pza"), 3.0);
    QXDOM_CloseDoc(doc);
    // And what was saved reads back as the same values: the argument separator stored as the document
    // form has it.
    EXPECT_EQ(Kelf({"calc", pos.string()}).rc, 0);
}

// A position of a newer version may hold parts this program does not know. Calculated, they were left out;
// saved, they were dropped (and `kelf input` stamped the file 13.64). Every command refuses it now, saying
// why, and the file stays byte for byte.
TEST_F(Einzelwert, EinePositionNeuererVersionWirdNichtUeberschrieben) {
    std::string text = Ersetzt(Zweifeld(), "version=\"13.64\">", "version=\"99.0\" neuesMerkmal=\"1\">");
    text = Ersetzt(text, "  <info/>", "  <info/>\n  <NeuesElement wert=\"7\"/>");
    const fs::path pos = Schreibe("neu.qxx", text);
    const std::string erwartet = "root version: 99.00 ist neuer als die Version 13.64";
    for (const std::vector<std::string>& befehl :
         {std::vector<std::string>{"calc", pos.string()},
          std::vector<std::string>{"input", pos.string(), "--script", Schreibe("ok.txt", "ok\n").string()},
          std::vector<std::string>{"wemo", pos.string()}, std::vector<std::string>{"describe", pos.string()},
          std::vector<std::string>{"report", pos.string(), "--out", Pfad("neu.rtf").string()}}) {
        SCOPED_TRACE(befehl.front());
        const kelftest::Lauf l = Kelf(befehl);
        EXPECT_NE(l.rc, 0) << l.err;
        EXPECT_NE((l.aus + l.err).find(erwartet), std::string::npos) << l.aus << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == text) << "die Position wurde geändert";
    }
}

}  // namespace
