// The preview's plan worked by `kelf input` as the engineer works it with the mouse: what a click picks
// with the tool bar's load and support tools, on a plate with a hole and its labels shown.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "model/kelf_data.h"
#include "platform/vistra/text_metrics.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace fs = std::filesystem;

namespace {

// An 8 × 6 m plate with a 1 × 1 m hole from (5, 2) to (6, 3), drawn with the tool bar on an empty
// position; its points, lines and plates labelled (with the lines' lengths: "L2(l=6.00 m)").
class VorschauKlick : public kelftest::BeispielKopie {
protected:
    fs::path Platte() {
        const fs::path pos = ordner_.path() / "platte.qxx";
        CKelfData leer;
        EXPECT_TRUE(kelftest::SchreibePosition(leer, pos));
        EXPECT_EQ(Input(pos, R"(tab 2
preview command 44001
preview click 0 0
preview click 8 0
preview click 8 6
preview click 0 6
dialog CPlattenParameter
ok
end
preview click 0 0
preview command 44010
preview click 5 2
preview click 6 2
preview click 6 3
preview click 5 3
preview click 5 2
ok
)"),
                  0);
        CKelfData m;
        EXPECT_TRUE(kelftest::LiesPosition(m, pos));
        EXPECT_EQ(m.Regionen.GetCount(), 2u);
        CKelfDarstellung& d = m.Darstellung;
        d.SchriftPunkt = d.SchriftLinie = d.SchriftPlatte = 1;
        d.TypSchriftLinie = 1;
        EXPECT_TRUE(kelftest::SchreibePosition(m, pos));
        return pos;
    }
    static std::string Zahl(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
};

// The load tool on a 0.5 m grid of clicks over the plate, each at least 0.25 m from the hole: every
// click gives an area load on the plate (none on an edge line whose label lies near, none on the hole).
// In runs of up to 80 clicks, as each load opens a load case of its own and a position holds 100.
TEST_F(VorschauKlick, EveryClickInsideThePlateGivesAnAreaLoadOnThePlate) {
    const fs::path platte = Platte();
    std::vector<std::string> klicks;
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 12; ++j) {
            const double x = 0.5 * i, y = 0.5 * j;
            const double dx = std::max({5.0 - x, x - 6.0, 0.0}), dy = std::max({2.0 - y, y - 3.0, 0.0});
            if (std::hypot(dx, dy) >= 0.25) klicks.push_back(Zahl(x) + " " + Zahl(y));
        }
    ASSERT_EQ(klicks.size(), 156u);
    for (std::size_t von = 0; von < klicks.size(); von += 80) {
        const std::vector<std::string> teil(
            klicks.begin() + static_cast<std::ptrdiff_t>(von),
            klicks.begin() + static_cast<std::ptrdiff_t>(std::min(von + 80, klicks.size())));
        const fs::path pos = ordner_.path() / ("klicks" + std::to_string(von) + ".qxx");
        fs::copy_file(platte, pos);
        std::string skript = "tab 2\n";
        for (const std::string& k : teil)
            skript += "preview command 44014\npreview click " + k + "\npreview key Enter\n";
        ASSERT_EQ(Input(pos, skript + "ok\n"), 0) << kelftest::Bytes(ordner_.path() / "input.txt");
        CKelfData m;
        ASSERT_TRUE(kelftest::LiesPosition(m, pos));
        // The plate's number: the region that is not the hole.
        int nummer = 0;
        for (const CKelfRegion& r : m.Regionen)
            if (!r.IstLoch()) nummer = r.RegionsNummer;
        // The first load brings the self weight (load case 1) with it; then one load a click.
        std::vector<const CKelfLast*> lasten;
        for (const CKelfLast& l : m.Lasten)
            if (l.LastTyp != CKelfLast::kVolumenlast) lasten.push_back(&l);
        ASSERT_EQ(lasten.size(), teil.size());
        for (std::size_t k = 0; k < teil.size(); ++k) {
            EXPECT_EQ(lasten[k]->LastTyp, CKelfLast::kFlaechenlast) << "click at " << teil[k];
            EXPECT_EQ(CKelfData::ParseListe(lasten[k]->Liste), std::vector<int>{nummer})
                << "click at " << teil[k];
        }
    }
}

// A position whose loads reach load case 98: the load tool's clicks make load cases 99 and 100; the next
// ones would need 101, beyond what the calculation addresses, and are refused as they are made, with the
// limit named, while the loads before stay and the position saves at "ok".
TEST_F(VorschauKlick, TheLoadToolRefusesALoadBeyondTheHundredthLoadCaseAndKeepsTheOthers) {
    const fs::path pos = Platte();
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, pos));
    int platte = 0;
    for (const CKelfRegion& r : m.Regionen)
        if (!r.IstLoch()) platte = r.RegionsNummer;
    for (int fall = 1; fall <= 98; ++fall) {
        CKelfLast l;
        l.LastNummer = fall;
        l.LastFallnummer = fall;
        l.LastTyp = fall == 1 ? CKelfLast::kVolumenlast : CKelfLast::kFlaechenlast;
        l.Pza = fall == 1 ? 25.0 : 1.0;
        l.Pze = 0.0;
        l.Lasttext = fall == 1 ? "Eigengewicht" : " ";
        l.Liste = std::to_string(platte);
        m.Lasten.AddTail(std::move(l));
    }
    ASSERT_TRUE(kelftest::SchreibePosition(m, pos));
    // The third and fourth load are refused with a message the script confirms.
    std::string skript = "tab 2\n";
    int klick = 0;
    for (const char* k : {"1 1", "2 4", "3 4", "7 5"})
        skript += std::string("preview command 44014\npreview click ") + k + "\n" +
                  (++klick > 2 ? "answer ok\n" : "") + "preview key Enter\n";
    ASSERT_EQ(Input(pos, skript + "ok\n"), 0) << kelftest::Bytes(ordner_.path() / "input.txt");
    const std::string meldungen = kelftest::Bytes(ordner_.path() / "input.txt");
    EXPECT_NE(meldungen.find("höchstens 100 Lastfälle"), std::string::npos) << meldungen;
    EXPECT_EQ(meldungen.find("nicht zwischen 1 und 100"), std::string::npos) << meldungen;

    CKelfData gespeichert;
    ASSERT_TRUE(kelftest::LiesPosition(gespeichert, pos));
    ASSERT_EQ(gespeichert.Lasten.GetCount(), 100u);
    std::vector<int> faelle;
    for (const CKelfLast& l : gespeichert.Lasten) faelle.push_back(l.LastFallnummer);
    for (int fall = 1; fall <= 100; ++fall) EXPECT_EQ(faelle[static_cast<std::size_t>(fall - 1)], fall);
    const CKelfLast& letzte = *gespeichert.Lasten.GetTail();
    EXPECT_EQ(letzte.LastTyp, CKelfLast::kFlaechenlast);
    EXPECT_EQ(CKelfData::ParseListe(letzte.Liste), std::vector<int>{platte});
}

