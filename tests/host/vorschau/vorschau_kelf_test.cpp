// The preview through `kelf input` on a copy of the bundled example: a
// multi-selection deletes the free line (and nothing else), the CAD export
// hands its drawing to the configured program, and `kelf calc` calculates
// the result.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/settings/reg_settings.h"
#include "model/kelf_data.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

class VorschauKelf : public kelftest::BeispielKopie {
protected:
    std::string Ausgabe() const { return Lies(ordner_.path() / "input.txt"); }
    static std::string Lies(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(VorschauKelf, AMultiSelectionDeletesThePickedLineWithItsBeamAndTheSlabStillCalculates) {
    const fs::path pos = Kopie("decke.qxx");
    CKelfData vorher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, pos));
    ASSERT_NE(vorher.GetLinie(5), nullptr);
    ASSERT_EQ(vorher.GetLinie(5)->Region1,
              0);  // the free line (1, 2) – (5, 2), picked clear of the point labels
    // The line carries the beam: "Ja" takes the beam with it (with "Nein" the line would stay).
    ASSERT_EQ(vorher.Balken.GetCount(), 1u);
    ASSERT_EQ(Input(pos,
                    "preview command 44023\n"
                    "preview click 4 2\n"
                    "dialog CKelfDlgLoeschen\n"
                    "press 14143\n"
                    "ok\n"
                    "end\n"
                    "preview click 3 9.5\n"
                    "ok\n"),
              0)
        << Ausgabe();
    CKelfData nachher;
    ASSERT_TRUE(kelftest::LiesPosition(nachher, pos));
    EXPECT_EQ(nachher.GetLinie(5), nullptr);
    EXPECT_EQ(nachher.Linien.GetCount(), vorher.Linien.GetCount() - 1);
    EXPECT_EQ(nachher.Balken.GetCount(), 0u);
    // Its end points go with it ("Ja"); the plate, its supports and loads stay.
    EXPECT_EQ(nachher.Punkte.GetCount(), vorher.Punkte.GetCount() - 2);
    EXPECT_EQ(nachher.Regionen.GetCount(), 1u);
    EXPECT_EQ(nachher.Auflager.GetCount(), vorher.Auflager.GetCount());
    EXPECT_EQ(nachher.Lasten.GetCount(), vorher.Lasten.GetCount());

    const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(calc.rc, 0) << calc.ausgabe;
    CKelfData gerechnet;
    ASSERT_TRUE(kelftest::LiesPosition(gerechnet, pos));
    EXPECT_TRUE(gerechnet.HatErgebnisse());
}

// What the input and the model refuse on the preview reaches the user once each, in order, though
// neither shows anything itself: the preview page shows it (on the command line: a line of its own).
TEST_F(VorschauKelf, RefusalsOfTheInputAndOfTheModelReachTheUserOnce) {
    const fs::path pos = Kopie("abgelehnt.qxx");
    const std::string vorher = Lies(pos);
    ASSERT_EQ(Input(pos,
                    // A plate corner inside plate 1 (0 … 6 × 0 … 4 m). Both refusals are expected:
                    // an unanswered one would fail its line.
                    "preview command 44001\n"
                    "answer ok\n"
                    "preview click 3 3\n"
                    "preview command 44031\n"
                    // Deleting the plate's bottom edge: after the input was cancelled the first pick
                    // is the user's own and asks to delete the line, which is refused.
                    "preview command 44025\n"
                    "answer ok\n"
                    "preview dblclick 3 0\n"
                    "ok\n"),
              0)
        << Ausgabe();
    const std::string aus = Ausgabe();
    const std::string ecke =
        "Der neue Punkte liegt in der Platte1.Eingabe nicht erlaubt!. Bitte Punkt erneut eingeben.";
    const std::string kante =
        "Linie kann nicht gelöscht werden da sie zu einer oder mehreren Bereichen gehört.";
    const std::size_t a = aus.find(ecke), b = aus.find(kante);
    ASSERT_NE(a, std::string::npos) << aus;
    ASSERT_NE(b, std::string::npos) << aus;
    EXPECT_LT(a, b);
    EXPECT_EQ(aus.find(ecke, a + 1), std::string::npos) << aus;
    EXPECT_EQ(aus.find(kante, b + 1), std::string::npos) << aus;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    EXPECT_NE(d.GetLinie(1), nullptr);
    EXPECT_EQ(d.Regionen.GetCount(), 1u);
}

