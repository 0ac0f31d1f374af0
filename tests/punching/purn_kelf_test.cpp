// The punching check through the programs: a slab position is calculated by
// `kelf calc`, three punching points are added to it, and `kelf punch` checks
// them with the material database beside the program.
// EC2 (model code 1), C30/37 (fck 30, γc 1.5) and B500A (fyk 500, fyd
// 434.78); slab 25 cm, covers 5 cm: hm = 20 cm; column 40 × 40 cm; As 20
// cm²/m (ρ 1 %), above what the moments of -60 kNm/m need (about 7.3).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "punching/purn_daten.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace testmodell;

using BeispielPunch = kelftest::BeispielKopie;

// The column at slab point `nr`, at (x, y) m.
std::unique_ptr<CPurnDaten> Stuetze(double v, int ibTyp, int nr, double x = 3.0, double y = 3.0) {
    auto f = std::make_unique<CPurnDaten>();
    f->ipktnr = nr;
    f->X = x;
    f->Y = y;
    f->BemV = 2;
    f->Btg = 4;  // C30/37 in the database's EC2 list
    f->Stg = 0;  // B500A
    f->IbTyp = ibTyp;
    f->Sauf = 2;
    f->D = 25.0;
    f->Dboksi = 5.0;
    f->Dboeta = 5.0;
    f->Bst = 40.0;
    f->Dst = 40.0;
    f->Rd = 1000.0;
    f->Rb = 1000.0;
    f->Asx = 20.0;
    f->Asy = 20.0;
    if (v > 0.0) {
        f->Lf = 1;
        f->Lasten[0].Aufla = v;
        f->Lasten[0].Mx = -60.0;
        f->Lasten[0].My = -60.0;
    }
    return f;
}

// A 6 × 6 m slab of 25 cm with one column at point 5 carrying V kN without moments, after code
// `norm`, its punching piece selected for the report, saved as "platte.qxx" in a new folder named
// after `name`; `anpassen` sets what the test varies on the point.
fs::path EineStuetze(const std::string& name, int norm, double v, void (*anpassen)(CPurnDaten&)) {
    const fs::path ordner = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    CKelfData d;
    Rechteck(d, 6.0, 6.0, 25.0f);
    d.AnzahlLastfaelle = 1;
    d.Norm = norm;
    auto f = Stuetze(v, 1, 5);
    f->Lasten[0].Mx = f->Lasten[0].My = 0.0;
    anpassen(*f);
    d.PurnDaten.push_back(std::move(f));
    d.AusgabeCodes = {650000, 650002, 650001};
    EXPECT_TRUE(kelftest::SchreibePosition(d, pos));
    return pos;
}

