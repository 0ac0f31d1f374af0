// What the design rests on and where it falls short, as `kelf calc` and `kelf report` tell it on
// the bundled example: axis distances below the cover of the stated exposure classes, and nodes
// whose shear cannot be designed (vEd > vRd,max) counted as not designed; and on a flat slab the
// stirrups at its column against the hand value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

// A 5 × 5 m plate, 20 cm, C25/30 under EC2, supported along its edges, 5 kN/m², written by hand
// with the axis distances and exposure classes given (as attributes and as an element).
std::string Quadratplatte(const std::string& achsabstaende, const std::string& klassen = "") {
    return R"(<root progname="KELF" modulename="" version="13.64"><info/><input>)" + klassen + R"(
<system Norm="1" Netzgroesse="0.5"><PunktDaten>
<Punkt PunktNummer="1" XKoord="0" YKoord="0"/><Punkt PunktNummer="2" XKoord="5" YKoord="0"/>
<Punkt PunktNummer="3" XKoord="5" YKoord="5"/><Punkt PunktNummer="4" XKoord="0" YKoord="5"/></PunktDaten>
<LinienDaten><Linie LinienNummer="1" StartPunkt="1" EndPunkt="2" Region1="1"/>
<Linie LinienNummer="2" StartPunkt="2" EndPunkt="3" Region1="1"/>
<Linie LinienNummer="3" StartPunkt="3" EndPunkt="4" Region1="1"/>
<Linie LinienNummer="4" StartPunkt="4" EndPunkt="1" Region1="1"/></LinienDaten>
<RegionsDaten><Region RegionsNummer="1" RegionGeschlossen="1" RegionDicke="20" RegionBetonID="3"
 RegionStahlID="1" )" +
           achsabstaende + R"(><Material nue="0.2"/>
<RegionsLinien><LinienNr RegLinienNummer="1"/><LinienNr RegLinienNummer="2"/><LinienNr RegLinienNummer="3"/>
<LinienNr RegLinienNummer="4"/></RegionsLinien></Region></RegionsDaten></system>
<Auflager><AuflagerDaten AuflagerNummer="1" AuflagerTyp="2" vz="-1" rx="0" ry="0" Liste="1,2,3,4"/></Auflager>
<Belastung><LastDaten LastNummer="1" LastFallnummer="1" LastTyp="3" Pza="5" Liste="1"/></Belastung>
</input></root>
)";
}

class BemessungAngaben : public kelftest::BeispielKopie {
protected:
    kelftest::KelfLauf Befehl(const std::string& befehl, const fs::path& pos) {
        return kelftest::KelfBefehl(bin_, befehl, pos, ordner_.path());
    }
    std::string Bericht(const fs::path& pos) {
        fs::path rtf = pos;
        rtf.replace_extension(".rtf");
        return bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    }
};

