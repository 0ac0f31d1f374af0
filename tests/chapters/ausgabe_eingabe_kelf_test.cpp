// The output chapter on tab 9 worked through `kelf input` as a user works it:
// the assistant makes a selection, a 3D picture of one chapter is checked in
// the tree (its display settings confirmed), the selection is saved as a
// template and with the position; `kelf report` then prints exactly that
// selection, and "Ausgabedokument erstellen" writes the same report through
// the position's calculation driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/ausgabe_umfang.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using Codes = std::set<std::int32_t>;

std::size_t Anzahl(const std::string& text, const std::string& was) {
    std::size_t n = 0;
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + 1)) ++n;
    return n;
}

class AusgabeKapitelKelf : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
        bin_ = bin;
        pos_ = ordner_.path() / "Decke.qxx";
        CKelfData d;
        testmodell::Platte4x3(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos_));
        const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos_, ordner_.path());
        ASSERT_EQ(calc.rc, 0) << calc.ausgabe;
    }
    int Input(const std::string& skript, const fs::path& daten = {}, bool gespraechig = false) {
        const int rc = kelftest::KelfInput(bin_, pos_, skript, ordner_.path(), daten, gespraechig);
        ausgabe_ = bericht_test::LiesDatei((ordner_.path() / "input.txt").string());
        return rc;
    }
    // `kelf report` of the position into `name`; the report's text.
    std::string Bericht(const std::string& name, const std::string& mehr = "") {
        const fs::path rtf = ordner_.path() / name;
        const kelftest::KelfLauf r =
            kelftest::KelfBefehl(bin_, "report --out '" + rtf.string() + "' " + mehr, pos_, ordner_.path());
        EXPECT_EQ(r.rc, 0) << r.ausgabe;
        return bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    }

    fs::path bin_;
    os::PrivateTempFolder ordner_;
    fs::path pos_;
    std::string ausgabe_;
};

TEST_F(AusgabeKapitelKelf, AssistantTreeAndTemplateMakeTheReport) {
    const fs::path vorlage = ordner_.path() / "meine.vorlage";
    const std::string skript =
        "tab 9\n"
        // Internal forces with the extremum over the load cases, no pictures; no averaged
        // reactions, no reinforcement.
        "dialog CKelfAusgabeassistent\n"
        "press 14272\npress 14281\npress 14282\npress 14284\npress 14291\npress 14274\nok\n"
        "end\n"
        "press 14158\n"
        // The 3D picture of the moment mxx, its display settings confirmed.
        "dialog CKelfEinstellungen\nok\nend\n"
        "check 14233 Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\3D-Grafik für markierte LF/LK\n"
        "answer no\n"
        "dialog CFileDialog\nfile " +
        vorlage.string() +
        "\nok\nend\n"
        "press 14157\n"
        "ok\n";
    ASSERT_EQ(Input(skript), 0) << ausgabe_;

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos_));
    const Codes gewaehlt(d.AusgabeCodes.begin(), d.AusgabeCodes.end());
    // The assistant's internal forces: every kind with its extremum table and the load-case extremum.
    for (std::int32_t a = 210000; a <= 260000; a += 10000)
        for (std::int32_t c : {a, a + 2, a + 5, a + 8}) EXPECT_TRUE(gewaehlt.count(c)) << c;
    EXPECT_TRUE(gewaehlt.count(220004));
    EXPECT_TRUE(d.Ausgabe3D.count(220004));
    for (std::int32_t c : {210004, 230004, 220003, 400000, 510000}) EXPECT_FALSE(gewaehlt.count(c)) << c;

    // The template holds the same selection ("meine.vorlage" became "meine.KELF.vor").
    const fs::path datei = ordner_.path() / "meine.KELF.vor";
    ASSERT_TRUE(fs::exists(datei)) << ausgabe_;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei.string());
    ASSERT_NE(doc, 0u);
    CKelfData leer;
    testmodell::Platte4x3(leer);
    const kelf::ausgabe::AusgabeSchema schema(kelf::ausgabe::UmfangAusModell(d));
    std::vector<std::int32_t> baum;
    for (const auto& e : schema.Eintraege()) baum.push_back(e.code);
    ASSERT_TRUE(kelf::ausgabe::ReadVorlage(doc, leer, baum));
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(Codes(leer.AusgabeCodes.begin(), leer.AusgabeCodes.end()), gewaehlt);
    EXPECT_TRUE(leer.Ausgabe3D.count(220004));

    // The report: the chosen chapters, one picture (the 3D mxx), nothing that was not chosen.
    const std::string text = Bericht("a.rtf");
    // The extremum table of the internal forces has a column per chosen kind.
    for (const char* kapitel : {"Vz", "Moment mxx", "Moment myy", "Querkraft vy"})
        EXPECT_NE(text.find(kapitel), std::string::npos) << kapitel << "\n" << text;
    for (const char* nicht : {"Biegebewehrung", "gem. Auflagerreaktion", "Auflagerkraft Az"})
        EXPECT_EQ(text.find(nicht), std::string::npos) << nicht << "\n" << text;
    // Among the results one picture only: the 3D mxx with its colour legend beside it (the model
    // chapters bring the system's pictures).
    const std::string roh = bericht_test::LiesDatei((ordner_.path() / "a.rtf").string());
    ASSERT_NE(roh.find("Ergebnisdaten"), std::string::npos);
    EXPECT_EQ(Anzahl(roh.substr(roh.find("Ergebnisdaten")), "\\pngblip"), 2u);
    EXPECT_EQ(Anzahl(text, "Moment mxx [kNm/m] extremum Lastfälle"), 1u) << text;
}