TEST(PurnKelf, PunchingPointsOfACalculatedPosition) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("purn_kelf_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Rechteck(d, 6.0, 6.0, 25.0f);
        BetonC30(*d.GetRegion(1), 5.0f);
        Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
        Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
        d.AnzahlLastfaelle = 1;
        d.Norm = 1;
        d.Netzgroesse = 0.5;
        d.ProgressDlg = 1;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rcCalc, calc] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rcCalc)) << calc;
    ASSERT_EQ(WEXITSTATUS(rcCalc), 0) << calc;
    {
        // The engineer adds the punching points to the calculated position.
        CKelfData g;
        ASSERT_TRUE(kelftest::LiesPosition(g, pos));
        ASSERT_TRUE(g.HatErgebnisse());
        g.PurnDaten.push_back(Stuetze(500.0, 0, 5));
        g.PurnDaten.push_back(Stuetze(700.0, 1, 6, 2.0, 4.0));
        g.PurnDaten.push_back(Stuetze(0.0, 0, 7));  // no loads
        // And a section line and an output selection, the other input kept beside the results.
        CKelfSchnittlinie s;
        s.Nummer = 1;
        s.StartY = s.EndeY = 3.0;
        s.EndeX = 6.0;
        g.Schnittlinien.AddTail(s);
        g.AusgabeCodes = {100000, 110000};
        fs::remove(pos);
        ASSERT_TRUE(kelftest::SchreibePosition(g, pos));
    }
    {
        // A recalculation keeps all of it.
        const auto [rc, text] = kelftest::KelfCalc(bin, pos, ordner);
        ASSERT_TRUE(WIFEXITED(rc)) << text;
        ASSERT_EQ(WEXITSTATUS(rc), 0) << text;
        CKelfData g;
        ASSERT_TRUE(kelftest::LiesPosition(g, pos));
        EXPECT_TRUE(g.HatErgebnisse());
        EXPECT_EQ(g.PurnDaten.size(), 3u);
        ASSERT_EQ(g.Schnittlinien.GetCount(), 1u);
        EXPECT_EQ(g.Schnittlinien.GetHead()->EndeX, 6.0);
        EXPECT_EQ(g.AusgabeCodes, (std::vector<std::int32_t>{100000, 110000}));
    }

    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    fs::remove_all(ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << text;
    EXPECT_EQ(WEXITSTATUS(rc), 3) << text;  // the third point has invalid input

    auto hat = [&t = text](const std::string& teil) { return t.find(teil) != std::string::npos; };
    EXPECT_TRUE(hat("Durchstanzpunkte: 3\n")) << text;
    EXPECT_TRUE(hat("mit fck\t\t = 30.00 MN/m²\tk\t\t = 2.00\n")) << text;
    // Point 1: u1 = 4·40 + 2π·40 = 411.33 cm; vEd = 1.15·500/(4.1133·0.2) =
    // 698.96 < vRd,c = 0.12·2·(100·0.01·30)^0.333 = 744.89 kN/m².
    EXPECT_TRUE(hat("Plattenpunkt 5: keine Durchstanzbewehrung nötig\n")) << text;
    EXPECT_TRUE(hat("ui\t\t\t = 4.11 m\t\tved\t\t = 698.96 kN/m²\n")) << text;
    EXPECT_TRUE(hat("da ved = 698.96 [kN/m²] < vRd,c = 744.89 [kN/m²]")) << text;
    // Point 2: vEd = 978.53; Asw = (978.53 − 0.75·744.89)·4.1133·0.15/(1.5·30) = 5.76 cm².
    EXPECT_TRUE(hat("Plattenpunkt 6: Schubbewehrung\n")) << text;
    EXPECT_TRUE(hat("ASw = 5.76 cm² (senkrechte Bügel)")) << text;
    // The position has no combinations to choose from: the message says where they are formed.
    EXPECT_TRUE(
        hat("Plattenpunkt 7: ungültige Eingabe\n  Meldung: Keine Lasten vorhanden. Die Lasten eines "
            "Durchstanzpunktes sind Lastkollektive aus den Ergebnissen der Platte, und die Position hat "
            "keine. Bitte bilden Sie die Lastkombinationen im Kapitel \"Belastung\""))
        << text;
}