// The example (20 cm, axis distances bottom 3.0 (u) and 4.0 cm (v), top 3.1 and 4.3 cm) with exposure
// class XC3: EN 1992-1-1 Table 4.4N (S4) gives cmin,dur = 25 mm and Δcdev = 10 mm, cnom = 35 mm. Without
// laid bars
// ø = 10 mm:
//   outer layer of a face: 35 + 10/2 = 40 mm = 4.00 cm > 3.00 and 3.10 cm
//   inner layer (v, crossing the outer one): 35 + 10 + 10/2 = 50 mm = 5.00 cm > 4.00 and 4.30 cm
// The outer layers lie in the cover: `kelf calc`, `kelf checks`, `kelf report` and `kelf punch` refuse the
// position alike, naming plate, field, value and least value, and leave the file as it was. With the outer
// layers at 4.0 cm and the inner ones at 4.5 cm only the inner layers are short: a warning, and the
// report marks them and no longer claims that they hold the half bar.
TEST_F(BemessungAngaben, OuterLayersInsideTheCoverAreRefusedInnerOnesWarned) {
    const fs::path pos = Kopie("xc3.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.ExpositionsKlassen.XC = 3;
        // Without its laying area, whose bars would stand for the 10 mm taken here.
        d.Verlegebereiche.RemoveAll();
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string vorher = kelftest::Bytes(pos);
    for (const char* befehl : {"calc", "checks", "report", "punch"}) {
        const kelftest::KelfLauf lauf = Befehl(befehl, pos);
        EXPECT_EQ(kelftest::ExitCode(lauf), 1) << befehl << "\n" << lauf.ausgabe;
        for (const char* zeile :
             {"Platte 1 Achsabstand unten u d1u (RegionCux): 3.00 cm ist kleiner als 4.00 cm = cnom 35 mm + "
              "ø 10 mm / 2",
              "Platte 1 Achsabstand oben u d2u (RegionCox): 3.10 cm ist kleiner als 4.00 cm"})
            EXPECT_NE(lauf.ausgabe.find(zeile), std::string::npos) << befehl << ": " << zeile << "\n"
                                                                   << lauf.ausgabe;
        // The inner layers are no reason to refuse.
        EXPECT_EQ(lauf.ausgabe.find("d1v"), std::string::npos) << befehl << "\n" << lauf.ausgabe;
        EXPECT_TRUE(kelftest::Bytes(pos) == vorher) << befehl;
    }
    fs::path rtf = pos;
    rtf.replace_extension(".rtf");
    EXPECT_FALSE(fs::exists(rtf));

    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        CKelfRegion& r = *d.Regionen.GetHead();
        r.RegionCux = r.RegionCox = 4.0f;
        r.RegionCuy = r.RegionCoy = 4.5f;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    // Nor does the punching check refuse the inner layers' shortfall.
    const kelftest::KelfLauf punch = Befehl("punch", pos);
    EXPECT_NE(kelftest::ExitCode(punch), 1) << punch.ausgabe;
    EXPECT_NE(punch.ausgabe.find("Durchstanzpunkte:"), std::string::npos) << punch.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Warnung: Achsabstände unter cnom der Expositionsklassen"), std::string::npos)
        << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Platte 1, unten v: 4.50 cm < 5.00 cm = cnom 35 mm + ø 10 mm (äußere Lage) + "
                                "ø 10 mm / 2"),
              std::string::npos)
        << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Platte 1, oben v: 4.50 cm < 5.00 cm"), std::string::npos) << calc.ausgabe;
    EXPECT_EQ(calc.ausgabe.find("unten u:"), std::string::npos) << calc.ausgabe;
    const kelftest::KelfLauf bericht = Befehl("report", pos);
    EXPECT_NE(kelftest::ExitCode(bericht), 1) << bericht.ausgabe;
    const std::string text = Bericht(pos);
    bericht_test::ErwarteInFolge(
        text, {"Bemessungsgrundlagen", "d1u", "4.00 | 4.50 * | 4.00 | 4.50 *", "cnom = 35 mm",
               "Warnung: Die mit * markierten Achsabstände", "Platte 1, unten v: 4.50 cm < 5.00 cm"});
    EXPECT_EQ(text.find("enthalten dazu den halben"), std::string::npos) << text;

    // The same distances of 5.0 cm bottom v / top v and 4.0 cm u hold the cover: nothing to warn.
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        CKelfRegion& r = *d.Regionen.GetHead();
        r.RegionCuy = r.RegionCoy = 5.0f;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf genug = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(genug), 0) << genug.ausgabe;
    EXPECT_EQ(genug.ausgabe.find("Achsabstände unter cnom"), std::string::npos) << genug.ausgabe;
}

