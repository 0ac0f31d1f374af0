// The report's paragraphs before a table keep with it (RTF \keepn), so that no title, note or unit
// line stands alone at a page's foot; a picture's caption stays with its picture.

#include "report/rtf_schreiber.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"
#include "tests/report/rtf_lesen.h"

namespace {

// Whether the paragraph holding `text` carries \keepn of its own (the heading styles carry theirs).
bool HaeltMitNaechstem(const std::string& rtf, const std::string& text) {
    const auto p = rtf.find(text);
    if (p == std::string::npos) {
        ADD_FAILURE() << "nicht gefunden: " << text;
        return false;
    }
    const auto anfang = rtf.rfind("\\pard", p);
    const std::string absatz = rtf.substr(anfang, p - anfang);
    return absatz.find("\\keepn ") != std::string::npos && absatz.find("\\s0") != std::string::npos;
}

void Tabelle(kelf::bericht::RtfSchreiber& rtf) {
    const double breiten[] = {2.0, 2.0};
    rtf.Tabelle(breiten);
    rtf.Kopf(true);
    rtf.ZelleRoh("Knoten");
    rtf.ZelleRoh("[kN]");
    rtf.Kopf(false);
    rtf.ZelleInt(1);
    rtf.ZelleZahl(2.0);
    rtf.TabellenEnde();
}

TEST(RtfSchreiber, TheLinesBeforeATableKeepWithItButNotACaptionOrRunningText) {
    os::PrivateTempFolder ordner("kelf-rtf-schreiber");
    ASSERT_TRUE(ordner.valid());
    const std::string datei = (ordner.path() / "b.rtf").string();
    kelf::bericht::RtfSchreiber rtf;
    ASSERT_TRUE(rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"})));
    rtf.Absatz(-3, "Kapitel");
    rtf.Absatz(0, "Hinweis vor der Tabelle");
    rtf.Absatz(0, "Einheiten vor der Tabelle");
    Tabelle(rtf);
    rtf.Absatz(0, "Text nach der Tabelle");
    rtf.Absatz(-12, "Bildunterschrift");
    rtf.Absatz(-4, "Titel der zweiten Tabelle");
    rtf.Absatz(0, "Zeile vor der zweiten Tabelle");
    Tabelle(rtf);
    // Running text longer than a title block: only its last twelve lines keep with the table.
    for (int i = 1; i <= 14; ++i) rtf.BenutzerAbsatz(0, "Zeile " + std::to_string(i) + " <");
    Tabelle(rtf);
    rtf.Absatz(0, "Schluss");
    ASSERT_TRUE(rtf.Beende()) << rtf.Fehler();

    const std::string r = bericht_test::LiesDatei(datei);
    EXPECT_TRUE(HaeltMitNaechstem(r, "Hinweis vor der Tabelle"));
    EXPECT_TRUE(HaeltMitNaechstem(r, "Einheiten vor der Tabelle"));
    EXPECT_TRUE(HaeltMitNaechstem(r, "Zeile vor der zweiten Tabelle"));
    EXPECT_FALSE(HaeltMitNaechstem(r, "Text nach der Tabelle"));
    EXPECT_FALSE(HaeltMitNaechstem(r, "Bildunterschrift"));
    EXPECT_FALSE(HaeltMitNaechstem(r, "Schluss"));
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(HaeltMitNaechstem(r, "Zeile " + std::to_string(i) + " <"), i > 2) << i;
    // The text reads as written, in its order.
    const std::string text = bericht_test::RtfText(r);
    bericht_test::ErwarteInFolge(
        text,
        {"Kapitel", "Hinweis vor der Tabelle", "Einheiten vor der Tabelle", "Knoten | [kN]", "1 | 2.00",
         "Text nach der Tabelle", "Bildunterschrift", "Titel der zweiten Tabelle", "Zeile 14 <", "Schluss"});
}

}  // namespace