// The example's point with its one chosen combination taken away: `kelf punch` says, as the punching
// chapter does, which list the loads come from and what to choose there, and still exits 3.
TEST_F(BeispielPunch, APointWithoutLoadsIsToldWhereTheyComeFrom) {
    const fs::path pos = Kopie("ohne_lasten.qxx");
    std::string text;
    {
        std::ifstream in(pos, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t lasten = text.find("<Lasten Mx=");
    ASSERT_NE(lasten, std::string::npos);
    text.erase(lasten, text.find("/>", lasten) + 2 - lasten);
    const std::size_t lf = text.find(" Lf=\"1\" ");
    ASSERT_NE(lf, std::string::npos);
    text.replace(lf, 7, " Lf=\"0\" ");
    std::ofstream(pos, std::ios::binary | std::ios::trunc) << text;

    const kelftest::KelfLauf punch = kelftest::KelfBefehl(bin_, "punch", pos, ordner_.path());
    EXPECT_EQ(kelftest::ExitCode(punch), 3) << punch.ausgabe;
    EXPECT_NE(punch.ausgabe.find("Plattenpunkt 7: ungültige Eingabe\n  Meldung: Keine Lasten vorhanden. Für "
                                 "Plattenpunkt 7 ist in der Liste der Lastkollektive (\"Mehrfachauswahl "
                                 "durch Mausklick\") keines gewählt"),
              std::string::npos)
        << punch.ausgabe;
    EXPECT_NE(punch.ausgabe.find("klicken Sie in der Liste ein Lastkollektiv an (etwa \"Lastkollektiv "
                                 "Extremum\")"),
              std::string::npos)
        << punch.ausgabe;
}

// A point that lies on no plate has no slab to be checked in: refused by name, the others checked.
// A position whose records name objects that are not there is refused as a whole (exit 3).
TEST(PurnKelf, PointOffTheSlabAndBrokenReferencesAreRefused) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("purn_kelf_lage_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Rechteck(d, 6.0, 6.0, 25.0f);
        BetonC30(*d.GetRegion(1), 5.0f);
        d.AnzahlLastfaelle = 1;
        d.Norm = 1;
        d.PurnDaten.push_back(Stuetze(500.0, 0, 5));
        d.PurnDaten.push_back(Stuetze(500.0, 0, 8, 100000.0, 2.0));
        // On the plate's corner: on the plate, but an interior column there is not what stands there.
        d.PurnDaten.push_back(Stuetze(500.0, 0, 9, 6.0, 6.0));
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << text;
    EXPECT_EQ(WEXITSTATUS(rc), 3) << text;
    EXPECT_NE(text.find("Plattenpunkt 5: keine Durchstanzbewehrung nötig\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Plattenpunkt 8: ungültige Eingabe\n  Meldung: Durchstanzpunkt am Plattenpunkt 8: "
                        "X = 100000.00 m, Y = 2.00 m liegt nicht auf der Platte"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Plattenpunkt 9: ungültige Eingabe\n  Meldung: Durchstanzpunkt am Plattenpunkt 9: der "
                  "Rundschnitt der Rechteck-Innenstütze im Abstand 2.0·d = 40.0 cm vom Stützenrand verlässt "
                  "die Platte rechts und oben. Der Punkt liegt an einer Ecke der Platte: passend ist die "
                  "Rechteck-Eckstütze (Lage der Ecke rechts/oben"),
        std::string::npos)
        << text;

    // Line 2 of the plate names a point that is gone.
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        const QXDOM_HANDLE linien = QXDOM_FindFirstChild(
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "system"),
            "LinienDaten");
        const QXDOM_HANDLE zweite = QXDOM_FindNextChild(QXDOM_FindFirstChild(linien, "Linie"), "Linie");
        ASSERT_NE(zweite, 0u);
        QXDOM_SetInt(zweite, "EndPunkt", 44);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    const kelftest::KelfLauf kaputt = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    fs::remove_all(ordner);
    ASSERT_TRUE(WIFEXITED(kaputt.rc)) << kaputt.ausgabe;
    EXPECT_EQ(WEXITSTATUS(kaputt.rc), 3) << kaputt.ausgabe;
    EXPECT_NE(kaputt.ausgabe.find("Punkt 44"), std::string::npos) << kaputt.ausgabe;
    EXPECT_EQ(kaputt.ausgabe.find("Durchstanzpunkte:"), std::string::npos) << kaputt.ausgabe;
}

// Wall ends and wall corners are held to their place as columns are: the perimeter around a wall's end
// (over its end and both flanks) or around the walls' outer corner (over the two sides its position
// names) must lie on the slab, at the code's distance 2d = 40 cm from the wall's face (half the wall's
// 20 cm from the point). On the 6 × 6 m slab: a wall end in the middle and a wall corner whose outer
// corner looks into the slab are checked; a wall end along the top edge (its upper face on the edge)
// stands as a wall corner does, with slab beyond its end and below it; a wall end or corner that faces
// the edge has no wall type that fits. `kelf punch` and `kelf report` give the same verdict (exit 3).
TEST(PurnKelf, WallEndsAndWallCornersMustFitTheirPlace) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("purn_kelf_wand_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    const struct {
        int nr, fall, lage;
        double x, y;
    } waende[] = {
        {11, 8, 0, 3.0, 3.0},  // wall end "links" in the middle
        {12, 8, 0, 3.0, 5.9},  // wall end "links" along the top edge
        {13, 8, 0, 0.3, 3.0},  // wall end "links" 20 cm from the left edge
        {14, 7, 3, 5.8, 0.2},  // wall corner "rechts/unten" in the slab's corner
        {15, 7, 0, 5.8, 0.2},  // wall corner "links/oben" there, its outer corner towards the slab
        {16, 8, 2, 0.2, 3.0},  // wall end "oben" along the left edge
    };
    {
        CKelfData d;
        Rechteck(d, 6.0, 6.0, 25.0f);
        d.AnzahlLastfaelle = 1;
        d.Norm = 1;
        for (const auto& w : waende) {
            auto f = Stuetze(100.0, 1, w.nr, w.x, w.y);
            f->Lasten[0].Mx = f->Lasten[0].My = 0.0;
            f->Fall = w.fall;
            f->Lage = w.lage;
            f->Dst = 20.0;
            d.PurnDaten.push_back(std::move(f));
        }
        d.AusgabeCodes = {650000, 650001, 650002, 650003, 650004, 650005, 650006};
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string meldung12 =
        "Durchstanzpunkt am Plattenpunkt 12: der Rundschnitt um das Wandende (Lage des Wandendes links) im "
        "Abstand 2.0·d = 40.0 cm vom Wandrand verlässt die Platte oben. Die Wand steht am Rand der Platte "
        "entlang: passend ist die Wandecke (Lage der Wandecke links/unten, Randabstand oben 0.0 cm). "
        "Der Nachweis wird nicht geführt.";
    const std::string meldung13 =
        "Durchstanzpunkt am Plattenpunkt 13: der Rundschnitt um das Wandende (Lage des Wandendes links) im "
        "Abstand 2.0·d = 40.0 cm vom Wandrand verlässt die Platte links. Das Wandende steht am Rand der "
        "Platte (Randabstände links 20.0 cm); kein Wandtyp passt. Der Nachweis wird nicht geführt.";
    const std::string meldung14 =
        "Durchstanzpunkt am Plattenpunkt 14: der Rundschnitt um die Wandecke (Lage der Wandecke "
        "rechts/unten) im Abstand 2.0·d = 40.0 cm vom Wandrand verlässt die Platte rechts und unten. Die "
        "Wandecke steht am Rand der Platte (Randabstände rechts 10.0 cm, unten 10.0 cm); kein Wandtyp passt. "
        "Der Nachweis wird nicht geführt.";
    const std::string meldung16 =
        "Durchstanzpunkt am Plattenpunkt 16: der Rundschnitt um das Wandende (Lage des Wandendes oben) im "
        "Abstand 2.0·d = 40.0 cm vom Wandrand verlässt die Platte links. Die Wand steht am Rand der Platte "
        "entlang: passend ist die Wandecke (Lage der Wandecke rechts/oben, Randabstand links 10.0 cm). "
        "Der Nachweis wird nicht geführt.";
    const kelftest::KelfLauf punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    ASSERT_TRUE(WIFEXITED(punch.rc)) << punch.ausgabe;
    EXPECT_EQ(WEXITSTATUS(punch.rc), 3) << punch.ausgabe;
    const auto hat = [&t = punch.ausgabe](const std::string& teil) {
        return t.find(teil) != std::string::npos;
    };
    EXPECT_TRUE(hat("Plattenpunkt 11: keine Durchstanzbewehrung nötig\n")) << punch.ausgabe;
    EXPECT_TRUE(hat("Plattenpunkt 15: keine Durchstanzbewehrung nötig\n")) << punch.ausgabe;
    for (const std::string* m : {&meldung12, &meldung13, &meldung14, &meldung16})
        EXPECT_TRUE(hat("ungültige Eingabe\n  Meldung: " + *m + "\n")) << *m << "\n" << punch.ausgabe;

    const kelftest::KelfLauf bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    ASSERT_TRUE(WIFEXITED(bericht.rc)) << bericht.ausgabe;
    EXPECT_EQ(WEXITSTATUS(bericht.rc), 3) << bericht.ausgabe;
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei((ordner / "platte.rtf").string()));
    fs::remove_all(ordner);
    for (const std::string* m : {&meldung12, &meldung13, &meldung14, &meldung16})
        EXPECT_NE(rtf.find(*m), std::string::npos) << *m;
    // The two that fit are checked and printed.
    EXPECT_NE(rtf.find("Eingabedaten für Durchstanznachweis am Plattenpunkt 11"), std::string::npos);
    EXPECT_NE(rtf.find("Eingabedaten für Durchstanznachweis am Plattenpunkt 15"), std::string::npos);
}