// The example as it is shipped with XC1 (3.0 / 4.0 cm at the bottom ø10, 3.1 / 4.3 cm at the top ø12) under
// the recommended values of EN 1992-1-1: cnom = max(ø; cmin,dur 15; 10) + Δcdev 10 = 25 mm (EN 1992-1-1,
// Table 4.4N, S4), so the outer layers need 25 + 5 = 30 and 25 + 6 = 31 mm, the inner ones 25 + 10 + 5 =
// 40 and 25 + 12 + 6 = 43 mm: all held, none with room to spare. It is calculated without a word on the
// cover. Without any exposure class the design basis says that the cover is not verified.
TEST_F(BemessungAngaben, ExampleDistancesHoldTheCoverOfXc1AndNoClassIsNoVerifiedCover) {
    const fs::path pos = Kopie("xc1.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.Norm, 1);
        d.ExpositionsKlassen = CExpositionsKlassen{};
        d.ExpositionsKlassen.XC = 1;
        CKelfRegion& r = *d.Regionen.GetHead();
        ASSERT_FLOAT_EQ(r.RegionCux, 3.0f);
        ASSERT_FLOAT_EQ(r.RegionCuy, 4.0f);
        ASSERT_FLOAT_EQ(r.RegionCox, 3.1f);
        ASSERT_FLOAT_EQ(r.RegionCoy, 4.3f);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    EXPECT_EQ(calc.ausgabe.find("Achsabst"), std::string::npos) << calc.ausgabe;

    const fs::path ohne = Kopie("ohne_klassen.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, ohne));
        d.ExpositionsKlassen = CExpositionsKlassen{};
        ASSERT_TRUE(kelftest::SchreibePosition(d, ohne));
    }
    const kelftest::KelfLauf bericht = Befehl("report", ohne);
    EXPECT_NE(kelftest::ExitCode(bericht), 1) << bericht.ausgabe;
    bericht_test::ErwarteInFolge(Bericht(ohne),
                                 {"Bemessungsgrundlagen", "Expositionsklassen: keine angegeben",
                                  "Die Betondeckung ist nicht nachgewiesen"});
}

// A plate drawn new on a position with exposure class XC3 (cnom = 35 mm) takes the axis distances
// the cover asks for with bars of 10 mm: 35 + 5 = 40 mm for the outer layers u, 35 + 10 + 5 = 50 mm
// for the inner layers v. The calculation warns of none of them.
TEST_F(BemessungAngaben, ANewPlateTakesTheAxisDistancesTheCoverAsksFor) {
    const fs::path pos = Kopie("neu.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.ExpositionsKlassen.XC = 3;
        // Its plate goes (to be drawn again over the same outline), and its laying area with its
        // 12 mm bars, which would ask for more than 10 mm bars do.
        d.Verlegebereiche.RemoveAll();
        d.Regionen.RemoveAll();
        for (CKelfLinie& l : d.Linien) l.Region1 = l.Region2 = 0;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    ASSERT_EQ(Input(pos,
                    "tab 2\npreview command 44001\npreview click 0 0\npreview click 6 0\n"
                    "preview click 6 4\npreview click 0 4\ndialog CPlattenParameter\nok\nend\n"
                    "preview click 0 0\nok\n"),
              0);
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.Regionen.GetCount(), 1u);
        const CKelfRegion& r = *d.Regionen.GetHead();
        EXPECT_FLOAT_EQ(r.RegionCux, 4.0f);
        EXPECT_FLOAT_EQ(r.RegionCox, 4.0f);
        EXPECT_FLOAT_EQ(r.RegionCuy, 5.0f);
        EXPECT_FLOAT_EQ(r.RegionCoy, 5.0f);
    }
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("As,erf,max unten u"), std::string::npos) << calc.ausgabe;
    EXPECT_EQ(calc.ausgabe.find("Achsabstände unter cnom"), std::string::npos) << calc.ausgabe;
}

// The example's permanent load raised from 10 to 300 kN/m² (load 1, column 4 of the loads grid):
// the column takes well over 1000 kN, and vEd at its nodes passes vRd,max of the 20 cm slab
// (0.5·ν·fcd·z = 0.5 · 0.528 · 17.0 · 0.9 · 0.17 m = 687 kN/m for C30/37). Those nodes have no shear
// design: they are counted as not designed, by kind, and the calculation ends with 4; the report
// names them.
TEST_F(BemessungAngaben, ShearBeyondVRdMaxCountsAsNotDesigned) {
    const fs::path pos = Kopie("schub.qxx");
    ASSERT_EQ(Input(pos, "tab 5\ncell 14070 1 4 300\nok\n"), 0);
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 4) << calc.ausgabe;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(calc.ausgabe, m, std::regex("Nicht bemessene Knoten: (\\d+)")))
        << calc.ausgabe;
    EXPECT_GT(std::stoi(m[1]), 0) << calc.ausgabe;
    const int gesamt = std::stoi(m[1]);
    // The status line says so too: "berechnet (0)" alone read as a slab designed throughout.
    EXPECT_NE(calc.ausgabe.find("Status:     berechnet (0), " + std::string(m[1]) + " Knoten nicht bemessen"),
              std::string::npos)
        << calc.ausgabe;
    ASSERT_TRUE(
        std::regex_search(calc.ausgabe, m, std::regex("Schub: (\\d+) (\\([0-9, .]+\\)), vEd > vRd,max")))
        << calc.ausgabe;
    const int schub = std::stoi(m[1]);
    const std::string knoten = m[2];
    EXPECT_GT(schub, 0) << calc.ausgabe;
    EXPECT_LE(schub, gesamt) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Biegung: "), std::string::npos) << calc.ausgabe;

    const kelftest::KelfLauf bericht = Befehl("report", pos);
    // Nodes not designed (4), but the calculation cleared the example's checks: 3 comes first.
    EXPECT_EQ(kelftest::ExitCode(bericht), 3) << bericht.ausgabe;
    const std::string text = Bericht(pos);
    // The same nodes as the summary's, on the first page and in the design basis.
    const std::string satz = "Querkraft " + std::to_string(schub) + " (Knoten " +
                             knoten.substr(1, knoten.size() - 2) + "; vEd > vRd,max";
    bericht_test::ErwarteInFolge(
        text, {"Nicht bemessene Knoten (in den Bewehrungstabellen mit n. b. oder n. z. bezeichnet):", satz,
               "Modelldaten", "Bemessungsgrundlagen", satz});
}