// "Plattenparameter ändern" (44021): the first click selects the plate, the second opens its parameters
// (here: a thickness of 30 cm typed in them).
TEST_F(VorschauKlick, TheSecondClickOnASelectedPlateOpensItsParameters) {
    const fs::path pos = Platte();
    ASSERT_EQ(Input(pos,
                    "tab 2\npreview command 44021\npreview click 2 4\n"
                    "dialog CPlattenParameter\nset 14014 30\nok\nend\npreview click 2 4\nok\n"),
              0)
        << kelftest::Bytes(ordner_.path() / "input.txt");
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, pos));
    for (const CKelfRegion& r : m.Regionen) {
        if (!r.IstLoch()) {
            EXPECT_EQ(r.RegionDicke, 30.0f);
        }
    }
}

// The plan handed to the CAD program as the preview draws it, after the load tool gave the plate an area
// load (with it the self weight, load case 1): each load has an arrow and a value of its own.
TEST_F(VorschauKlick, EachLoadOnAPlateHasAnArrowAndAValueOfItsOwn) {
    const fs::path pos = Platte();
    const fs::path kopie = ordner_.path() / "plan.xml", programm = ordner_.path() / "cad.sh";
    std::ofstream(programm) << "#!/bin/sh\ncp \"$2\" '" << kopie.string() << "'\n";
    fs::permissions(programm, fs::perms::owner_all);
    const settings::CRegSettings& einstellungen = settings::theRegSettings();
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", programm.string());
    const int rc = Input(pos,
                         "tab 2\npreview command 44014\npreview click 2 4\npreview key Enter\n"
                         "tab 5\npreview menu 10\nok\n");
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", "");
    ASSERT_EQ(rc, 0) << kelftest::Bytes(ordner_.path() / "input.txt");
    const std::string xml = kelftest::Bytes(kopie);
    // The loads' values: "Pz…" texts, each at an anchor of its own.
    static const std::regex wert(
        R"re(<p x="([^"]+)" y="([^"]+)" />\s*</contour>\s*<text [^>]*>(Pz[^<]*)</text>)re");
    std::set<std::pair<std::string, std::string>> orte;
    std::set<std::string> texte;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wert); it != std::sregex_iterator(); ++it) {
        orte.insert({(*it)[1], (*it)[2]});
        texte.insert((*it)[3]);
    }
    EXPECT_EQ(texte.size(), 2u) << xml.substr(0, 2000);
    EXPECT_EQ(orte.size(), 2u) << "the two loads' values stand on one arrow";
    // Their arrows: the tips of the lines drawn under the loads' pick ids (number × 9 + 4), one each.
    static const std::regex schaft(
        R"re(<object kind="line" pickId="(\d+)"[^>]*>\s*<contour>\s*<p [^>]*/>\s*<p x="([^"]+)" y="([^"]+)" />)re");
    std::set<std::pair<std::string, std::string>> schaefte;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), schaft); it != std::sregex_iterator(); ++it)
        if (std::stoi((*it)[1]) % 9 == 4) schaefte.insert({(*it)[2], (*it)[3]});
    EXPECT_EQ(schaefte.size(), 2u) << "the two loads share one arrow";
}

