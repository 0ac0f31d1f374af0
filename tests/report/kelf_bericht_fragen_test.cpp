// What the checking engineer asks of the report, answered on the page, through `kelf`: the crack
// check marks a width over its limit and says which limit decides, the robustness chapter compares
// its steel with the steel laid, a slab up to 200 mm gets the note on EN 1992-1-1 7.3.3(1),
// `kelf punch` names the governing combination, the beams' own weight is listed with the loads, and
// a spring support under a beam is refused by name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

class KelfBerichtFragen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        quelle_ = quelle;
    }
    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }
    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }
    std::string Log(const std::string& log) const { return bericht_test::LiesDatei(Pfad(log)); }
    std::string Text(const std::string& rtf) const {
        return bericht_test::RtfText(bericht_test::LiesDatei(Pfad(rtf)));
    }
    // The bundled example as `name`, its text changed by `aendern`.
    std::string Beispiel(const std::string& name, const std::function<void(std::string&)>& aendern = {}) {
        std::string text =
            bericht_test::LiesDatei((fs::path(quelle_) / "examples" / "deckenplatte.qxx").string());
        if (aendern) aendern(text);
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }
    std::string Schreibe(const std::string& name, const std::string& text) {
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-fragen"};
};

void Ersetze(std::string& text, const std::string& alt, const std::string& neu) {
    const std::size_t a = text.find(alt);
    ASSERT_NE(a, std::string::npos) << alt;
    text.replace(a, alt.size(), neu);
}

// The line of the text that starts with `anfang`; empty when there is none.
std::string Zeile(const std::string& text, const std::string& anfang) {
    for (std::size_t a = 0; a < text.size();) {
        const std::size_t e = text.find('\n', a);
        const std::string z = text.substr(a, e == std::string::npos ? std::string::npos : e - a);
        // A table row ends with its last separator.
        if (z.rfind(anfang, 0) == 0)
            return z.size() >= 3 && z.ends_with(" | ") ? z.substr(0, z.size() - 3) : z;
        if (e == std::string::npos) break;
        a = e + 1;
    }
    return {};
}