// A plate written by hand without the reinforcement directions takes the documented 0° and 90°:
// with both at 0 the layers would lie along x and no node could be designed. A 5 × 5 m plate,
// 20 cm, C30/37, on walls, 5 kN/m²: mxx,max = 0.0442 · 5 · 25 = 5.5 kNm/m (Navier, ν = 0.2), as
// bottom about 5.5 / (0.9 · 0.17 · 43.5) = 0.8 cm²/m in both directions.
TEST_F(BemessungAngaben, DirectionsLeftOutAreTheDefaultOnes) {
    const fs::path pos = ordner_.path() / "ohne_winkel.qxx";
    std::ofstream(pos) << Quadratplatte(R"(RegionCox="3" RegionCoy="3" RegionCux="3" RegionCuy="3")");
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Nicht bemessene Knoten: 0"), std::string::npos) << calc.ausgabe;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    EXPECT_EQ(d.Regionen.GetHead()->Winkel_xu, 0.0);
    EXPECT_EQ(d.Regionen.GetHead()->Winkel_xv, 90.0);
    std::smatch m;
    for (const char* lage : {"unten u", "unten v"}) {
        ASSERT_TRUE(std::regex_search(calc.ausgabe, m,
                                      std::regex(std::string("As,erf,max ") + lage + " = ([0-9.]+) cm²/m")))
            << calc.ausgabe;
        EXPECT_NEAR(std::stod(m[1]), 0.8, 0.25) << lage;
    }
}

// A plate stored without axis distances reads those a new plate gets, not 0 (which the design took
// as 3 cm and the cover check as a shortfall): with XC1 under the recommended values of EN 1992-1-1,
// cnom = max(ø 10; cmin,dur 15; 10) + Δcdev 10 = 25 mm, the outer layers 25 + 5 = 30 mm, the inner ones
// 25 + 10 + 5 = 40 mm. Distances it names stay as they are.
TEST_F(BemessungAngaben, AxisDistancesLeftOutAreThoseOfANewPlate) {
    const std::string xc1 = R"(<expositionsKlassen X0="0" XC="1" XD="0" XS="0" XF="0" XA="0" W="0"/>)";
    const fs::path ohne = ordner_.path() / "ohne_abstaende.qxx";
    std::ofstream(ohne) << Quadratplatte("", xc1);
    const kelftest::KelfLauf calc = Befehl("calc", ohne);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    EXPECT_EQ(calc.ausgabe.find("Achsabstände unter cnom"), std::string::npos) << calc.ausgabe;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, ohne));
    const CKelfRegion& r = *d.Regionen.GetHead();
    EXPECT_FLOAT_EQ(r.RegionCux, 3.0f);
    EXPECT_FLOAT_EQ(r.RegionCox, 3.0f);
    EXPECT_FLOAT_EQ(r.RegionCuy, 4.0f);
    EXPECT_FLOAT_EQ(r.RegionCoy, 4.0f);

    const fs::path mit = ordner_.path() / "mit_abstaenden.qxx";
    std::ofstream(mit) << Quadratplatte(R"(RegionCox="2.5" RegionCoy="3" RegionCux="2.5" RegionCuy="3")",
                                        xc1);
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, mit));
    EXPECT_FLOAT_EQ(m.Regionen.GetHead()->RegionCux, 2.5f);
    EXPECT_FLOAT_EQ(m.Regionen.GetHead()->RegionCoy, 3.0f);
}