// The results chapter's raster, handed to the CAD program as the preview draws it: every value is sized
// in metres (it scales with its cell, and no layout moves it off it) and stands inside its own cell of
// the grid laid from the lower left corner of the slab's points.
TEST_F(VorschauKlick, TheRastersValuesStandInsideTheirCells) {
    const fs::path pos = Kopie("raster.qxx");
    ASSERT_EQ(kelftest::ExitCode(kelftest::KelfCalc(bin_, pos, ordner_.path())), 0);
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, pos));
    m.Raster_x = m.Raster_y = 0.5;
    ASSERT_TRUE(kelftest::SchreibePosition(m, pos));
    double x0 = INFINITY, y0 = INFINITY;
    for (const CKelfPunkt& p : m.Punkte) x0 = std::min(x0, p.X.GetValue()), y0 = std::min(y0, p.Y.GetValue());
    // The "CAD program" keeps a copy of the drawing it is given (argument 2, after its script).
    const fs::path kopie = ordner_.path() / "raster.xml", programm = ordner_.path() / "cad.sh";
    std::ofstream(programm) << "#!/bin/sh\ncp \"$2\" '" << kopie.string() << "'\n";
    fs::permissions(programm, fs::perms::owner_all);
    const settings::CRegSettings& einstellungen = settings::theRegSettings();
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", programm.string());
    const int rc =
        Input(pos,
              "tab 6\ntree 14154 Schnittgrößen\\Moment mxx [kNm/m]\ntree 14152 Lastfälle\\Lastfall [1]\n"
              "dialog CKelfEinstellungen\nselect 12320 Ergebnis\npress 14172\nok\nend\n"
              "preview command 44030\npreview menu 10\ncancel\n");
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", "");
    ASSERT_EQ(rc, 0) << kelftest::Bytes(ordner_.path() / "input.txt");
    const std::string xml = kelftest::Bytes(kopie);
    // The raster's texts (colour 0xC04040): anchor, angle, sizes and the value.
    static const std::regex wert(
        R"re(<object kind="text"[^>]*colour="12599360"[^>]*>\s*<contour>\s*<p x="([^"]+)" y="([^"]+)" />\s*</contour>\s*<text angle="([^"]+)" pointSize="([^"]+)" unitHeight="([^"]+)">([^<]*)</text>)re");
    int werte = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wert); it != std::sregex_iterator(); ++it) {
        const std::smatch& t = *it;
        ++werte;
        const double x = std::stod(t[1]), y = std::stod(t[2]), punkte = std::stod(t[4]), h = std::stod(t[5]);
        ASSERT_EQ(std::stod(t[3]), 0.0);
        ASSERT_EQ(punkte, 0.0) << t[6] << " is sized in points";
        ASSERT_GT(h, 0.0);
        // Its box at a scale of 1000 pixels a metre, back in metres.
        const vistra::TextSize g = vistra::MeasureText(t[6], 1000.0 * h);
        const double i = std::floor((x - x0) / 0.5), j = std::floor((y - y0) / 0.5);
        EXPECT_LE(x + g.width / 1000.0, x0 + 0.5 * (i + 1) + 1e-9) << t[6] << " reaches into the next cell";
        EXPECT_LE(y + g.height / 1000.0, y0 + 0.5 * (j + 1) + 1e-9) << t[6] << " reaches into the cell above";
    }
    EXPECT_GT(werte, 20);
}

}  // namespace
