// The report as the engineer who signs it reads it, through `kelf calc` and `kelf report`: what the
// walls and columns below carry (peaks and uplift at the nodes beside the averages, each column by
// its point, the columns without a punching check named), the design basis, the combination beside
// each extreme, and chapters that never print their heading alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/folders.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using bericht_test::Zahl;
using bericht_test::Zellen;

std::size_t Zeile(const std::vector<std::string>& zeilen, const std::string& text, std::size_t ab = 0) {
    return static_cast<std::size_t>(
        std::find(zeilen.begin() + static_cast<long>(std::min(ab, zeilen.size())), zeilen.end(), text) -
        zeilen.begin());
}

// The first line at or after `ab` that begins with `anfang`.
std::size_t ZeileMit(const std::vector<std::string>& zeilen, const std::string& anfang, std::size_t ab = 0) {
    for (std::size_t i = ab; i < zeilen.size(); ++i)
        if (zeilen[i].rfind(anfang, 0) == 0) return i;
    return zeilen.size();
}

// The table after line `titel` (at or after `ab`): its first head row and the rows after its two
// head rows, as cells.
struct Tabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
    // The column of the first head cell `name` at or after column `ab`.
    std::size_t Spalte(const std::string& name, std::size_t ab = 0) const {
        for (std::size_t i = ab; i < kopf.size(); ++i)
            if (kopf[i] == name) return i;
        ADD_FAILURE() << "keine Spalte " << name;
        return kopf.size();
    }
    // The row (max or min) of a support.
    const std::vector<std::string>* Reihe(const std::string& lager, const std::string& maxMin) const {
        for (const auto& z : zeilen)
            if (z.size() > 2 && z[0] == lager && z[2] == maxMin) return &z;
        return nullptr;
    }
};
Tabelle TabelleNach(const std::vector<std::string>& zeilen, std::size_t titel) {
    Tabelle t;
    std::size_t i = titel + 1;
    while (i < zeilen.size() && zeilen[i].find(" | ") == std::string::npos) ++i;
    if (i + 2 >= zeilen.size()) return t;
    t.kopf = Zellen(zeilen[i]);
    for (i += 2; i < zeilen.size() && zeilen[i].find(" | ") != std::string::npos; ++i)
        t.zeilen.push_back(Zellen(zeilen[i]));
    return t;
}

class KelfBerichtUnterschrift : public ::testing::Test {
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

    void Lauf(std::vector<std::string> args) {
        ASSERT_EQ(Kelf(args, "lauf.txt"), 0)
            << args.front() << ": " << bericht_test::LiesDatei(Pfad("lauf.txt"));
    }

    std::vector<std::string> Bericht(const std::string& pos, const std::string& rtf) {
        EXPECT_EQ(Kelf({"report", pos, "--out", Pfad(rtf)}, "report.txt"), 0)
            << bericht_test::LiesDatei(Pfad("report.txt"));
        return bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad(rtf))));
    }

    std::string Schreibe(const std::string& name, const std::string& text) {
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-unterschrift"};
};

// The bundled floor slab in its stored selection, as shipped (calculated): 6 × 4 m on four walls
// and a column, 10 kN/m² permanent (LK factor 1.35) and 3 kN/m² imposed (1.5) over the whole slab.
// The documented 5 × 4 m slab of docs/position-format.md: the first position there with its corner
// (5, 4) (the page shows other slabs too).
std::string DokumentiertePlatte(const std::string& text) {
    for (std::size_t a = text.find("<root "); a != std::string::npos; a = text.find("<root ", a + 1)) {
        const std::size_t e = text.find("</root>", a);
        if (e == std::string::npos) break;
        const std::string_view position = std::string_view(text).substr(a, e + 7 - a);
        if (position.find("XKoord=\"5\" YKoord=\"4\"") != std::string_view::npos)
            return std::string(position);
    }
    return {};
}