// Under the UK annex the cover of XC1 follows BS 8500-1: cnom = max(ø; cmin,dur; 10 mm) + Δcdev with
// cmin,dur = 15 mm and Δcdev = 10 mm, so 25 mm for bars up to 15 mm. A plate stored without axis
// distances takes cnom + ø/2 = 25 + 5 = 30 mm for the outer layers and 25 + 10 + 5 = 40 mm for the
// inner ones (not the 35 and 45 mm of cnom 30 mm of DIN 1045-1 with its 20 mm bond minimum), and the
// report states the 25 mm it checks with. Outer distances of 2.5 cm fall short of 3.00 cm and are refused.
// The German annex (stored code 10) keeps DIN 1045-1's cnom = cmin 10 + Δc 10 = 20 mm (its Table 4.4DE):
// 2.5 cm hold there.
TEST_F(BemessungAngaben, UkAnnexCoverOfXc1FollowsBs8500) {
    const std::string xc1 = R"(<expositionsKlassen X0="0" XC="1" XD="0" XS="0" XF="0" XA="0" W="0"/>)";
    const auto uk = [](std::string position) {
        position.replace(position.find(R"(Norm="1")"), 8, R"(Norm="12")");
        return position;
    };
    const fs::path ohne = ordner_.path() / "uk_ohne_abstaende.qxx";
    std::ofstream(ohne) << uk(Quadratplatte("", xc1));
    const kelftest::KelfLauf calc = Befehl("calc", ohne);
    EXPECT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    EXPECT_EQ(calc.ausgabe.find("Achsabstände unter cnom"), std::string::npos) << calc.ausgabe;
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, ohne));
        ASSERT_EQ(d.Norm, 12);
        const CKelfRegion& r = *d.Regionen.GetHead();
        EXPECT_FLOAT_EQ(r.RegionCux, 3.0f);
        EXPECT_FLOAT_EQ(r.RegionCox, 3.0f);
        EXPECT_FLOAT_EQ(r.RegionCuy, 4.0f);
        EXPECT_FLOAT_EQ(r.RegionCoy, 4.0f);
    }
    const kelftest::KelfLauf bericht = Befehl("report", ohne);
    EXPECT_NE(kelftest::ExitCode(bericht), 1) << bericht.ausgabe;
    const std::string text = Bericht(ohne);
    bericht_test::ErwarteInFolge(text, {"Bemessungsgrundlagen", "3.00 | 4.00 | 3.00 | 4.00", "cnom = 25 mm",
                                        "15 mm für XC1 nach BS 8500-1", "dev = 10 mm"});
    EXPECT_EQ(text.find("cnom = 20 mm"), std::string::npos) << text;

    const fs::path knapp = ordner_.path() / "uk_knapp.qxx";
    std::ofstream(knapp) << uk(
        Quadratplatte(R"(RegionCox="2.5" RegionCoy="4" RegionCux="2.5" RegionCuy="4")", xc1));
    const kelftest::KelfLauf warnung = Befehl("calc", knapp);
    EXPECT_EQ(kelftest::ExitCode(warnung), 1) << warnung.ausgabe;
    EXPECT_NE(warnung.ausgabe.find("Platte 1 Achsabstand unten u d1u (RegionCux): 2.50 cm ist kleiner als "
                                   "3.00 cm = cnom 25 mm + ø 10 mm / 2"),
              std::string::npos)
        << warnung.ausgabe;
    EXPECT_EQ(warnung.ausgabe.find("d1v"), std::string::npos) << warnung.ausgabe;

    const fs::path ec2 = ordner_.path() / "ec2_de_knapp.qxx";
    std::string de = Quadratplatte(R"(RegionCox="2.5" RegionCoy="3.5" RegionCux="2.5" RegionCuy="3.5")", xc1);
    de.replace(de.find(R"(Norm="1")"), 8, R"(Norm="10")");
    std::ofstream(ec2) << de;
    ASSERT_EQ(kelftest::ExitCode(Befehl("calc", ec2)), 0);
    ASSERT_NE(kelftest::ExitCode(Befehl("report", ec2)), 1);
    EXPECT_NE(Bericht(ec2).find("cnom = 20 mm"), std::string::npos);
}