// The example as shipped (20 cm, C30/37, B500B, bottom ø10/150 and top ø12/150 over the whole slab,
// crack check for LK 5 with wk = 0.3 mm): everything holds, and each chapter says so.
//   Robustness after EN 1992-1-1 9.2.1.1, each layer with its own d = 20 − its axis distance,
//   fctm = 2.9 N/mm², fyk = 500: as,min = max(0.26 · 2.9/500, 0.0013) · 100 · d = 0.1508 · d:
//     bottom u d 17.0: 2.56, bottom v 16.0: 2.41 ≤ ø10/150 = π · 10²/4 · 10/150 = 5.24 cm²/m;
//     top u d 16.9: 2.55, top v 15.7: 2.37 ≤ ø12/150 = π · 12²/4 · 10/150 = 7.54 cm²/m
//   7.3.3(1): a 200 mm slab is within the exemption; its conditions are stated, the check is made.
TEST_F(KelfBerichtFragen, ExampleChecksGiveTheirVerdictsAndTheThinSlabNote) {
    const std::string pos = Beispiel("deckenplatte.qxx");
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("d.rtf")}, "report.txt"), 0) << Log("report.txt");
    const std::string text = Text("d.rtf");

    EXPECT_EQ(Zeile(text, "1 | unten u | 20.00 |"),
              "1 | unten u | 20.00 | 17.00 | 2.900 | 500.0 | 2.56 | 5.24 | 1 | erfüllt")
        << text;
    EXPECT_EQ(Zeile(text, "1 | unten v | 20.00 |"),
              "1 | unten v | 20.00 | 16.00 | 2.900 | 500.0 | 2.41 | 5.24 | 1 | erfüllt");
    EXPECT_EQ(Zeile(text, "1 | oben u | 20.00 |"),
              "1 | oben u | 20.00 | 16.90 | 2.900 | 500.0 | 2.55 | 7.54 | 1 | erfüllt");
    EXPECT_EQ(Zeile(text, "1 | oben v | 20.00 |"),
              "1 | oben v | 20.00 | 15.70 | 2.900 | 500.0 | 2.37 | 7.54 | 1 | erfüllt");
    EXPECT_TRUE(Hat(text, "d = h − Achsabstand der Lage; as,vorh: die kleinste verlegte Bewehrung der Lage"));

    bericht_test::ErwarteInFolge(
        text,
        {"Rissnachweis Global", "Nach EN 1992-1-1, 7.3.3(1)", "ohne wesentlichen zentrischen Zug",
         "Konstruktionsregeln nach 9.3", "Die Dicke erfüllt Platte 1 (h = 20.0 cm)",
         "Der Rissnachweis ist wie verlangt geführt.", "as,riss = as,vorh: die verlegte Bewehrung genügt",
         "Rechnerische Rissbreiten der maßgebenden Lastkollektive", "wk | wk,zul | Nachweis",
         "Verlegebereich 1: Rissnachweis erfüllt"});
    // Every computed width of the example is within its limit and marked so.
    const std::regex zeile(
        R"(\n1 \| (unten|oben) \| [uv] \| 5 \| \d+ \| [0-9.]+ \| ([0-9.]+) \| ([0-9.]+) \| (\S+))");
    int zeilen = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), zeile); it != std::sregex_iterator();
         ++it) {
        ++zeilen;
        EXPECT_LE(std::stod((*it)[2]), std::stod((*it)[3])) << it->str();
        EXPECT_EQ((*it)[4].str(), "eingehalten") << it->str();
    }
    // Four layers in the crack check per laying area: the example's selection ("optimal") no longer
    // prints the check node by node.
    EXPECT_EQ(zeilen, 4);
}

// A robustness record stored before the layers were told apart holds the plate's one value (here
// 2.41 cm²/m, d = 20 − 4.0 = 16 cm): it stands for every layer and is printed as it was computed, in the
// table without d; one with only some of the layers is read the same way, not as layers of 0.
TEST_F(KelfBerichtFragen, RobustnessRecordFromBeforeTheLayersStandsForEveryLayer) {
    const std::pair<const char*, const char*> faelle[] = {{"", "di"}, {R"( asu_u="2.5636")", "did"}};
    for (const auto& [lagen, arten] : faelle) {
        SCOPED_TRACE(lagen);
        const std::string pos = Beispiel("alt.qxx", [&](std::string& t) {
            const std::regex platte(R"(<Platte as="[0-9.]+" nummer="1" asu_u[^>]*/>)");
            ASSERT_TRUE(std::regex_search(t, platte));
            t = std::regex_replace(
                t, platte,
                std::string(R"(<Platte as="2.4128" nummer="1")") + lagen + " qx:kinds=\"" + arten + "\"/>");
        });
        ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("alt.rtf")}, "report.txt"), 0) << Log("report.txt");
        const std::string text = Text("alt.rtf");
        EXPECT_EQ(Zeile(text, "1 | 2.41 |"), "1 | 2.41 | 5.24 | 1, unten u | erfüllt") << text;
        EXPECT_FALSE(Hat(text, "1 | unten u | 20.00 |"));
    }
}