TEST_F(KelfBerichtUnterschrift, FloorSlabSupportsDesignBasisAndGoverningCombinations) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    const auto zeilen = Bericht(pos, "d.rtf");
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";

    // The sign convention stands once, before the support tables.
    const std::size_t vorzeichen = ZeileMit(zeilen, "Vorzeichen der Auflagergrößen: Az < 0 ist Druck");
    ASSERT_LT(vorzeichen, zeilen.size());
    EXPECT_EQ(ZeileMit(zeilen, "Vorzeichen der Auflagergrößen", vorzeichen + 1), zeilen.size());

    // The averaged reactions of the combinations' extremum: beside the averages of wall L1
    // (−3.17 … −5.71 kN/m) its nodes' peaks under LK 3: 21.29 kN/m tension at the corner and
    // 25.18 kN/m compression, as the node table of the reactions per metre gives them; wall L4
    // peaks at −28.36 kN/m where its average is −16.66.
    const std::size_t kapitel = Zeile(zeilen, "Gemittelte Auflagerreaktionen der Lastkollektive (Bemessung)");
    ASSERT_LT(kapitel, zeilen.size());
    const Tabelle t =
        TabelleNach(zeilen, Zeile(zeilen, "Lastkollektive Extremum max/min pro Lager", kapitel));
    ASSERT_FALSE(t.zeilen.empty());
    const std::size_t spitze = t.Spalte("Az Knoten");
    const std::size_t knoten = t.Spalte("Knoten", spitze);
    const std::size_t lk = t.Spalte("LK", spitze);
    const auto reihe = [&](const std::string& lager, const std::string& mm) {
        for (const auto& z : t.zeilen)
            if (z.size() > lk && z[0].rfind(lager + ",", 0) == 0 && z[2] == mm) return z;
        ADD_FAILURE() << lager << " " << mm;
        return std::vector<std::string>(t.kopf.size() + 1);
    };
    EXPECT_NEAR(Zahl(reihe("L1", "max")[spitze]), 21.29, 0.006);
    EXPECT_NEAR(Zahl(reihe("L1", "min")[spitze]), -25.18, 0.006);
    EXPECT_NEAR(Zahl(reihe("L4", "min")[spitze]), -28.36, 0.006);
    EXPECT_NEAR(Zahl(reihe("L4", "min")[3]), -16.66, 0.006);
    for (const char* l : {"L1", "L4"}) {
        EXPECT_EQ(reihe(l, "min")[lk], "3") << l;
        EXPECT_GE(Zahl(reihe(l, "min")[knoten]), 0) << l;
    }
    // Every wall lifts at its corners (19.1 … 25.1 kN/m): each says so in a line of its own.
    for (const char* l : {"L1", "L2", "L3", "L4"}) {
        const std::size_t zug = ZeileMit(zeilen, std::string(l) + ": Zug +", kapitel);
        ASSERT_LT(zug, zeilen.size()) << l;
        const double wert = std::atof(zeilen[zug].c_str() + std::string(l).size() + 7);
        EXPECT_GT(wert, 19.0) << zeilen[zug];
        EXPECT_LT(wert, 25.2) << zeilen[zug];
        EXPECT_NE(zeilen[zug].find("LK 3"), std::string::npos) << zeilen[zug];
    }

    // Both load cases act on the whole slab, the imposed one at 0.3 of the permanent: every field is
    // proportional, so every extreme over the combinations comes from the largest factors,
    // LK 3 (1.35 · 10 + 1.5 · 3 = 18 kN/m² against at most 14.5 of the others).
    const std::size_t schnitt = Zeile(zeilen, "Schnittgrößen der Lastkollektive (Bemessung)");
    ASSERT_LT(schnitt, zeilen.size());
    const Tabelle s =
        TabelleNach(zeilen, Zeile(zeilen, "Lastkollektive Extremum max/min pro Platte", schnitt));
    ASSERT_FALSE(s.zeilen.empty());
    ASSERT_EQ(s.kopf.size(), 15u);  // plate, position, max/min, six values each with its LK
    int gezaehlt = 0;
    for (const auto& z : s.zeilen)
        for (std::size_t c = 4; c < z.size(); c += 2) {
            if (z[c - 1] == "-" || std::fabs(Zahl(z[c - 1])) < 0.005) continue;
            EXPECT_EQ(z[c], "3") << z[0] << " " << z[1] << " " << z[2] << " " << s.kopf[c - 1];
            ++gezaehlt;
        }
    EXPECT_GT(gezaehlt, 40);

    // The design basis after the model data: EN 1992-1-1 with EN 1990, the partial factors and the
    // combination factors of category A (0.7, 0.5, 0.3) as the position stores them, the plate's
    // grades with γc 1.5 and γs 1.15.
    bericht_test::ErwarteInFolge(
        text, {"Bemessungsgrundlagen",
               "Bemessung nach EN 1992-1-1 (EC2) mit den empfohlenen Werten, "
               "Kombinationen nach EN 1990.",
               "ständige Einwirkungen γG | 1.35 | 1.00 | ", "veränderliche Einwirkungen γQ | 1.50 | 0.00 | ",
               "1 | 1 | ständig | - | - | - | - | ",
               "2 | 2 | veränderlich | Kat. A: Wohnflächen | 0.70 | 0.50 | 0.30 | ",
               "1 | 20.00 | C30/37 | B500B | 1.50 | 1.15 | ", "Ergebnisdaten"});

    // The stored selection shows reinforcement from design values only.
    EXPECT_EQ(text.find("Bewehrung der Lastfälle"), std::string::npos);
    EXPECT_NE(text.find("Bewehrung der Lastkollektive (Bemessung)"), std::string::npos);
}

