// The geometry of a punching point that the check cannot take is refused, the point, the value and its range
// named: openings near the column out of their range, and a column head ticked without its height; a hole
// beside the column is taken with its own shape. The
// calculated example's column (EC2, 30 × 30 cm, D = 20 cm, top axis distances 3.1 and 4.3 cm:
// hm = (16.9 + 15.7)/2 = 16.3 cm) is the fixture; its
// stored record is changed by hand, as a position written by another program or by hand would hold it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class DurchstanzEingabe : public kelftest::KelfProgramm {
protected:
    void SetUp() override {
        KelfProgramm::SetUp();
        berechnet_ = Beispiel("deckenplatte.qxx", "berechnet.qxx");
        ASSERT_EQ(Kelf({"calc", berechnet_.string()}).rc, 0);
        text_ = kelftest::LiesText(berechnet_);
        ASSERT_NE(text_.find("</PurnDaten>"), std::string::npos);
    }

    // The calculated example with `alt` replaced by `neu` in its punching record and `kinder` added to
    // it, as `name`.
    fs::path Abgewandelt(const std::string& name, const std::string& kinder, const std::string& alt = "",
                         const std::string& neu = "") {
        std::string text = text_;
        if (!alt.empty()) {
            const std::size_t stelle = text.find(alt, text.find("<PurnDaten "));
            EXPECT_NE(stelle, std::string::npos) << alt;
            if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
        }
        text.insert(text.find("</PurnDaten>"), kinder);
        const fs::path pos = Pfad(name);
        std::ofstream(pos, std::ios::binary) << text;
        return pos;
    }

    // The report's text of `pos`. Its exit code says nothing of the punching point here: the calculation
    // cleared the example's crack checks, which the report names as missing.
    std::string Bericht(const fs::path& pos) {
        const fs::path rtf = Pfad("bericht.rtf");
        fs::remove(rtf);
        Kelf({"report", pos.string(), "--out", rtf.string()});
        return bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    }

    fs::path berechnet_;
    std::string text_;
};

std::string Aussparung(const std::string& b, const std::string& d, const std::string& x, const std::string& y,
                       int typ = 0) {
    return "<Aussparung Baus=\"" + b + "\" Daus=\"" + d + "\" Xaus=\"" + x + "\" Yaus=\"" + y +
           "\" Typaus=\"" + std::to_string(typ) + "\" qx:kinds=\"ddddi\"/>";
}

