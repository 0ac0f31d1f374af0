// The results page of the display settings inside the main dialog, worked through `kelf input`:
// "zuweisen" hands the chosen averaging form to the support lines picked in the preview, and a
// new mesh size on a result chapter deletes the results (after Yes) and leaves for the system
// chapter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// The answer to the next display-settings sheet, on its results page: `zeilen` work that page.
std::string Einstellungen(const std::string& zeilen) {
    return "dialog CKelfEinstellungen\nselect 12320 Ergebnis\n" + zeilen + "end\n";
}

class EinstellungenKelf : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
        bin_ = bin;
        pos_ = ordner_.path() / "Platte.qxx";
        CKelfData d;
        testmodell::Platte4x3(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos_));
        const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos_, ordner_.path());
        ASSERT_EQ(calc.rc, 0) << calc.ausgabe;
    }
    int Input(const std::string& skript) {
        const int rc = kelftest::KelfInput(bin_, pos_, skript, ordner_.path());
        ausgabe_ = bericht_test::LiesDatei((ordner_.path() / "input.txt").string());
        return rc;
    }
    // The position as saved.
    void Gespeichert(CKelfData& d) { ASSERT_TRUE(kelftest::LiesPosition(d, pos_)); }

    fs::path bin_;
    os::PrivateTempFolder ordner_;
    fs::path pos_;
    std::string ausgabe_;
};

// The second averaging form (1.33-fold peak) chosen while the 3D view is shown: the preview
// changes to the 2D view for the pick, the support line clicked takes the form, the others keep
// the first.
TEST_F(EinstellungenKelf, AssignedAveragingFormGoesToThePickedSupportLines) {
    ASSERT_EQ(Input("tab 6\npreview tab 1\n" + Einstellungen("press 14190\npress 14156\n") +
                    "preview command 44030\npreview click 2 0\nkey Enter\nok\n"),
              0)
        << ausgabe_;
    CKelfData d;
    Gespeichert(d);
    ASSERT_EQ(d.LagerLinien.size(), 4u);
    for (const CKelfLagerLinie& l : d.LagerLinien)
        EXPECT_EQ(l.Mittelungstyp, l.LinienNummer == 1 ? 2 : 1) << "Linie " << l.LinienNummer;
    EXPECT_TRUE(d.HatErgebnisse());
}

// A mesh size 0.5 → 0.8 m on a result chapter, the sheet opened from the preview on the results
// chapter and from a picture item of the output chapter: Yes deletes the results and shows the
// system chapter (whose table lock 14249 the next line can press); No keeps size and results, and
// the chapter stays (it has no 14249).
TEST_F(EinstellungenKelf, NewMeshSizeOnAResultChapterLeavesForTheSystemChapter) {
    const std::string bild =
        "Ergebnisdaten\\Schnittgrößen/Verformung\\Moment mxx\\2D-Grafik für markierte LF/LK";
    struct Weg {
        const char* kapitel;
        std::string oeffnen;
    };
    // On the output chapter the preset "minimal" first: it has no result pictures to untick.
    const Weg wege[] = {{"6", "preview command 44030\n"}, {"9", "press 14230\ncheck 14233 " + bild + "\n"}};
    // The chapter, the answer to the question after the sheet's OK, the sheet, then `danach`.
    // Each on the calculated position as made (a checked picture item is cleared by the next check).
    const auto skript = [this](const Weg& w, const std::string& antwort, const std::string& danach) {
        SetUp();
        return std::string("tab ") + w.kapitel + "\n" + antwort + Einstellungen("set 14229 0,8\nok\n") +
               w.oeffnen + danach + "ok\n";
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.kapitel);
        // Nobody's answer and No keep the mesh and the results.
        for (const std::string antwort : {"", "answer no\n"}) {
            ASSERT_EQ(Input(skript(w, antwort, "")), 0) << ausgabe_;
            EXPECT_NE(ausgabe_.find("Wenn Sie die Netzgröße ändern"), std::string::npos) << ausgabe_;
            CKelfData d;
            Gespeichert(d);
            EXPECT_DOUBLE_EQ(d.Netzgroesse, 0.5);
            EXPECT_TRUE(d.HatErgebnisse());
        }
        EXPECT_EQ(Input(skript(w, "answer no\n", "press 14249\n")), 1) << ausgabe_;

        ASSERT_EQ(Input(skript(w, "answer yes\n", "press 14249\n")), 0) << ausgabe_;
        CKelfData d;
        Gespeichert(d);
        EXPECT_DOUBLE_EQ(d.Netzgroesse, 0.8);
        EXPECT_FALSE(d.HatErgebnisse());
    }
}

}  // namespace