// A slab of 8 × 5 m on its four edges and on one support of two columns (points 5 and 6), calculated,
// a punching point added at point 5 in the punching chapter after the output was chosen.
TEST_F(KelfBerichtUnterschrift, ColumnsOfOneSupportStandApartAndTheUncheckedOneIsNamed) {
    std::string text = bericht_test::LiesDatei((fs::path(quelle_) / "docs" / "position-format.md").string());
    std::string position = DokumentiertePlatte(text);
    ASSERT_FALSE(position.empty());
    // The plate of the documented slab, 8 × 5 m, with two columns inside.
    const auto ersetze = [&](const std::string& alt, const std::string& neu) {
        const std::size_t p = position.find(alt);
        ASSERT_NE(p, std::string::npos) << alt;
        position.replace(p, alt.size(), neu);
    };
    ersetze("XKoord=\"5\" YKoord=\"0\"", "XKoord=\"8\" YKoord=\"0\"");
    ersetze("XKoord=\"5\" YKoord=\"4\"", "XKoord=\"8\" YKoord=\"5\"");
    ersetze("XKoord=\"0\" YKoord=\"4\"/>",
            "XKoord=\"0\" YKoord=\"5\"/>\n"
            "        <Punkt PunktNummer=\"5\" XKoord=\"3\" YKoord=\"2.5\"/>\n"
            "        <Punkt PunktNummer=\"6\" XKoord=\"5.5\" YKoord=\"2.5\"/>");
    ersetze("Liste=\"1,2,3,4\"/>",
            "Liste=\"1,2,3,4\"/>\n"
            "      <AuflagerDaten AuflagerNummer=\"2\" AuflagerTyp=\"1\" vz=\"-1\" "
            "rx=\"0\" ry=\"0\" Liste=\"5,6\"/>");
    const std::string pos = Schreibe("stuetzen.qxx", position);
    ASSERT_NO_FATAL_FAILURE(Lauf({"combinations", pos}));
    ASSERT_NO_FATAL_FAILURE(Lauf({"calc", pos}));
    ASSERT_NO_FATAL_FAILURE(
        bericht_test::WaehleAus(pos, {190000, 390000, 400000, 400002, 401000, 500000, 550000, 550001, 550002,
                                      550008, 551000, 600000, 650000}));
    const std::string skript = Schreibe("punkt.txt",
                                        "tab 8\n"
                                        "cell 14308 1 1 Punkt 5\n"
                                        "select 14309 Lastkollektiv Extremum\n"
                                        "press 14156\n"
                                        "ok\n");
    ASSERT_NO_FATAL_FAILURE(Lauf({"input", pos, "--script", skript}));
    const auto zeilen = Bericht(pos, "s.rtf");
    std::string alles;
    for (const std::string& z : zeilen) alles += z + "\n";

    // Each column by its point, with its own extremes.
    const std::size_t punkte =
        Zeile(zeilen, "Punktlager: Knotenkräfte [kN] und -momente [kNm]",
              Zeile(zeilen, "Gemittelte Auflagerreaktionen der Lastkollektive (Bemessung)"));
    ASSERT_LT(punkte, zeilen.size());
    const Tabelle t = TabelleNach(zeilen, punkte);
    const auto* p5 = t.Reihe("RB2 P5", "min");
    const auto* p6 = t.Reihe("RB2 P6", "min");
    ASSERT_NE(p5, nullptr);
    ASSERT_NE(p6, nullptr);
    EXPECT_LT(Zahl((*p5)[3]), -10.0);
    EXPECT_LT(Zahl((*p6)[3]), -10.0);
    EXPECT_NE((*p5)[3], (*p6)[3]);
    EXPECT_EQ(alles.find("| RB2 | "), std::string::npos);

    // The point added after the output was chosen is printed with its chapter; the other column is
    // named as unchecked.
    const std::size_t durchstanz = Zeile(zeilen, "Durchstanznachweise");
    ASSERT_LT(durchstanz, zeilen.size());
    EXPECT_LT(ZeileMit(zeilen, "Punktlager ohne Durchstanznachweis", durchstanz), zeilen.size());
    const std::size_t ohne = ZeileMit(zeilen, "Punktlager ohne Durchstanznachweis", durchstanz);
    ASSERT_LT(ohne, zeilen.size());
    EXPECT_NE(zeilen[ohne].find("RB2 P6 (x = 5.50 m, y = 2.50 m)"), std::string::npos) << zeilen[ohne];
    EXPECT_EQ(zeilen[ohne].find("P5"), std::string::npos) << zeilen[ohne];
    EXPECT_LT(durchstanz + 3, zeilen.size());
    EXPECT_NE(alles.find("Eingabedaten für Durchstanznachweis am Plattenpunkt 5",
                         alles.find("Durchstanznachweise")),
              std::string::npos);

    // Shear: vx and vy in the load cases' extremum table, the note on ved at support lines, and
    // every row of the combinations' node table with its node's number.
    const Tabelle lf = TabelleNach(zeilen, ZeileMit(zeilen, "Lastfälle Extremum max/min pro Platte"));
    ASSERT_FALSE(lf.zeilen.empty());
    for (const auto& z : lf.zeilen) {
        ASSERT_GT(z.size(), 4u);
        EXPECT_NE(z[3], "-") << z[0] << " " << z[1];
        EXPECT_NE(z[4], "-") << z[0] << " " << z[1];
    }
    EXPECT_LT(ZeileMit(zeilen, "ved an Lagerlinien: an Knoten im Streifen der Breite h"), zeilen.size());
    const Tabelle lk = TabelleNach(zeilen, ZeileMit(zeilen, "Lastkollektive Extremum alle Knotenwerte"));
    ASSERT_GT(lk.zeilen.size(), 20u);
    for (const auto& z : lk.zeilen) EXPECT_FALSE(z.empty() || z[0] == " " || z[0].empty());
}