// The example with thinner bars at the bottom in u, its crack check run again:
//   ø8/250 = π · 8²/4 · 10/250 = 2.01 cm²/m, crack width 0.3 mm: the computed width holds, but the
//     code's bar limits ask for more steel (as,riss > as,vorh): the verdict names the bar limits;
//   ø8/350 = π · 8²/4 · 10/350 = 1.44 cm²/m, crack width 0.2 mm: the width exceeds 0.200 mm as well:
//     its row is marked and the verdict names both limits.
// In both the robustness steel of that layer, 2.56 cm²/m (d = 20 − 3.0 = 17 cm), exceeds the bars laid:
// "nicht erfüllt"; the other layers keep theirs.
TEST_F(KelfBerichtFragen, CrackVerdictNamesItsGoverningLimitAndRobustnessComparesTheSteelLaid) {
    struct Fall {
        const char* name;
        const char* index;       // bar index: 1 is ø8
        const char* abstand;     // mm
        const char* flaeche;     // the bar dialog's area, cm²/m
        const char* rissbreite;  // button of the crack width: 14213 0.2 mm, 14214 0.3 mm
        const char* laid;        // printed steel laid
        bool breiteUeber;        // the computed width exceeds its limit
        const char* urteil;
    };
    const Fall faelle[] = {
        {"s250", "1", "250", "2.01", "14214", "2.01", false,
         "maßgebend ist die Begrenzung von Stabdurchmesser und Stababstand, die rechnerische Rissbreite ist "
         "eingehalten"},
        {"s350", "1", "350", "1.44", "14213", "1.44", true,
         "weder die rechnerische Rissbreite noch die Begrenzung von Stabdurchmesser und Stababstand ist "
         "eingehalten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pos = Beispiel(std::string(f.name) + ".qxx", [&](std::string& t) {
            const std::regex stab(
                R"~(asu_gew_u="[0-9.]+" asu_req_u="([0-9.]+)" asu_idDurch_u="2" asu_abst_u="150")~");
            t = std::regex_replace(t, stab,
                                   std::string("asu_gew_u=\"") + f.flaeche +
                                       "\" asu_req_u=\"$1\" asu_idDurch_u=\"" + f.index + "\" asu_abst_u=\"" +
                                       f.abstand + "\"");
        });
        const std::string skript = Schreibe(std::string(f.name) + ".txt",
                                            std::string("tab 7\ntree 14204 Lastkollektive\\LK [5]\npress ") +
                                                f.rissbreite + "\nanswer ok\nanswer ok\npress 14156\nok\n");
        ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), 5) << Log("input.txt");
        ASSERT_TRUE(
            Hat(Log("input.txt"), "Rissnachweis Verlegebereich 1: unten u a_s,vorh = " + std::string(f.laid)))
            << Log("input.txt");
        Kelf({"report", pos, "--out", Pfad("f.rtf")}, "report.txt");
        const std::string text = Text("f.rtf");

        // The table rows of the bottom layer in u carry the crack steel marked as above the steel laid.
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string(R"(\| 8 \| )") + f.abstand + " \\| " +
                                                       f.laid + R"( \| [0-9.]+ \* \|)")))
            << text.substr(text.find("Rissnachweis Global"), 3000);
        EXPECT_TRUE(Hat(text, "Verlegebereich 1, unten u: as,riss = ")) << text;
        EXPECT_TRUE(Hat(text, "(Begrenzung von Stabdurchmesser und Stababstand)"));
        EXPECT_TRUE(Hat(text, "Verlegebereich 1: Rissnachweis nicht erfüllt; " + std::string(f.urteil)));

        // The computed width of the bottom layer in u, and its mark.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            text, m,
            std::regex(
                R"(\n1 \| unten \| u \| 5 \| \d+ \| [0-9.]+ \| ([0-9.]+) \| ([0-9.]+) \| ([^|\n]+) \|)")));
        const double wk = std::stod(m[1]), zul = std::stod(m[2]);
        EXPECT_EQ(wk > zul, f.breiteUeber) << m.str();
        EXPECT_EQ(m[3].str(), f.breiteUeber ? "> wk,zul" : "eingehalten") << m.str();
        if (f.breiteUeber) {
            EXPECT_TRUE(Hat(text, "Verlegebereich 1, unten u: wk = " + m[1].str() +
                                      " mm > wk,zul = " + m[2].str() + " mm (Knoten "))
                << text;
        }

        EXPECT_EQ(Zeile(text, "1 | unten u | 20.00 |"),
                  std::string("1 | unten u | 20.00 | 17.00 | 2.900 | 500.0 | 2.56 | ") + f.laid +
                      " | 1 | nicht erfüllt");
        EXPECT_EQ(Zeile(text, "1 | unten v | 20.00 |"),
                  "1 | unten v | 20.00 | 16.00 | 2.900 | 500.0 | 2.41 | 5.24 | 1 | erfüllt");
    }
}