// An edge or corner column whose type fits its place but whose position or edge distance was left as
// a new point has it (position "oben", edge distances 1000 cm) is not checked, and the message names
// what is missing, not the type already chosen. The slab is 6 × 6 m, d = 25 - 5 = 20 cm, the perimeter
// at 2.0·d = 40 cm from the 40 × 40 cm column's face; at Y = 0.2 m the lower face lies on the edge.
TEST(PurnKelf, AnEdgeColumnOfTheRightTypeNamesWhatItLacks) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("purn_kelf_rand_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    const struct {
        int nr, fall, lage;
        double x, y, rd, rb;
        const char* meldung;  // what follows "verlässt die Platte ", "" for a point that is checked
    } punkte[] = {
        {21, 1, 0, 3.0, 0.2, 1000.0, 1000.0,
         "unten. Der Punkt liegt an einem Rand der Platte: die Rechteck-Randstütze Rand ||d passt, die Lage "
         "des Randes ist aber oben; einzugeben ist die Lage des Randes unten (Randabstand unten 0.0 cm)."},
        {22, 1, 1, 3.0, 0.2, 1000.0, 1000.0,
         "unten. Der Punkt liegt an einem Rand der Platte: die Rechteck-Randstütze Rand ||d mit der Lage "
         "des "
         "Randes unten passt, es fehlt aber der Randabstand b (Randabstand unten 0.0 cm)."},
        {23, 1, 1, 3.0, 0.2, 1000.0, 0.0, ""},
        {24, 0, 0, 3.0, 0.2, 1000.0, 1000.0,
         "unten. Der Punkt liegt an einem Rand der Platte: passend ist die Rechteck-Randstütze Rand ||d "
         "(Lage "
         "des Randes unten, Randabstand unten 0.0 cm)."},
        {25, 3, 0, 5.8, 0.2, 1000.0, 1000.0,
         "rechts und unten. Der Punkt liegt an einer Ecke der Platte: die Rechteck-Eckstütze passt, die Lage "
         "der Ecke ist aber links/oben; einzugeben ist die Lage der Ecke rechts/unten (Randabstände rechts "
         "0.0 "
         "cm, unten 0.0 cm)."},
        {26, 3, 3, 5.8, 0.2, 0.0, 1000.0,
         "rechts und unten. Der Punkt liegt an einer Ecke der Platte: die Rechteck-Eckstütze mit der Lage "
         "der "
         "Ecke rechts/unten passt, es fehlt aber der Randabstand b (Randabstände rechts 0.0 cm, unten 0.0 "
         "cm)."},
    };
    {
        CKelfData d;
        Rechteck(d, 6.0, 6.0, 25.0f);
        d.AnzahlLastfaelle = 1;
        d.Norm = 1;
        for (const auto& p : punkte) {
            auto f = Stuetze(100.0, 1, p.nr, p.x, p.y);
            f->Lasten[0].Mx = f->Lasten[0].My = 0.0;
            f->Fall = p.fall;
            f->Lage = p.lage;
            f->Rd = p.rd;
            f->Rb = p.rb;
            d.PurnDaten.push_back(std::move(f));
        }
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf punch = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    fs::remove_all(ordner);
    ASSERT_TRUE(WIFEXITED(punch.rc)) << punch.ausgabe;
    EXPECT_EQ(WEXITSTATUS(punch.rc), 3) << punch.ausgabe;
    for (const auto& p : punkte) {
        const std::string kopf = "Plattenpunkt " + std::to_string(p.nr) + ": ";
        if (*p.meldung == '\0') {
            EXPECT_NE(punch.ausgabe.find(kopf), std::string::npos) << punch.ausgabe;
            EXPECT_EQ(punch.ausgabe.find(kopf + "ungültige Eingabe"), std::string::npos) << punch.ausgabe;
            continue;
        }
        const std::string typ = p.fall == 0   ? "Rechteck-Innenstütze"
                                : p.fall == 1 ? "Rechteck-Randstütze Rand ||d"
                                              : "Rechteck-Eckstütze";
        const std::string erwartet = kopf + "ungültige Eingabe\n  Meldung: Durchstanzpunkt am " +
                                     kopf.substr(0, kopf.size() - 2) + ": der Rundschnitt der " + typ +
                                     " im Abstand 2.0·d = 40.0 cm vom Stützenrand verlässt die Platte " +
                                     p.meldung + " Der Nachweis wird nicht geführt.\n";
        EXPECT_NE(punch.ausgabe.find(erwartet), std::string::npos) << erwartet << "\n" << punch.ausgabe;
    }
}