// The example under the recommended values of EN 1992-1-1 with XC1: cnom = max(ø; cmin,dur; 10 mm) +
// Δcdev = max(10; 15; 10) + 10 = 25 mm (Table 4.4N, S4; Δcdev recommended 10 mm), and the report says where
// it comes from. Outer layers 2.5 cm < 25 + 5 = 30 mm are refused with that cnom (DIN 1045-1's 20 mm let them
// pass).
TEST_F(BemessungAngaben, RecommendedValuesCoverOfXc1FollowsTable44N) {
    const fs::path pos = Kopie("empfohlen.qxx");
    const kelftest::KelfLauf bericht = Befehl("report", pos);
    EXPECT_EQ(kelftest::ExitCode(bericht), 0) << bericht.ausgabe;
    const std::string text = Bericht(pos);
    bericht_test::ErwarteInFolge(text, {"Bemessungsgrundlagen", "3.00 | 4.00 | 3.10 | 4.30", "cnom = 25 mm",
                                        "15 mm nach EN 1992-1-1, Tabelle 4.4N (Anforderungsklasse S4)",
                                        "dev = 10 mm (empfohlener Wert)"});
    EXPECT_EQ(text.find("cnom = 20 mm"), std::string::npos) << text;

    const fs::path knapp = Kopie("empfohlen_knapp.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, knapp));
        d.Regionen.GetHead()->RegionCux = 2.5f;
        ASSERT_TRUE(kelftest::SchreibePosition(d, knapp));
    }
    const kelftest::KelfLauf calc = Befehl("calc", knapp);
    EXPECT_EQ(kelftest::ExitCode(calc), 1) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Platte 1 Achsabstand unten u d1u (RegionCux): 2.50 cm ist kleiner als "
                                "3.00 cm = cnom 25 mm + ø 10 mm / 2"),
              std::string::npos)
        << calc.ausgabe;
}

// SIA 262 names no least thickness of a slab with shear reinforcement (EN 1992-1-1, 9.3.2(1) and DIN
// 1045-1, 13.3.1 ask 200 mm): the design basis of a slab under SIA 262 says that none is applied. Where
// stirrups are needed the slab gets at least SIA 262's least ratio, and the design basis says so.
TEST_F(BemessungAngaben, DesignBasisUnderSia262SaysNoLeastThicknessAndTheLeastStirrupRatio) {
    const auto sia = [](std::string position) {
        position.replace(position.find(R"(Norm="1")"), 8, R"(Norm="2")");
        return position;
    };
    const fs::path pos = ordner_.path() / "sia.qxx";
    std::ofstream(pos) << sia(Quadratplatte(R"(RegionCox="3" RegionCoy="4" RegionCux="3" RegionCuy="4")"));
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    const kelftest::KelfLauf bericht = Befehl("report", pos);
    EXPECT_NE(kelftest::ExitCode(bericht), 1) << bericht.ausgabe;
    bericht_test::ErwarteInFolge(
        Bericht(pos), {"Bemessungsgrundlagen", "SIA 262", "Querkraftbewehrung als senkrechte Bügel",
                       "SIA 262 nennt keine Mindestdicke von Platten mit Querkraftbewehrung",
                       "asw = max(vd/(z·fsd·cot α); ρw,min) mit ρw,min = 0.001·√(fck/30)·500/fsk "
                       "(SIA 262, 5.5.2.2)"});
}