// A stored opening of no, negative or absurd extent, or whose centre lies 100 km away, is no opening the
// check can weaken the perimeter by: `kelf punch` refuses the point (exit 3), naming the point, the opening,
// the value and its range, and the report prints the same instead of a check. Before, an extent of 0 and a
// far-away opening were checked as if they were sound (exit 0), a negative one refused as "Aussparung 1". A
// sound opening is taken, its perimeter checked by hand.
TEST_F(DurchstanzEingabe, EineGespeicherteAussparungAusserhalbIhresBereichsWirdBenannt) {
    const struct {
        std::string aussparung;
        std::string erwartet;
    } faelle[] = {
        {Aussparung("0", "20", "60", "0"),
         "Aussparung 1, bx = 0 cm liegt nicht im Bereich über 0 bis 10000 cm"},
        {Aussparung("20", "-20", "60", "0"),
         "Aussparung 1, by = -20 cm liegt nicht im Bereich über 0 bis 10000 cm"},
        {Aussparung("1e6", "20", "60", "0"),
         "Aussparung 1, bx = 1e+06 cm liegt nicht im Bereich über 0 bis 10000 cm"},
        {Aussparung("20", "20", "1e7", "0"),
         "Aussparung 1, xs = 1e+07 cm liegt nicht im Bereich -10000 bis 10000 cm"},
        {Aussparung("0", "0", "60", "0", 1),
         "Aussparung 1, bx = 0 cm liegt nicht im Bereich über 0 bis 10000 cm"},
        {Aussparung("20", "20", "60", "0") + Aussparung("20", "20", "0", "-2e4"),
         "Aussparung 2, ys = -20000 cm liegt nicht im Bereich -10000 bis 10000 cm"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aussparung);
        const fs::path pos = Abgewandelt("aussparung.qxx", f.aussparung);
        const kelftest::Lauf p = Kelf({"punch", pos.string()});
        EXPECT_EQ(p.rc, 3) << p.aus << p.err;
        EXPECT_NE(p.aus.find("Plattenpunkt 7: ungültige Eingabe"), std::string::npos) << p.aus;
        EXPECT_NE(p.aus.find(f.erwartet), std::string::npos) << p.aus;
    }
    const std::string bericht = Bericht(Abgewandelt("bericht.qxx", faelle[0].aussparung));
    EXPECT_NE(bericht.find("Durchstanzpunkt 7: Ungültige Eingabe: " + faelle[0].erwartet), std::string::npos)
        << bericht;

    // A sound opening beside the column is taken, and the perimeter loses its part between the tangents
    // from the column centre to the opening. The opening 20 × 20 cm at (60, 0) cm lies within reach
    // (15 + 6·16.3 = 112.8 cm); l1 = l2 = 20, so the tangents run to its near corners (50, ±10), at
    // ±atan(10/50) = ±11.31° (Σα = 22.62°). They cut the side of u1 at x = 15 + 2·16.3 = 47.6 cm at
    // y = ±47.6·10/50 = ±9.52 cm: Δu = 19.04 cm of u1 = 4·30 + 2π·32.6 = 324.83 cm, u1 = 305.79 cm, and
    // vEd = β·V/(u1·d) = 1.15·154.42 kN/(3.0579 m·0.163 m) = 356.28 kN/m² (335.39 without the opening).
    const double du = 2.0 * 47.6 * 10.0 / 50.0;
    const double u1 = 4.0 * 30.0 + 2.0 * std::numbers::pi * 32.6 - du;
    ASSERT_NEAR(u1, 305.79, 0.01);

    const fs::path offen = Abgewandelt("offen.qxx", Aussparung("20", "20", "60", "0"));
    const kelftest::Lauf q = Kelf({"punch", offen.string()});
    ASSERT_EQ(q.rc, 0) << q.aus << q.err;
    EXPECT_NE(q.aus.find("ui\t\t\t = 3.06 m"), std::string::npos) << q.aus;
    const std::string marke = "ved\t\t = ";
    const std::size_t ved = q.aus.find(marke);
    ASSERT_NE(ved, std::string::npos) << q.aus;
    EXPECT_NEAR(std::stod(q.aus.substr(ved + marke.size())), 1.15 * 154.42 / (u1 / 100.0 * 0.163), 0.05)
        << q.aus;

    // The report's input block names what the opening takes off: Δu in cm and Σα in degrees.
    const std::string mitOeffnung = Bericht(offen);
    EXPECT_NE(mitOeffnung.find("Summe:\t\tΔ ui  = 19.0 cm\tΔα    = 22.6 °"), std::string::npos)
        << mitOeffnung;
    EXPECT_NE(mitOeffnung.find("krit. Rundschnitt u1 = 3.06 m ⇒ vSd = 356.28 kN/m²"), std::string::npos)
        << mitOeffnung;
}

// A hole 0.5 × 1 m drawn beside the example's column, from (3.5, 0.5) to (4, 1.5) m with the column at (3,
// 1): the calculation takes the point's openings again and finds it as the rectangle it is (50 × 100 cm,
// centre 75 cm beside the column), not as the square of its area at its nearest corner. Across the line
// from the column it is l1 = 100 wide, along it l2 = 50 deep: l1 > l2, so its tangents run to a width of
// √(100·50) = 70.71 cm, at ±atan(35.36/50) = ±35.26°. They meet the corner arcs of u1 (radius
// 2d = 32.6 about (15, ±15)) 28.95° past the side: Δu = 30 + 2·32.6·28.95°·π/180 = 62.94 cm,
// u1 = 324.83 − 62.94 = 261.89.
TEST_F(DurchstanzEingabe, EinLochNebenDerStuetzeZaehltMitSeinerGestalt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "loch.qxx");
    ASSERT_EQ(Skript(pos,
                     "tab 2\npreview command 44010\npreview click 3.5 0.5\npreview click 4 0.5\n"
                     "preview click 4 1.5\npreview click 3.5 1.5\npreview click 3.5 0.5\nok\n")
                  .rc,
              0);
    ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);
    const std::string text = kelftest::LiesText(pos);
    EXPECT_NE(text.find("<Aussparung Baus=\"50\" Daus=\"100\" Xaus=\"75\" Yaus=\"0\""), std::string::npos);
    const double u1 = 4.0 * 30.0 + 2.0 * std::numbers::pi * 32.6 - 62.94;
    ASSERT_NEAR(u1, 261.89, 0.01);
    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, 0) << p.aus << p.err;
    EXPECT_NE(p.aus.find("ui\t\t\t = 2.62 m"), std::string::npos) << p.aus;
}