TEST_F(VorschauKelf, ALineDrawnOutsideThePlateOutlivesTheResultsChapter) {
    const fs::path pos = Kopie("aussen.qxx");
    ASSERT_EQ(Input(pos,
                    "preview command 44011\n"
                    "preview click 8 0\n"
                    "preview click 9 1\n"
                    "tab 6\n"
                    "tab 2\n"
                    "ok\n"),
              0)
        << Ausgabe();
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    // Opening the results chapter cleans up nothing the engineer drew.
    const int a = d.FindPunkt(8.0, 0.0), b = d.FindPunkt(9.0, 1.0);
    ASSERT_GT(a, 0) << Ausgabe();
    ASSERT_GT(b, 0);
    const bool linie = std::any_of(d.Linien.begin(), d.Linien.end(), [&](const CKelfLinie& l) {
        return l.StartPunkt.Get()->PunktNummer == a && l.EndPunkt.Get()->PunktNummer == b;
    });
    EXPECT_TRUE(linie);
    EXPECT_EQ(d.Linien.GetCount(), 6u);
}

TEST_F(VorschauKelf, TheCadExportHandsTheDrawingToTheConfiguredProgram) {
    const fs::path pos = Kopie("cad.qxx");
    // The "CAD program": keeps a copy of the drawing it is given (argument 2, after the script).
    const fs::path kopie = ordner_.path() / "erhalten.xml";
    const fs::path programm = ordner_.path() / "cad.sh";
    std::ofstream(programm) << "#!/bin/sh\ncp \"$2\" '" << kopie.string() << "'\n";
    fs::permissions(programm, fs::perms::owner_all);
    const settings::CRegSettings& einstellungen = settings::theRegSettings();
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", programm.string());
    const int rc = Input(pos, "preview menu 10\ncancel\n");
    einstellungen.WriteString("QX-KELF\\Einstellungen", "CADProgramm", "");
    ASSERT_EQ(rc, 0) << Ausgabe();
    ASSERT_TRUE(fs::exists(kopie)) << Ausgabe();
    const std::string xml = Lies(kopie);
    EXPECT_NE(xml.find("<?xml"), std::string::npos);
    // Without a program the files stay and the message says where.
    ASSERT_EQ(Input(pos, "preview menu 10\ncancel\n"), 0) << Ausgabe();
    EXPECT_NE(Ausgabe().find("Kein CAD-Programm eingestellt"), std::string::npos) << Ausgabe();
    // An unknown menu command is a script error.
    EXPECT_EQ(Input(pos, "preview menu 11\ncancel\n"), 1);
}

}  // namespace

namespace {

TEST_F(VorschauKelf, ASectionLineDrawnFromTheResultsChapterIsStoredWithItsValues) {
    const fs::path pos = Kopie("schnitt.qxx");
    const kelftest::KelfLauf vorher = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(vorher.rc, 0) << vorher.ausgabe;
    // The button of the section grid's input row starts the line on the preview; two clicks draw it.
    ASSERT_EQ(Input(pos,
                    "tab 6\n"
                    "cell 14196 1 1\n"
                    "preview click 0.1 3.1\n"
                    "preview click 5.9 2.9\n"
                    "ok\n"),
              0)
        << Ausgabe();
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_EQ(d.Schnittlinien.GetCount(), 1u) << Ausgabe();
    const CKelfSchnittlinie& s = *d.Schnittlinien.GetHead();
    EXPECT_DOUBLE_EQ(s.StartX, 0.0);
    EXPECT_DOUBLE_EQ(s.StartY, 3.0);
    EXPECT_DOUBLE_EQ(s.EndeX, 6.0);
    EXPECT_DOUBLE_EQ(s.EndeY, 3.0);
    // Sampled along the whole plate width: 0 … 6 m, one value per position.
    const CKelfSchnittKreuzungen* k = d.SchnittKreuzungenVon(s);
    const std::vector<double>* werte = d.SchnittWerteVon(s);
    ASSERT_TRUE(k && werte);
    ASSERT_GE(k->Laengendaten.size(), 2u);
    EXPECT_EQ(werte->size(), k->Laengendaten.size());
    EXPECT_NEAR(k->Laengendaten.front(), 0.0, 1e-9);
    EXPECT_NEAR(k->Laengendaten.back(), 6.0, 1e-9);

    // A new calculation keeps the line; its samples belonged to the old mesh and come again with the
    // results chapter's next choice.
    const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(calc.rc, 0) << calc.ausgabe;
    CKelfData gerechnet;
    ASSERT_TRUE(kelftest::LiesPosition(gerechnet, pos));
    ASSERT_EQ(gerechnet.Schnittlinien.GetCount(), 1u);
    EXPECT_DOUBLE_EQ(gerechnet.Schnittlinien.GetHead()->StartY, 3.0);
    EXPECT_DOUBLE_EQ(gerechnet.Schnittlinien.GetHead()->EndeX, 6.0);
}

}  // namespace