// "Ausgabedokument erstellen" writes the position's report beside it through the calculation
// driver: the same chapters as `kelf report`.
TEST_F(AusgabeKapitelKelf, OutputDocumentIsTheReportOfTheSelection) {
    const fs::path neben = ordner_.path() / "Decke.rtf";
    ASSERT_FALSE(fs::exists(neben));
    ASSERT_EQ(Input("tab 9\npress 14230\npress 14207\nok\n"), 0) << ausgabe_;
    ASSERT_TRUE(fs::exists(neben)) << ausgabe_;
    const std::string erstellt = bericht_test::RtfText(bericht_test::LiesDatei(neben.string()));
    const std::string bericht = Bericht("b.rtf");
    EXPECT_FALSE(erstellt.empty());
    for (const char* kapitel : {"Punkte", "Moment mxx", "Auflager", "Biegebewehrung"})
        EXPECT_EQ(erstellt.find(kapitel) != std::string::npos, bericht.find(kapitel) != std::string::npos)
            << kapitel;
}

// The selection is kept under the results: a calculation from the dialog (entering the results chapter
// after a change of the input) must not lose it, or the next report would be empty.
TEST_F(AusgabeKapitelKelf, TheSelectionOutlivesACalculationFromTheDialog) {
    // The position has no selection: the chapter shows the preset the report prints, with the points.
    ASSERT_EQ(Input("tab 9\ntab 1\npress 14331\ntab 6\nok\n"), 0) << ausgabe_;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos_));
    EXPECT_EQ(d.Drillweich, 1);
    EXPECT_TRUE(Codes(d.AusgabeCodes.begin(), d.AusgabeCodes.end()).count(kelf::ausgabe::KapPunkte));
    // Calculated for the changed input (the report exits 0), with the points the selection asks for.
    const std::string bericht = Bericht("c.rtf");
    EXPECT_NE(bericht.find("Punkte"), std::string::npos);
    EXPECT_NE(bericht.find("X-Koordinate"), std::string::npos);
}

// `kelf report --all` draws the 3D pictures too: each result kind's extremum picture comes in 2D and in
// 3D, both with the same caption.
TEST_F(AusgabeKapitelKelf, AllChaptersBringThe3DPictures) {
    const std::string text = Bericht("alle.rtf", "--all");
    EXPECT_EQ(Anzahl(text, "Moment mxx [kNm/m] extremum Lastfälle"), 2u) << text;
    EXPECT_EQ(Anzahl(text, "Querkraft vy [kN/m] extremum Lastfälle"), 2u) << text;
}

// A 2D picture item's display settings with the view selection of the picture: size and zoom window
// typed in (a decimal comma accepted); an empty window is refused and the dialog stays open (the
// script expects the refusal: "answer ok" confirms it).
TEST_F(AusgabeKapitelKelf, PictureViewSelectionGoesWithThePicture) {
    ASSERT_EQ(
        Input(
            "tab 9\n"
            "dialog CBildAnsicht2D\n"
            "set 14401 640\nset 14402 480\nset 14403 0\nset 14404 0\nset 14405 -1\nset 14406 3\nok\n"
            "set 14405 3,5\nok\n"
            "end\n"
            "dialog CKelfEinstellungen\npress 14207\nok\nend\n"
            "answer ok\n"
            // The preset "minimal", without the result pictures, before the picture is ticked.
            "press 14230\n"
            "check 14233 Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\2D-Grafik für markierte LF/LK\n"
            "ok\n"),
        0)
        << ausgabe_;
    EXPECT_NE(ausgabe_.find("Der Zoombereich ist leer"), std::string::npos) << ausgabe_;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos_));
    ASSERT_TRUE(d.Ausgabe2D.count(220003));
    const CKelfDarstellung& bild = d.Ausgabe2D.at(220003);
    EXPECT_EQ(bild.BildBreite, 640);
    EXPECT_EQ(bild.BildHoehe, 480);
    EXPECT_DOUBLE_EQ(bild.Zoom_xmax_2D, 3.5);
    EXPECT_DOUBLE_EQ(bild.Zoom_ymax_2D, 3.0);
}