// "Verstärkung" ticked with no height: the perimeter computation drops such a head, and the point was checked
// as one without it, exit 0, without a word. A stored one is refused by `kelf punch` and the report, named;
// on screen and by script the tick is taken with the height still 0, and the height typed next gives the
// head. `kelf calc` names such a point with its results.
TEST_F(DurchstanzEingabe, EineVerstaerkungOhneHoeheWirdAbgelehnt) {
    const std::string erwartet =
        "Stützenkopfverstärkung angekreuzt, Höhe Hs = 0 cm liegt nicht im Bereich über 0 bis 1000 cm";
    const fs::path gespeichert = Abgewandelt("kopf.qxx", "", " StuV=\"0\"", " StuV=\"1\"");
    const kelftest::Lauf p = Kelf({"punch", gespeichert.string()});
    EXPECT_EQ(p.rc, 3) << p.aus << p.err;
    EXPECT_NE(p.aus.find("Plattenpunkt 7: ungültige Eingabe"), std::string::npos) << p.aus;
    EXPECT_NE(p.aus.find(erwartet), std::string::npos) << p.aus;
    const std::string bericht = Bericht(gespeichert);
    EXPECT_NE(bericht.find("Durchstanzpunkt 7: Ungültige Eingabe: " + erwartet), std::string::npos)
        << bericht;
    // The calculation names it with its results.
    const kelftest::Lauf c = Kelf({"calc", gespeichert.string()});
    EXPECT_EQ(c.rc, 0) << c.aus << c.err;
    EXPECT_NE((c.aus + c.err)
                  .find("Durchstanzpunkt am Plattenpunkt 7 kann nicht nachgewiesen werden: Ungültige "
                        "Eingabe: " +
                        erwartet),
              std::string::npos)
        << c.aus << c.err;

    // By script as on screen the tick is taken before its height: left without one, the saved point is
    // refused by `kelf punch` as above; the height typed next completes the head.
    const fs::path pos = Beispiel("deckenplatte.qxx", "haken.qxx");
    const kelftest::Lauf haken = Skript(pos, "tab 8\ncell 26003 1 1 1\nok\n");
    ASSERT_EQ(haken.rc, 0) << haken.err;
    EXPECT_NE(kelftest::LiesText(pos).find(" StuV=\"1\""), std::string::npos);
    const kelftest::Lauf ohne = Kelf({"punch", pos.string()});
    EXPECT_EQ(ohne.rc, 3) << ohne.aus << ohne.err;
    EXPECT_NE(ohne.aus.find(erwartet), std::string::npos) << ohne.aus;

    const fs::path zuerst = Beispiel("deckenplatte.qxx", "zuerst.qxx");
    const kelftest::Lauf erst = Skript(zuerst, "tab 8\ncell 26003 1 1 1\ncell 26003 3 1 12\nok\n");
    ASSERT_EQ(erst.rc, 0) << erst.err;
    const std::string text = kelftest::LiesText(zuerst);
    EXPECT_NE(text.find(" StuV=\"1\""), std::string::npos);
    EXPECT_NE(text.find(" Hs=\"12\""), std::string::npos);
}

// A point whose check the chapter's "Durchstanznachweis für alle Punkte führen" cannot make is no point
// that passed: `kelf input` names it with the reason and exits 5 (saved, a check not fulfilled or not
// made), as `kelf punch` refuses it with 3. It exited 0 without a word.
TEST_F(DurchstanzEingabe, EinPunktOhneNachweisWirdVonKelfInputGenannt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "nicht_gefuehrt.qxx");
    const kelftest::Lauf s = Skript(pos, "tab 8\ncell 26003 1 1 1\npress 14156\nok\n");
    EXPECT_EQ(s.rc, 5) << s.aus << s.err;
    EXPECT_NE(s.err.find("kelf: Durchstanznachweis Plattenpunkt 7: nicht geführt: "), std::string::npos)
        << s.err;
    EXPECT_NE(s.err.find("Stützenkopfverstärkung angekreuzt, Höhe Hs = 0 cm"), std::string::npos) << s.err;
    EXPECT_NE(kelftest::LiesText(pos).find(" StuV=\"1\""), std::string::npos);
    EXPECT_EQ(Kelf({"punch", pos.string()}).rc, 3);

    // A point that is checked and passes leaves the exit code alone.
    const fs::path gut = Beispiel("deckenplatte.qxx", "gefuehrt.qxx");
    const kelftest::Lauf g = Skript(gut, "tab 8\npress 14156\nok\n");
    EXPECT_EQ(g.rc, 0) << g.aus << g.err;
    EXPECT_EQ(g.err.find("Durchstanznachweis Plattenpunkt"), std::string::npos) << g.err;
}