// The flat slab of the punching tests (3 × 2 bays of 6 × 5 m, 24 cm, C30/37 after the German annex,
// axis distances 3.5 cm: d = 0.205 m; twelve columns, g 6.5 / q 4.0 kN/m²) needs stirrups beside
// its interior column at (12, 5). The report's largest stirrups per plate give each direction's
// node with vx, vy and ved; by hand after EN 1992-1-1 with NA Germany, 6.2.3(2), σcp = 0:
//   z = 0.9·0.205 = 0.1845 m, VRd,cc = 0.5·0.48·30^(1/3)·z = 0.24·3.10723·0.1845 = 137.59 kN/m
//   cot θ = 1.2/(1 − VRd,cc/ved) within 1.0 … 3.0, asw = ved/(cot θ·z·fyd), fyd = 434.78 N/mm²
//   u: vx −242.40, vy −62.30, ved 250.28: cot θ = 1.2/(1 − 137.59/250.28) = 2.6651,
//      asw = 0.25028/(2.6651·0.1845·434.78)·1e4 = 11.71, u share 242.40²/250.28² = 0.9380: 10.98
//   v: vx 25.26, vy −445.71, ved 446.42: cot θ = 1.2/(1 − 137.59/446.42) = 1.7346,
//      asw = 0.44642/(1.7346·0.1845·434.78)·1e4 = 32.08, v share 445.71²/446.42² = 0.9968: 31.98
// Each column holds one direction's share of the node's stirrups; the design basis says so, and
// which d, z and cot θ the printed values rest on, so that the engineer can check them.
TEST_F(BemessungAngaben, FlatSlabStirrupsAreTheHandValueSplitByDirection) {
    const fs::path pos = ordner_.path() / "flachdecke.qxx";
    fs::copy_file(fs::path(src_) / "tests" / "punching" / "daten" / "flachdecke.qxx", pos);
    ASSERT_EQ(kelftest::ExitCode(Befehl("combinations", pos)), 0);
    const kelftest::KelfLauf calc = Befehl("calc", pos);
    ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    const kelftest::KelfLauf bericht = Befehl("report", pos);
    ASSERT_EQ(kelftest::ExitCode(bericht), 0) << bericht.ausgabe;
    const std::string text = Bericht(pos);
    bericht_test::ErwarteInFolge(
        text, {"Bemessungsgrundlagen",
               "cot θ = (1.2 + 1.4·σcp/fcd) / (1 − VRd,cc/VEd) mit VRd,cc = 0.5·0.48·fck^(1/3)·(1 − "
               "1.2·σcp/fcd)·z und 1.0 ≤ cot θ ≤ 3.0 je Knoten, innerer Hebelarm z = 0.9·d",
               "statische Höhe d = h − Achsabstand der unteren Lage in Richtung u",
               "die Bügel eines Knotens (asw für die Bemessungsquerkraft ved, in cm²/m je m Platte) stehen "
               "in den Tabellen nach Richtung geteilt, Rtg. u asw·vx²/(vx² + vy²) und Rtg. v "
               "asw·vy²/(vx² + vy²): einzulegen ist je Knoten die Summe beider"});

    const std::size_t tabelle = text.find("Lastkollektive Extremum max/min pro Platte");
    ASSERT_NE(tabelle, std::string::npos) << text;
    const double z = 0.9 * 0.205, fyd = 500.0 / 1.15;
    const double vrdcc = 0.24 * std::cbrt(30.0) * z;
    struct Fall {
        std::string index;
        double hand;  // the comment's value
    } faelle[] = {{",uw", 10.98}, {",vw", 31.98}};
    for (const Fall& f : faelle) {
        const std::size_t stelle = text.find(f.index, tabelle);
        ASSERT_NE(stelle, std::string::npos) << f.index;
        const std::size_t anfang = text.rfind('\n', stelle) + 1;
        const std::string zeile = text.substr(anfang, text.find('\n', stelle) - anfang);
        const std::vector<std::string> z6 = bericht_test::Zellen(zeile);
        ASSERT_GE(z6.size(), 6u) << zeile;
        const std::size_t n = z6.size();
        // ... | vx | vy | ved | vRdctmin | vRdct | as Schub
        const double vx = std::stod(z6[n - 6]), vy = std::stod(z6[n - 5]), ved = std::stod(z6[n - 4]);
        const double as = std::stod(z6[n - 1]);
        const double v = ved / 1000.0;
        const double cot = std::clamp(1.2 / (1.0 - vrdcc / v), 1.0, 3.0);
        const double asw = v / (cot * z * fyd) * 1e4;
        const double komponente = f.index == ",uw" ? vx : vy;
        EXPECT_NEAR(as, asw * komponente * komponente / (vx * vx + vy * vy), 0.01) << zeile;
        EXPECT_NEAR(as, f.hand, 0.005) << f.index;
    }
}

}  // namespace