// A slab on soil alone: its bedding chapter prints the soil pressures it is asked for.
TEST_F(KelfBerichtUnterschrift, BeddedSlabPrintsItsSoilPressures) {
    std::string text = bericht_test::LiesDatei((fs::path(quelle_) / "docs" / "position-format.md").string());
    std::string position = DokumentiertePlatte(text);
    ASSERT_FALSE(position.empty());
    const auto weg = [&](const std::string& von, const std::string& bis) {
        const std::size_t a = position.find(von);
        ASSERT_NE(a, std::string::npos);
        position.erase(a, position.find(bis, a) + bis.size() - a);
    };
    weg("<Auflager>", "</Auflager>");
    position.insert(
        position.find("  </input>"),
        "    <Bettung BettungsID=\"1\">\n      <BettungsDaten>\n        <BettungsWerte Nummer=\"1\" "
        "BodenName=\"Kies\" "
        "RegionsListe=\"1\" Bettungsziffer=\"20000\"/>\n      </BettungsDaten>\n    </Bettung>\n");
    const std::string pos = Schreibe("boden.qxx", position);
    ASSERT_NO_FATAL_FAILURE(Lauf({"combinations", pos}));
    ASSERT_NO_FATAL_FAILURE(Lauf({"calc", pos}));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(
        pos, {190000, 700000, 710000, 710001, 710002, 710003, 710005, 710008, 710009}));
    const auto zeilen = Bericht(pos, "b.rtf");
    // Load case 1 of the documented slab: self-weight 0.2 · 25 = 5 kN/m² and 1.5 kN/m² of finishes
    // on soil alone: every node presses the soil with 6.5 kN/m² (compression negative or positive,
    // its magnitude is the load).
    const Tabelle t = TabelleNach(zeilen, Zeile(zeilen, "Lastfall 1 alle Knotenwerte"));
    ASSERT_GT(t.zeilen.size(), 10u);
    for (const auto& z : t.zeilen) {
        ASSERT_GE(z.size(), 4u);
        EXPECT_NEAR(std::fabs(Zahl(z[3])), 6.5, 0.2) << z[0] << " " << z[1];
    }
    EXPECT_LT(Zeile(zeilen, "Lastfälle Extremum max/min pro Platte"), zeilen.size());
}