// A stored punching value that is no number, or one out of its range, is refused by `kelf punch` with the
// field as the punching chapter names it, the value and the range. An opening written by hand as "3O" was
// read as 3 cm (exit 0, vEd 357.42 kN/m² for the 361.75 of the meant 30 cm), "30,5" as 5 cm and "abc" as
// 0; a slab of 0 cm and a cover of 500 cm were both "Ungültige Eingabe: hm", a negative reinforcement and
// an unknown column type named only the attribute.
TEST_F(DurchstanzEingabe, EinGespeicherterWertWirdMitSeinemFeldBenannt) {
    const auto ohneArten = [](const std::string& b, const std::string& x) {
        return "<Aussparung Baus=\"" + b + "\" Daus=\"20\" Xaus=\"" + x + "\" Yaus=\"0\" Typaus=\"0\"/>";
    };
    // The record's attribute `name` given the value `wert`.
    const auto attribut = [this](const std::string& name, const std::string& wert) {
        const std::size_t kopf = text_.find("<PurnDaten ");
        const std::size_t a = text_.find(" " + name + "=\"", kopf);
        const std::size_t e = text_.find('"', a + name.size() + 3);
        return std::pair{text_.substr(a, e + 1 - a), " " + name + "=\"" + wert + "\""};
    };
    const struct {
        std::string kinder;
        std::pair<std::string, std::string> aenderung;
        std::string erwartet;
    } faelle[] = {
        {ohneArten("3O", "60"), {}, "Aussparung 1, bx: \"3O\" ergibt keine Zahl"},
        {ohneArten("30,5", "60"),
         {},
         "Aussparung 1, bx: \"30,5\": Dezimalkomma: in der Positionsdatei wird eine Zahl mit Punkt "
         "geschrieben "
         "(\"30.5\")"},
        {ohneArten("30", "abc"), {}, "Aussparung 1, xs: \"abc\" ergibt keine Zahl ('abc' nicht definiert)"},
        {"", attribut("D", "0"), "Plattendicke D = 0 cm liegt nicht im Bereich 1 bis 1000 cm"},
        {"", attribut("Dboksi", "500"),
         "Betondeckung cy Dboksi = 500 cm liegt nicht im Bereich 0 bis 100 cm"},
        {"", attribut("Asx", "-5"),
         "max.erf. Biegebewehrung as,x Asx = -5 cm²/m liegt nicht im Bereich 0 bis 1000 cm²/m"},
        {"", attribut("Fall", "99"), "Typ der Lagerung Fall = 99 liegt nicht im Bereich 0 bis 8"},
        // A slab thinner than its covers: the depth hm named with what it comes from.
        {"", attribut("D", "2"),
         "mittlere Nutzhöhe hm = Plattendicke D − (Betondeckung cx + cy)/2 = 2 − (3.1 + 4.3)/2 = -1.7 cm ist "
         "nicht größer als 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        const fs::path pos = Abgewandelt("wert.qxx", f.kinder, f.aenderung.first, f.aenderung.second);
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf p = Kelf({"punch", pos.string()});
        EXPECT_EQ(p.rc, 3) << p.aus << p.err;
        EXPECT_NE(p.aus.find("Plattenpunkt 7: ungültige Eingabe"), std::string::npos) << p.aus;
        EXPECT_NE(p.aus.find(f.erwartet), std::string::npos) << p.aus;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
    }
    // The sound opening of 30 cm written by hand is taken.
    EXPECT_EQ(Kelf({"punch", Abgewandelt("gut.qxx", ohneArten("30", "60")).string()}).rc, 0);
}

}  // namespace