// The German annex on a lightly reinforced slab: As = 4 cm²/m, raised by the annex's minimum moments
// to 6.81 cm²/m (ρl 0.34 %), so v_min of the annex, 0.0525/1.5·2^1.5·√30 = 542.22 kN/m²
// (d ≤ 600 mm), bounds the control perimeter (0.12·2·(100·0.0034·30)^0.333 = 520.3) and the outer
// one, where C_Rd,c is 0.15/γc (0.10·2·10.2^0.333 = 433.6). V = 450 kN with β 1.10 needs links
// (495/(4.1133·0.2) = 601.71 > 542.22); the outer perimeter is the first with 495/(u·0.2) < 542.22:
// u > 4.5646 m, 1.60 + 2π·s > 4.5646, s > 47.18 cm, at 48 cm: u = 4.62 m (433.6 as the bound would
// give 1.60 + 2π·s > 5.708, s ≥ 66 cm, u = 5.75 m).
TEST(PurnKelf, GermanAnnexOuterPerimeterBoundedByVmin) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path pos = EineStuetze("purn_kelf_de", 10, 450.0, [](CPurnDaten& f) {
        f.BemV = 11;
        f.Asx = f.Asy = 4.0;
    });
    ASSERT_FALSE(::testing::Test::HasFailure());
    const fs::path ordner = pos.parent_path();
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << text;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << text;
    auto hat = [&t = text](const std::string& teil) { return t.find(teil) != std::string::npos; };
    EXPECT_TRUE(hat("Plattenpunkt 5: Schubbewehrung\n")) << text;
    EXPECT_TRUE(hat("as,x\t = 6.81 [cm²/m]")) << text;
    EXPECT_TRUE(hat("vRd,c\t\t = 542.22 kN/m²")) << text;
    const auto bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    ASSERT_TRUE(WIFEXITED(bericht.rc) && WEXITSTATUS(bericht.rc) == 0) << bericht.ausgabe;
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei((ordner / "platte.rtf").string()));
    fs::remove_all(ordner);
    EXPECT_NE(rtf.find("Äuß. Schnitt im Abst. von 48.0 cm vom Stützenrand:\nUmfang = 4.62 m."),
              std::string::npos)
        << rtf;
}
// The upper limit at the column face after EN 1992-1-1: v_Rd,max = 0.4·ν·fcd with
// ν = 0.6·(1 − fck/250) = 0.6·(1 − 30/250) = 0.528 and fcd = αcc·fck/γc = 1.0·30/1.5 = 20 N/mm²:
// 0.4·0.528·20 = 4.224 N/mm² = 4224 kN/m². V = 1305 kN on the 40 × 40 column (β 1.15, u0 = 160 cm,
// d = 20 cm): vEd,0 = 1.15·1305/(1.60·0.20) = 4689.84 kN/m², above 4224 though below 0.5·ν·fcd =
// 5280: the dimensions do not suffice, and no stirrups are designed.
TEST(PurnKelf, ColumnFaceLimitOfTheRecommendedValues) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path pos = EineStuetze("purn_kelf_u0", 1, 1305.0, [](CPurnDaten&) {});
    ASSERT_FALSE(::testing::Test::HasFailure());
    const fs::path ordner = pos.parent_path();
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << text;
    auto hat = [&t = text](const std::string& teil) { return t.find(teil) != std::string::npos; };
    EXPECT_TRUE(hat("u0\t\t\t = 1.60 m\t\tved\t\t = 4689.84 kN/m²")) << text;
    EXPECT_TRUE(hat("Grenztragfähigkeit überschritten, da ved = 4689.84 [kN/m²] > vRdmax = 4224.00 [kN/m²]"))
        << text;
    EXPECT_FALSE(hat("ASw")) << text;
    const auto bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    ASSERT_TRUE(WIFEXITED(bericht.rc) && WEXITSTATUS(bericht.rc) == 0) << bericht.ausgabe;
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei((ordner / "platte.rtf").string()));
    fs::remove_all(ordner);
    EXPECT_NE(
        rtf.find(
            "Stützenumfang u0 = 1.60 m ⇒ vEd,0 = 4689.84 kN/m² > vRd,max = 0.4·ν·fcd = 4224.00 kN/m² (mit "
            "ν = 0.6·(1 - fck/250) = 0.528) ⇒ Nachweis nicht erfüllt"),
        std::string::npos)
        << rtf;
}
// A wall end after EN 1992-1-1 through `kelf punch` and the report's PDF: wall 24 cm thick, d = 20 cm,
// loaded along L = min(2.8·d, 2·c) = min(56, 48) = 48 cm of the wall. The face the slab surrounds is
// u0 = c + 2·L = 24 + 96 = 120 cm (the control perimeter at 2d is u1 = 120 + 40π = 245.66 cm). V = 1000 kN,
// β = 1.15: v_Ed,0 = 1.15·1000/(1.20·0.20) = 4791.67 kN/m² > v_Rd,max = 0.4·0.528·20 = 4224 kN/m²: the
// wall end is too small. Taken at u1 the stress would be 2340.6 kN/m² and the check would design links.
TEST(PurnKelf, WallEndFaceLimit) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path pos = EineStuetze("purn_kelf_wandende", 1, 1000.0, [](CPurnDaten& f) {
        f.Fall = 8;
        f.Lage = 0;
        f.Dst = f.Bst = 24.0;
    });
    ASSERT_FALSE(::testing::Test::HasFailure());
    const fs::path ordner = pos.parent_path();
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_EQ(kelftest::ExitCode({rc, text}), 5) << text;  // a check not fulfilled
    auto hat = [&t = text](const std::string& teil) { return t.find(teil) != std::string::npos; };
    EXPECT_TRUE(hat("u0\t\t\t = 1.20 m\t\tved\t\t = 4791.67 kN/m²")) << text;
    EXPECT_TRUE(hat("Grenztragfähigkeit überschritten, da ved = 4791.67 [kN/m²] > vRdmax = 4224.00 [kN/m²]"))
        << text;
    EXPECT_FALSE(hat("ASw")) << text;

    const auto bericht = kelftest::KelfBefehl(bin, "report --pdf", pos, ordner);
    ASSERT_TRUE(fs::exists(ordner / "platte.pdf")) << bericht.ausgabe;
    const fs::path txt = ordner / "platte.txt";
    ASSERT_EQ(
        std::system(("pdftotext '" + (ordner / "platte.pdf").string() + "' '" + txt.string() + "'").c_str()),
        0);
    std::string pdf = kelftest::Bytes(txt);
    fs::remove_all(ordner);
    // The office suite breaks the line where the page ends it: read as one.
    for (char& c : pdf)
        if (c == '\n') c = ' ';
    EXPECT_NE(pdf.find("krit. Rundschnitt u1 = 2.46 m"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Umfang der Lastfläche u0 = 1.20 m ⇒ vEd,0 = 4791.67 kN/m² > vRd,max = 0.4·ν·fcd = "
                       "4224.00 kN/m²"),
              std::string::npos)
        << pdf;
    EXPECT_NE(pdf.find("Nachweis nicht erfüllt"), std::string::npos) << pdf;
    EXPECT_NE(
        pdf.find("Grenztragfähigkeit überschritten, da vEd,0 = 4791.67 kN/m² > vRd,max = 4224.00 kN/m²"),
        std::string::npos)
        << pdf;
}