// The template dialogs open in the template folder of the data folder: a bare name typed there is a
// template beside the presets. Saving over it asks first; No (also the answer nobody gives) keeps the
// old template byte for byte, Yes replaces it; loading it by the bare name brings its selection back.
TEST_F(AusgabeKapitelKelf, TemplateDialogsWorkInTheTemplateFolderAndAskBeforeReplacing) {
    const fs::path daten = ordner_.path() / "daten";
    fs::copy(bin_ / "tools" / "kelf" / "data", daten, fs::copy_options::recursive);
    const fs::path vorlage = daten / "Vorlagen" / "meine.KELF.vor";
    const auto speichern = [](const std::string& voreinstellung, const std::string& ersetzen) {
        // "bildfüllend?" no, the file dialog, then the question before replacing (when asked).
        return "tab 9\npress " + voreinstellung + "\nanswer no\n" + ersetzen +
               "dialog CFileDialog\nfile meine.vorlage\nok\nend\npress 14157\nok\n";
    };
    const auto auswahl = [&]() {
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos_));
        return Codes(d.AusgabeCodes.begin(), d.AusgabeCodes.end());
    };
    const auto lesen = [](const fs::path& datei) { return bericht_test::LiesDatei(datei.string()); };

    ASSERT_EQ(Input(speichern("14230", ""), daten), 0) << ausgabe_;
    ASSERT_TRUE(fs::exists(vorlage)) << ausgabe_;
    EXPECT_FALSE(fs::exists(ordner_.path() / "meine.KELF.vor"));
    EXPECT_EQ(ausgabe_.find("besteht bereits"), std::string::npos) << ausgabe_;
    const std::string minimal = lesen(vorlage);
    const Codes minimalAuswahl = auswahl();

    // The maximal preset over it: No keeps the minimal template.
    for (const std::string antwort : {"", "answer no\n"}) {
        ASSERT_EQ(Input(speichern("14232", antwort), daten), 0) << ausgabe_;
        EXPECT_NE(ausgabe_.find("Die Zusammenstellung " + vorlage.string() + " besteht bereits"),
                  std::string::npos)
            << ausgabe_;
        EXPECT_EQ(lesen(vorlage), minimal) << antwort;
    }
    ASSERT_EQ(Input(speichern("14232", "answer yes\n"), daten), 0) << ausgabe_;
    EXPECT_NE(lesen(vorlage), minimal);
    const Codes maximalAuswahl = auswahl();
    ASSERT_GT(maximalAuswahl.size(), minimalAuswahl.size());

    // The minimal preset chosen, then the template loaded by its bare name: the maximal selection.
    ASSERT_EQ(Input("tab 9\npress 14230\ndialog CFileDialog\nfile meine\nok\nend\npress 14156\nok\n", daten),
              0)
        << ausgabe_;
    EXPECT_EQ(auswahl(), maximalAuswahl);
    for (const char* voreinstellung : {"Minimal.KELF.vor", "Optimal.KELF.vor", "Maximal.KELF.vor"})
        EXPECT_EQ(lesen(daten / "Vorlagen" / voreinstellung),
                  lesen(bin_ / "tools" / "kelf" / "data" / "Vorlagen" / voreinstellung));
}

// A picture item checked on the output chapter shows the preview's tab of its kind and the tip of the
// display settings through the host (the transcript of --verbose names both): the 3D item of mxx
// the 3D view, then the 2D item of myy the 2D view.
TEST_F(AusgabeKapitelKelf, PictureItemsShowTheirPreviewTabAndTheTip) {
    const std::string ergebnis = "check 14233 Ergebnisdaten\\Schnittgrößen/Verformung\\";
    // The preset "minimal" first: it has no result pictures to untick.
    ASSERT_EQ(Input("tab 9\npress 14230\n"
                    "dialog CKelfEinstellungen\nok\nend\n" +
                        ergebnis + "Moment mxx\\3D-Grafik für markierte LF/LK\n" +  // line 6
                        "dialog CKelfEinstellungen\nok\nend\n" + ergebnis +
                        "Moment myy\\2D-Grafik für markierte LF/LK\n" +  // line 10
                        "ok\n",
                    {}, true),
              0)
        << ausgabe_;
    const std::size_t drei = ausgabe_.find("Zeile 6: die Vorschau zeigt Tab 1 (3D - Ansicht)");
    const std::size_t zwei = ausgabe_.find("Zeile 10: die Vorschau zeigt Tab 0 (2D - Ansicht)");
    ASSERT_NE(drei, std::string::npos) << ausgabe_;
    ASSERT_NE(zwei, std::string::npos) << ausgabe_;
    EXPECT_EQ(Anzahl(ausgabe_, "kelf: Tipp \\..\\rtftip\\kelf_Einstellungen.rtf"), 2u) << ausgabe_;
    // Each tip comes with its item, before the line's tab is named.
    const std::size_t tipp = ausgabe_.find("kelf_Einstellungen.rtf");
    EXPECT_LT(tipp, drei);
    EXPECT_LT(ausgabe_.find("kelf_Einstellungen.rtf", tipp + 1), zwei);
    EXPECT_GT(ausgabe_.find("kelf_Einstellungen.rtf", tipp + 1), drei);
}

}  // namespace
