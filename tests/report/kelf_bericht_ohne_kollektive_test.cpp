// The whole road on a position without load combinations (the bundled two-field slab with its
// combinations and actions taken out): `kelf calc`, `kelf report --all`, `kelf draw`. The
// numbers of the report are checked against the results the calculation stored in the position.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

std::string Zwei(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    if (s == "-0.00") s = "0.00";
    return s;
}

class OhneKollektive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        // The two-field example's system (its own output selection, no checks), and whatever it
        // carries: no combinations, no actions, no load case assigned to one
        // (assigned load cases without combinations are a calculation of their own, exit 5).
        fs::copy_file(fs::path(quelle) / "examples" / "aufbau" / "platte-system.qxx", Pfad("platte.qxx"));
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(Pfad("platte.qxx"));
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        m.Kollektive.clear();
        m.m_lkData.einwirkungen.clear();
        m.m_lkData.lastfaelle.clear();
        m.WriteData(doc);
        ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }

    os::PrivateTempFolder ordner_{"kelf-ohne-lk"};
};

// The cells, from x on, of the first table row at or after line `ab` that holds the place x, y
// (a node number may stand before it; a row may hold two places).
std::vector<std::string> Zeile(const std::vector<std::string>& zeilen, std::size_t ab, const std::string& x,
                               const std::string& y) {
    for (std::size_t i = ab; i < zeilen.size(); ++i) {
        std::vector<std::string> zellen;
        for (std::size_t a = 0, e; (e = zeilen[i].find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(zeilen[i].substr(a, e - a));
        for (std::size_t c = 0; c + 1 < zellen.size(); ++c)
            if (zellen[c] == x && zellen[c + 1] == y)
                return std::vector<std::string>(zellen.begin() + static_cast<long>(c), zellen.end());
    }
    return {};
}

std::size_t Nach(const std::vector<std::string>& zeilen, const std::string& titel, std::size_t ab = 0) {
    const auto it = std::find_if(zeilen.begin() + static_cast<long>(ab), zeilen.end(),
                                 [&](const std::string& z) { return z.rfind(titel, 0) == 0; });
    return static_cast<std::size_t>(it - zeilen.begin());
}

TEST_F(OhneKollektive, EveryTableAndPictureHasItsValuesOrSaysWhyNot) {
    const std::string pos = Pfad("platte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));

    // The stored results: per node the bending reinforcement of both load cases and the envelope.
    CKelfData m;
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
        ASSERT_NE(doc, 0u);
        ASSERT_NE(m.ReadData(doc), 0);
        QXDOM_CloseDoc(doc);
    }
    ASSERT_TRUE(m.HatErgebnisse());
    ASSERT_EQ(m.AnzahlLastfaelle, 2);
    const int nLF = 2;
    // The node with the largest top reinforcement u of load case 1 among those that stand alone at
    // their place (the copies of a split node share the place but not the moments).
    const auto allein = [&](int k) {
        const CKelfFEKnoten& a = m.FEKnoten[static_cast<std::size_t>(k)];
        return std::count_if(m.FEKnoten.begin(), m.FEKnoten.end(), [&](const CKelfFEKnoten& b) {
                   return std::fabs(a.x - b.x) < 0.005 && std::fabs(a.y - b.y) < 0.005;
               }) == 1;
    };
    int knoten = -1;
    for (int k = 0; k < static_cast<int>(m.FEKnoten.size()); ++k)
        if (allein(k) && (knoten < 0 || m.Ergebnis.Get(k, 0, 19) > m.Ergebnis.Get(knoten, 0, 19))) knoten = k;
    ASSERT_GE(knoten, 0);
    ASSERT_GT(m.Ergebnis.Get(knoten, 0, 19), 0.5);
    // The envelope over the load cases is the larger requirement of the two, layer by layer.
    for (int c = 17; c <= 20; ++c)
        EXPECT_DOUBLE_EQ(m.Ergebnis.Get(knoten, nLF, c),
                         std::max(m.Ergebnis.Get(knoten, 0, c), m.Ergebnis.Get(knoten, 1, c)))
            << c;

    ASSERT_EQ(Kelf({"report", pos, "--all"}, "report.txt"), 0) << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string ausgabe = bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("platte.rtf")));
    const auto zeilen = bericht_test::Zeilen(rtf);

    // No picture the drawing refuses: the support extremum pictures are named as left out, once per
    // chapter, with the reason.
    EXPECT_EQ(ausgabe.find("nicht darstellbar"), std::string::npos) << ausgabe;
    EXPECT_EQ(rtf.find("nicht darstellbar"), std::string::npos);
    std::size_t ohneLastarten = 0;
    for (auto p = rtf.find("ohne Lastkollektive sind keine Lastarten"); p != std::string::npos;
         p = rtf.find("ohne Lastkollektive sind keine Lastarten", p + 1))
        ++ohneLastarten;
    EXPECT_EQ(ohneLastarten, 3u) << ausgabe;

    // The steel's strength and modulus from its grade (B500B: fyk 500 N/mm², E 200000 N/mm²).
    bericht_test::ErwarteInFolge(rtf, {"Betonstahl EC2:2005", "B500B | 500.00 | 200000.00 | 78.50"});

    // The reinforcement chapter's node tables have rows: the envelope over the load cases and load
    // case 1 at that node, as stored.
    const std::size_t bewehrung = Nach(zeilen, "Bewehrung der Lastfälle");
    ASSERT_LT(bewehrung, zeilen.size());
    const CKelfFEKnoten& n = m.FEKnoten[static_cast<std::size_t>(knoten)];
    for (const auto& [titel, slot] : std::vector<std::pair<std::string, int>>{
             {"Lastfälle Extremum alle Knotenwerte", nLF}, {"Lastfall 1 alle Knotenwerte", 0}}) {
        SCOPED_TRACE(titel);
        const std::size_t ab = Nach(zeilen, titel, bewehrung);
        ASSERT_LT(ab, zeilen.size());
        const auto z = Zeile(zeilen, ab, Zwei(n.x), Zwei(n.y));
        ASSERT_EQ(z.size(), 10u);
        for (int c = 17; c <= 20; ++c)
            EXPECT_EQ(z[static_cast<std::size_t>(c - 11)], Zwei(m.Ergebnis.Get(knoten, slot, c))) << c;
    }
    EXPECT_NE(Zwei(m.Ergebnis.Get(knoten, nLF, 19)), "0.00");

    // No combinations: no table of a combination extremum that would only repeat zeros.
    EXPECT_EQ(rtf.find("Lastkollektive Extremum"), std::string::npos);

    // The averaged reaction of the interior line L5 (block form), from the stored nodal forces: each
    // place of the line once (the mesh splits its nodes into one copy per plate, each copy carrying
    // the place's whole force) and an end shared by k support lines with 1/k:
    // a = (Σ places Az − Az(start) (1 − 1/k0) − Az(end) (1 − 1/k1)) / L.
    const CKelfLagerLinie* l5 = nullptr;
    for (const CKelfLagerLinie& l : m.LagerLinien)
        if (l.LinienNummer == 5) l5 = &l;
    ASSERT_NE(l5, nullptr);
    ASSERT_EQ(l5->Mittelungstyp, 1);
    std::vector<std::pair<double, double>> orte;  // (y, Az) of each place
    for (const int k : l5->Knotendaten) {
        const double y = m.FEKnoten[static_cast<std::size_t>(k)].y;
        if (std::none_of(orte.begin(), orte.end(),
                         [&](const auto& o) { return std::fabs(o.first - y) < 1e-6; }))
            orte.emplace_back(y, m.Ergebnis.Get(k, 0, 8));
    }
    std::sort(orte.begin(), orte.end());
    ASSERT_GE(orte.size(), 3u);
    double summe = 0.0;
    for (const auto& o : orte) summe += o.second;
    summe -=
        orte.front().second * (1.0 - 1.0 / l5->AnzAnfang) + orte.back().second * (1.0 - 1.0 / l5->AnzEnde);
    const double a = summe / l5->LinienLaenge;
    // Block form: every place of the line shows a, once for both plates its copies lie in.
    const std::size_t gemittelt = Nach(zeilen, "Gemittelte Auflagerreaktionen");
    const std::size_t lf1 = Nach(zeilen, "Lastfall 1 alle Knotenwerte", gemittelt);
    ASSERT_LT(lf1, zeilen.size());
    const auto z = Zeile(zeilen, lf1, "5.00", "2.50");
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[2], "1/2");
    EXPECT_EQ(z[3], "L5");
    EXPECT_EQ(z[4], Zwei(a)) << "S = " << summe;
    // The values "auf L…" of the max/min tables name the form whose peak they are.
    EXPECT_NE(rtf.find("Rechteck S/L, Trapez 1.33·S/L, Dreieck 2·S/L"), std::string::npos);

    // The report stays small: pictures as palette PNGs at print resolution, rows sharing their
    // definition. "--all" holds a 3D picture beside every 2D one; their shaded surfaces rarely fit a
    // palette (about 3.5 MB of the 6 MB).
    EXPECT_LT(fs::file_size(Pfad("platte.rtf")), 8u * 1024u * 1024u);
    // The report of the position's own selection stays small: pictures as palette PNGs at print
    // resolution, rows sharing their definition (--all adds the shaded 3D pictures, kept in full colour).
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("auswahl.rtf")}, "auswahl.txt"), 0)
        << bericht_test::LiesDatei(Pfad("auswahl.txt"));
    EXPECT_LT(fs::file_size(Pfad("auswahl.rtf")), 3u * 1024u * 1024u);

    // An envelope that does not exist is refused; the one over the load cases is drawn.
    EXPECT_EQ(Kelf({"draw", pos, "--view", "result", "--component", "asou", "--extremum", "combinations",
                    "--out", Pfad("k.png")},
                   "draw.txt"),
              1);
    EXPECT_NE(bericht_test::LiesDatei(Pfad("draw.txt")).find("keine Lastkollektive"), std::string::npos);
    EXPECT_FALSE(fs::exists(Pfad("k.png")));
    EXPECT_EQ(Kelf({"draw", pos, "--view", "result", "--component", "asou", "--extremum", "cases", "--out",
                    Pfad("f.png")},
                   "draw.txt"),
              0);
}

}  // namespace
