// The design code chosen in the control-values chapter by `kelf input` reaches
// the calculation of `kelf calc`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

class SteuerwerteKelf : public kelftest::BeispielKopie {
protected:
    // The calculation's summary; the exit code must be 0. The combinations are formed first: those
    // of the example's code are not designed with under another one.
    std::string Calc(const fs::path& pos) {
        const auto kombi = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_.path());
        EXPECT_EQ(kelftest::ExitCode(kombi), 0) << kombi.ausgabe;
        const auto lauf = kelftest::KelfCalc(bin_, pos, ordner_.path());
        EXPECT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
        // Without the lines naming the file and the timings.
        std::istringstream in(lauf.ausgabe);
        std::string text;
        for (std::string zeile; std::getline(in, zeile);)
            if (zeile.find(pos.string()) == std::string::npos && zeile.find("Zeiten:") == std::string::npos)
                text += zeile + "\n";
        return text;
    }
    static int Norm(const fs::path& pos) {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        CKelfData d;
        const int gelesen = doc != 0 ? d.ReadData(doc) : 0;
        QXDOM_CloseDoc(doc);
        return gelesen != 0 ? d.Norm : -99;
    }
};

// The calculation's report without the message lines ("kelf: text").
std::string OhneMeldungen(const std::string& ausgabe) {
    std::string rest;
    std::size_t a = 0;
    while (a < ausgabe.size()) {
        std::size_t e = ausgabe.find('\n', a);
        if (e == std::string::npos) e = ausgabe.size();
        const std::string zeile = ausgabe.substr(a, e - a);
        if (zeile.rfind("kelf: ", 0) != 0) rest += zeile + "\n";
        a = e + 1;
    }
    return rest;
}

TEST_F(SteuerwerteKelf, CodeChosenInTheChapterIsCalculated) {
    const fs::path beispiel = Kopie("beispiel.qxx");
    ASSERT_EQ(Norm(beispiel), 1);  // EC2
    const std::string ec2 = Calc(beispiel);

    // DIN 1045-1 by the chapter: stored, and the calculation designs after it.
    const fs::path din = Kopie("din.qxx");
    ASSERT_EQ(Input(din, "tab 1\npress 14238\nok\n"), 0);
    EXPECT_EQ(Norm(din), 0);
    const std::string din1045 = Calc(din);
    EXPECT_NE(din1045, ec2);

    // Back to EC2 by the chapter: the same calculation as the untouched example.
    const fs::path zurueck = Kopie("zurueck.qxx");
    ASSERT_EQ(Input(zurueck, "tab 1\npress 14238\npress 14240\nok\n"), 0);
    EXPECT_EQ(Norm(zurueck), 1);
    // The code's round trip sets the actions up again without titles: the load transfer asks for new
    // combinations ("[] …" lines); the calculation itself is the same.
    EXPECT_EQ(OhneMeldungen(Calc(zurueck)), OhneMeldungen(ec2));

    // EC2 with the German annex: the annex list shows Germany, and that is what is stored and calculated.
    const fs::path na = Kopie("na.qxx");
    ASSERT_EQ(Input(na, "tab 1\npress 14328\nok\n"), 0);
    EXPECT_EQ(Norm(na), 10);
    Calc(na);
}

TEST_F(SteuerwerteKelf, GeneralOutputSettingsReachTheDocument) {
    // The chapter's "Allgemeines" under `kelf input`: nobody answers the dialog, so it is
    // cancelled and the position keeps its fields.
    const fs::path pos = Kopie("allgemein.qxx");
    CKelfData vorher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, pos));
    ASSERT_EQ(Input(pos, "tab 1\npress 14208\nok\n"), 0);
    CKelfData nachher;
    ASSERT_TRUE(kelftest::LiesPosition(nachher, pos));
    EXPECT_EQ(nachher.m_freeText, vorher.m_freeText);
    EXPECT_EQ(nachher.m_nPage, vorher.m_nPage);

    // Answered with OK: the fields are saved with the position.
    ASSERT_EQ(
        Input(pos,
              "tab 1\ndialog dlgAllg\nset 11071 Pos. 3 Decke über EG\nset 11072 12\npress 11075\nok\nend\n"
              "press 14208\nok\n"),
        0);
    CKelfData gelesen;
    ASSERT_TRUE(kelftest::LiesPosition(gelesen, pos));
    EXPECT_EQ(gelesen.m_freeText, "Pos. 3 Decke über EG");
    EXPECT_EQ(gelesen.m_nPage, 12);
    EXPECT_EQ(gelesen.m_varDefs.bPageBreak, 1);
    EXPECT_FALSE(gelesen.m_dickeLinie);
}

TEST_F(SteuerwerteKelf, PictureWidthOfAPositionWithoutOutputSelectionIsSaved) {
    // A position that has chosen no output chapter yet: the width typed in the chapter is saved all
    // the same, and read back as typed.
    const fs::path pos = ordner_.path() / "ohne_auswahl.qxx";
    fs::copy_file(fs::path(src_) / "tests/platform/ui_qt/data/mit_einwirkungen.qxx", pos);
    CKelfData vorher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, pos));
    ASSERT_TRUE(vorher.AusgabeCodes.empty());
    ASSERT_EQ(Input(pos, "tab 1\npress 14311\nset 14312 12,5\nok\n"), 0);
    CKelfData gelesen;
    ASSERT_TRUE(kelftest::LiesPosition(gelesen, pos));
    EXPECT_EQ(gelesen.BildBreiteSetzen, 1);
    EXPECT_DOUBLE_EQ(gelesen.BildBreite, 12.5);
    EXPECT_TRUE(gelesen.AusgabeCodes.empty());
}

}  // namespace