// An opening beside the column after EC2 Fig. 6.14, British annex: column 30 × 30 cm, slab 18 cm with
// covers 4 cm (d = 14 cm), u1 = 4·30 + 2π·28 = 295.93 cm; the opening 250 × 120 cm, its near side 50 cm
// above the column centre, is wider across (l1 = 250) than deep (l2 = 120): its tangents run to
// √(250·120) = 173.21 cm and hide 30 + 2·28·71.31°·π/180 = 99.70 cm of u1 (the arc of radius
// c/2 + 2d over the opening's corner angle took 86.1 cm of such a perimeter before). u1 = 196.23 cm,
// vEd = 1.15·180/(1.9623·0.14) = 753.47 kN/m² < vRd,c = 0.12·2·(100·0.01429·30)^0.333 = 838.83.
TEST(PurnKelf, OpeningHidesThePerimeterBetweenItsTangents) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path pos = EineStuetze("purn_kelf_loch", 12, 180.0, [](CPurnDaten& f) {
        f.BemV = 13;
        f.D = 18.0;
        f.Dboksi = f.Dboeta = 4.0;
        f.Bst = f.Dst = 30.0;
        f.Naus = 1;
        f.Aussparungen[0].Typaus = 0;
        f.Aussparungen[0].Baus = 250.0;
        f.Aussparungen[0].Daus = 120.0;
        f.Aussparungen[0].Xaus = 0.0;
        f.Aussparungen[0].Yaus = 110.0;
    });
    ASSERT_FALSE(::testing::Test::HasFailure());
    const fs::path ordner = pos.parent_path();
    const auto [rc, text] = kelftest::KelfBefehl(bin, "punch", pos, ordner);
    EXPECT_EQ(kelftest::ExitCode({rc, text}), 0) << text;
    EXPECT_NE(text.find("Plattenpunkt 5: keine Durchstanzbewehrung nötig\n"), std::string::npos) << text;
    const std::size_t ui = text.find("ui\t\t\t = 1.96 m\t\tved\t\t = ");
    ASSERT_NE(ui, std::string::npos) << text;
    EXPECT_NEAR(
        std::strtod(text.c_str() + ui + std::string("ui\t\t\t = 1.96 m\t\tved\t\t = ").size(), nullptr),
        753.47, 0.05)
        << text;
    EXPECT_NE(text.find("vRd,c\t\t = 838.83 kN/m²"), std::string::npos) << text;

    const kelftest::KelfLauf bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    EXPECT_EQ(kelftest::ExitCode(bericht), 0) << bericht.ausgabe;
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei((ordner / "platte.rtf").string()));
    fs::remove_all(ordner);
    // The openings' table names l1, l2, the width the tangents run to and the length they hide.
    bericht_test::ErwarteInFolge(
        rtf, {"Aussparungen", "l1", "l2", "Breite", "250.00", "120.00", "0.00", "110.00", "250.00", "120.00",
              "173.21", "99.70", "Unwirksam ist der Rundschnitt zwischen den Tangenten",
              "krit. Rundschnitt u1 = 1.96 m"});
}

}  // namespace