// The small print of the bundled floor slab says what it means: a deflection column with values too
// small for two decimals prints four throughout (never a 0.00 that is not zero), the column's sides are named
// alike and explained, the beam's stiffness factor has its unit and its meaning. Not calculated, the report
// says why its results are missing.
TEST_F(KelfBerichtUnterschrift, SmallPrintSaysWhatItMeans) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    std::string text;
    for (const std::string& z : Bericht(pos, "d.rtf")) text += z + "\n";
    bericht_test::ErwarteInFolge(
        text, {"Balken", "Iy-Fakt.", "[%]", "Iy-Fakt.: angesetzte Biegesteifigkeit des Balkens in % von Iy"});
    bericht_test::ErwarteInFolge(text, {"Stützenbreite", "dSt = 30.0 cm", "Stützendicke", "bSt = 30.0 cm",
                                        "(St: Stütze; dSt ist die Seite d, bSt die Seite b der Stütze)"});

    // Every node's deflection in the load cases' envelope (cm), in one format for the column: four
    // decimals, since some values below 0.005 would read 0.00 at two.
    ASSERT_EQ(Kelf({"report", "--all", pos, "--out", Pfad("alle.rtf")}, "alle.txt"), 0)
        << bericht_test::LiesDatei(Pfad("alle.txt"));
    const auto zeilen =
        bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad("alle.rtf"))));
    const Tabelle t = TabelleNach(zeilen, Zeile(zeilen, "Lastfälle Extremum alle Knotenwerte"));
    ASSERT_GT(t.zeilen.size(), 50u);
    int fein = 0;
    for (const auto& z : t.zeilen) {
        ASSERT_GT(z.size(), 4u);
        const std::string& vz = z[4];
        const std::size_t punkt = vz.find('.');
        ASSERT_NE(punkt, std::string::npos) << vz;
        EXPECT_EQ(vz.size() - punkt - 1, 4u) << z[0] << " " << vz;
        EXPECT_NE(vz, "-0.0000") << z[0];
        const double w = Zahl(vz);
        if (w != 0.0 && std::fabs(w) < 0.005) ++fein;
    }
    // Beside the column and along the walls several nodes lie below 0.005 cm.
    EXPECT_GT(fein, 3);

    // Not calculated (the documented slab as written): exit 3, and the last line says why.
    const std::string dok = DokumentiertePlatte(
        bericht_test::LiesDatei((fs::path(quelle_) / "docs" / "position-format.md").string()));
    ASSERT_FALSE(dok.empty());
    EXPECT_EQ(Kelf({"report", Schreibe("roh.qxx", dok), "--out", Pfad("roh.rtf")}, "roh.txt"), 3);
    const std::string roh = bericht_test::LiesDatei(Pfad("roh.txt"));
    EXPECT_NE(
        roh.find("kelf report: Bericht geschrieben, aber ohne Ergebnisse, die die Ausgabe verlangt: die "
                 "Position ist nicht berechnet\n"),
        std::string::npos)
        << roh;
    EXPECT_EQ(roh.find("ohne Ergebniskapitel geschrieben"), std::string::npos) << roh;
}

}  // namespace
