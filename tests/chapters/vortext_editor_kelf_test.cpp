// The calculation-document editor on the variable-definition page, worked
// through `kelf input` as a user works it: with "bWemo" set, tab 0 shows the
// editor; a formula line typed there, marked as formula (F9) and recalculated
// (F5) is what the saved position's calculation document holds, evaluated
// against the position's variable definitions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/settings/reg_settings.h"
#include "common/vardef/var_def_entry.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

const std::string kDokument =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 Vorbemerkung\\par\r\n}\r\n";

// The small slab whose preamble defines the span l = 6 m, with a calculation document of one line.
void Position(CKelfData& d) {
    testmodell::Platte4x3(d);
    auto l = std::make_unique<CVarDefVariable>();
    l->desc = "Spannweite";
    // One letter assigned as a literal trips a false overlap warning of the string inlining.
    l->varName.assign(1, 'l');
    l->unit = "m";
    l->value = 6.0;
    d.m_varDefs.Add(std::move(l));
    d.m_calcDoc.rtfData.RemoveAll();
    d.m_calcDoc.rtfData.AddCopy(kDokument.c_str(), kDokument.size() + 1);
    d.m_calcDoc.isEmpty = 0;
}

std::string Rechendokument(const fs::path& pos) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    if (doc == 0) return "?";
    const QXDOM_HANDLE wemo =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Wemo");
    const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(wemo, "rtfData");
    QXDOM_CloseDoc(doc);
    std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\0'));
}

class EditorSeite : public ::testing::Test {
protected:
    void SetUp() override {
        bin_ = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin_, nullptr) << "KELF_BINARY_DIR not set";
        // The kelf program reads the same settings (KELF_CONFIG_HOME of this test).
        settings::theRegSettings().WriteLong("", "bWemo", 1);
        pos_ = ordner_.path() / "Decke.qxx";
        CKelfData d;
        Position(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos_));
    }
    void TearDown() override { settings::theRegSettings().WriteLong("", "bWemo", 0); }
    int Input(const std::string& skript) {
        const int rc = kelftest::KelfInput(bin_, pos_, skript, ordner_.path());
        std::ifstream in(ordner_.path() / "input.txt");
        ausgabe_.assign(std::istreambuf_iterator<char>(in), {});
        return rc;
    }

    const char* bin_ = nullptr;
    os::PrivateTempFolder ordner_;
    fs::path pos_;
    std::string ausgabe_;
};

// b = l * 2 with l = 6 m from the preamble: 12 m, printed with the line's two decimals.
TEST_F(EditorSeite, TypedFormulaLineIsEvaluatedAndSavedWithThePosition) {
    ASSERT_EQ(Input("tab 0\n"
                    "editor select $\n"
                    "editor key Enter\n"
                    "editor key F9\n"
                    "editor type b = l*2 [m] = 0.00\n"
                    "editor key F5\n"
                    "ok\n"),
              0)
        << ausgabe_;
    const std::string text = Rechendokument(pos_);
    EXPECT_NE(text.find("Vorbemerkung\\par"), std::string::npos) << text;
    EXPECT_NE(text.find("b = l*2 [m] = 12.00"), std::string::npos) << text;
}