// `kelf punch` names the load that governs the column of the example by the combination it came from,
// as the report does.
TEST_F(KelfBerichtFragen, PunchNamesTheGoverningCombination) {
    const std::string pos = Beispiel("punch.qxx");
    ASSERT_EQ(Kelf({"punch", pos}, "punch.txt"), 0) << Log("punch.txt");
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("p.rtf")}, "report.txt"), 0) << Log("report.txt");
    std::smatch m;
    const std::string bericht = Text("p.rtf");
    ASSERT_TRUE(std::regex_search(bericht, m, std::regex(R"(maßgebende Einwirkung (\d+) \(([^)]+)\))")))
        << bericht;
    EXPECT_TRUE(Hat(Log("punch.txt"), "  Maßgebend: Einwirkung " + m[1].str() + " (" + m[2].str() + ")"))
        << Log("punch.txt");
}

// The example with load case 1 as the self weight of the plate (25 kN/m³) in place of its 10 kN/m²:
// the beam 30/50 on line 5 (4 m) below the 20 cm plate carries its own weight below the plate,
//   q = 25 · 0.30 · (0.50 − 0.20) = 2.25 kN/m, over 4.00 m 9.00 kN,
// and the loads chapter lists it with these numbers.
TEST_F(KelfBerichtFragen, TheBeamsOwnWeightIsListedWithTheLoads) {
    const std::string pos = Beispiel("eigengewicht.qxx", [](std::string& t) {
        Ersetze(t, R"(Lasttext="Eigengewicht und Ausbau" LastTyp="3" LastUID="13" Pza="10")",
                R"(Lasttext="Eigengewicht" LastTyp="4" LastUID="13" Pza="25")");
    });
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << Log("calc.txt");
    Kelf({"report", pos, "--out", Pfad("e.rtf")}, "report.txt");
    const std::string text = Text("e.rtf");
    bericht_test::ErwarteInFolge(text,
                                 {"Lastfälle", "Eigengewicht der Balken außerhalb der Plattendicke",
                                  "Lastfall 1, Balken 1 (Linie 5): q = 25.00 · 0.30 · (0.50 − 0.20) = 2.25 "
                                  "kN/m, auf 4.00 m: 9.00 kN"});
    EXPECT_FALSE(Hat(text, "Lastfall 2, Balken 1"));  // the imposed load carries none
}

// A spring support under the example's beam, at its start (point 5): the calculation stops and names
// the support, the beam, its line and the node.
TEST_F(KelfBerichtFragen, ASpringSupportUnderABeamIsRefusedByName) {
    const std::string pos = Beispiel("feder.qxx", [](std::string& t) {
        Ersetze(
            t, "</Auflager>",
            R"(<AuflagerDaten AuflagerNummer="9" AuflagerTyp="1" vz="5000" rx="0" ry="0" Liste="5"/></Auflager>)");
    });
    EXPECT_EQ(Kelf({"calc", pos}, "calc.txt"), 1) << Log("calc.txt");
    const std::string log = Log("calc.txt");
    EXPECT_TRUE(std::regex_search(
        log, std::regex(R"(Punktlager 9 \(Federsteifigkeit vz = 5000\.0 kN/m\) stützt )"
                        R"(Balken 1 auf Linie 5 am FE-Knoten \d+ \(x = 1\.000 m, y = 2\.000 m\)\.)")))
        << log;
    EXPECT_TRUE(Hat(log, "muss starr sein")) << log;
}

}  // namespace