// The editor's context menu and toolbar commands reach the document; the table
// dialog answers from the script. A command the editor does not have, or a page
// that is not shown, fails the script and nothing is saved.
TEST_F(EditorSeite, CommandsMenuAndRefusals) {
    const std::string vorher = Rechendokument(pos_);
    struct Fall {
        const char* skript;
        int rc;
    };
    const Fall faelle[] = {
        {"tab 0\neditor command 4711\nok\n", 1},         {"tab 1\neditor type x\nok\n", 1},
        {"tab 0\neditor select gibt es nicht\nok\n", 1}, {"tab 0\neditor menu Kein\\Eintrag\nok\n", 1},
        {"tab 0\neditor key Hyper+Q\nok\n", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        EXPECT_EQ(Input(f.skript), f.rc) << ausgabe_;
        EXPECT_EQ(Rechendokument(pos_), vorher);
    }
    // Bold through the toolbar and italic through the context menu on the selected word; a table
    // from the context menu through the table dialog, answered with its defaults.
    ASSERT_EQ(Input("tab 0\neditor select Vorbemerkung\neditor command 11503\n"
                    "editor menu Formatierung\\Kursiv\n"
                    "editor select $\neditor key Enter\n"
                    "dialog GridDlg\nok\nend\neditor menu Einfügen \\Tabelle\nok\n"),
              0)
        << ausgabe_;
    const std::string text = Rechendokument(pos_);
    EXPECT_NE(text.find("\\b\\i\\f0\\fs20 Vorbemerkung"), std::string::npos) << text;
    EXPECT_NE(text.find("\\trowd"), std::string::npos) << text;
}

// `kelf input … --rechendokument an` switches the editor on before the position is read: a position
// whose calculation document is empty opens with its preamble table as the document (the value in the
// formula colour), one that has a document keeps it. A wrong value is a wrong call and changes nothing.
TEST_F(EditorSeite, SwitchedOnFromTheCommandLineTheTableBecomesTheDocument) {
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    const auto lauf = [&](const fs::path& pos, const std::string& wert) {
        std::ofstream(ordner_.path() / "leer.txt") << "tab 0\nok\n";
        const std::string befehl = "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" +
                                   (fs::path(bin_) / "tools" / "kelf" / "kelf").string() + "' input '" +
                                   pos.string() + "' --script '" + (ordner_.path() / "leer.txt").string() +
                                   "' --rechendokument " + wert + " > '" +
                                   (ordner_.path() / "input.txt").string() + "' 2>&1";
        const int rc = std::system(befehl.c_str());
        std::ifstream in(ordner_.path() / "input.txt");
        ausgabe_.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    const auto schalter = [] {
        std::int32_t wemo = -1;
        settings::theRegSettings().ReadLong("", "bWemo", &wemo, -1);
        return wemo;
    };
    EXPECT_EQ(lauf(pos_, "vielleicht"), 2) << ausgabe_;
    EXPECT_EQ(schalter(), 0);

    const fs::path ohne = ordner_.path() / "OhneDokument.qxx";
    {
        CKelfData d;
        Position(d);
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.isEmpty = 1;
        ASSERT_TRUE(kelftest::SchreibePosition(d, ohne));
    }
    ASSERT_EQ(lauf(ohne, "an"), 0) << ausgabe_;
    // The switch holds for that run only: the user's setting is as it was.
    EXPECT_EQ(schalter(), 0);
    const std::string text = Rechendokument(ohne);
    EXPECT_NE(text.find("Spannweite"), std::string::npos) << text;
    EXPECT_NE(text.find("\\cf2 l = 6"), std::string::npos) << text;
    EXPECT_NE(text.find("\\red7\\green14\\blue255"), std::string::npos) << text;

    ASSERT_EQ(lauf(pos_, "an"), 0) << ausgabe_;
    const std::string eigenes = Rechendokument(pos_);
    EXPECT_NE(eigenes.find("Vorbemerkung"), std::string::npos) << eigenes;
    EXPECT_EQ(eigenes.find("Spannweite"), std::string::npos) << eigenes;
}

// Without "bWemo" the page keeps the grid and the editor takes no input.
TEST_F(EditorSeite, WithoutTheSettingTheGridIsShown) {
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    EXPECT_EQ(Input("tab 0\neditor type x\nok\n"), 1) << ausgabe_;
    EXPECT_NE(ausgabe_.find("bWemo"), std::string::npos) << ausgabe_;
}

// The position of the fixture with a document script of its own.
void MitSkript(const fs::path& pos, const std::string& skript) {
    CKelfData d;
    Position(d);
    d.m_calcDoc.VBScript = skript;
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
}

// A function's value goes into its own line at the first F5, and the unit typed in the brackets stays:
// once "c = @Doppelt(l) [m] = 0.000" became "[12] =12.000" and the shipped StabFlaeche(12) gave
// "[1.130971.1329233] = 0.00", and OK saved that. 2 * 6 m = 12 m; pi/4 * 1.2^2 cm2 = 1.131 cm2.
TEST_F(EditorSeite, AFunctionsValueIsWrittenIntoItsLineAtTheFirstRecalculation) {
    MitSkript(pos_, "Function Doppelt(x)\n Doppelt = 2 * x\nEnd Function\n");
    ASSERT_EQ(Input("tab 0\n"
                    "editor select $\n"
                    "editor key Enter\n"
                    "editor key F9\n"
                    "editor type c = @Doppelt(l) [m] = 0.000\n"
                    "editor key Enter\n"
                    "editor type z = @StabFlaeche(12) [cm2] = 0.00\n"
                    "editor key Enter\n"
                    "editor type y = z*2 = 0.00\n"
                    "editor key F5\n"
                    "ok\n"),
              0)
        << ausgabe_;
    const std::string text = Rechendokument(pos_);
    EXPECT_NE(text.find("c = @Doppelt(l) [m] = 12.000"), std::string::npos) << text;
    EXPECT_NE(text.find("z = @StabFlaeche(12) [cm2] = 1.13"), std::string::npos) << text;
    EXPECT_NE(text.find("y = z*2 = 2.26"), std::string::npos) << text;
}

// A script the sandbox refuses or that does not end is named with its line by `kelf wemo`, which exits
// with 3 and prints nothing; once it stopped without a word and exit 0. A script that works: exit 0.
TEST_F(EditorSeite, FailingDocumentScriptsAreNamedByWemo) {
    const std::string zeile =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red7\\green14\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 x = @F(1) = 0.00\\par\r\n}\r\n";
    struct Fall {
        const char* name;
        std::string skript;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"CreateObject", "Function F(a)\n Set o = CreateObject(\"WScript.Shell\")\n F = 1\nEnd Function\n",
         "Skriptfehler im Rechendokument, Zeile 2"},
        {"Shell", "Function F(a)\n Shell \"touch x\"\n F = 1\nEnd Function\n",
         "Skriptfehler im Rechendokument, Zeile 2"},
        {"Open", "Function F(a)\n Open \"x.txt\" For Output As #1\n F = 1\nEnd Function\n",
         "Skriptfehler im Rechendokument, Zeile 2"},
        {"Rekursion", "Function F(a)\n F = F(a + 1)\nEnd Function\n",
         "Skriptfehler im Rechendokument, Zeile 2"},
        {"Schleife", "Function F(a)\n Do\n Loop\n F = 1\nEnd Function\n",
         "Skriptfehler im Rechendokument, Zeile"},
    };
    const auto schreibe = [&](const std::string& skript) {
        CKelfData d;
        Position(d);
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(zeile.c_str(), zeile.size() + 1);
        d.m_calcDoc.VBScript = skript;
        return kelftest::SchreibePosition(d, pos_);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(schreibe(f.skript));
        const fs::path druck = ordner_.path() / "druck.rtf";
        const kelftest::KelfLauf l = kelftest::KelfBefehl(
            bin_, "wemo", pos_.string() + "' --print '" + druck.string(), ordner_.path());
        EXPECT_EQ(kelftest::ExitCode(l), 3) << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(f.meldung), std::string::npos) << l.ausgabe;
        EXPECT_FALSE(fs::exists(druck));
    }
    ASSERT_TRUE(schreibe("Function F(a)\n F = a * 2\nEnd Function\n"));
    const kelftest::KelfLauf gut = kelftest::KelfBefehl(bin_, "wemo", pos_, ordner_.path());
    EXPECT_EQ(kelftest::ExitCode(gut), 0) << gut.ausgabe;
    EXPECT_EQ(gut.ausgabe.find("Skriptfehler"), std::string::npos) << gut.ausgabe;
    EXPECT_NE(Rechendokument(pos_).find("x = @F(1) = 2.00"), std::string::npos) << Rechendokument(pos_);
}

}  // namespace
