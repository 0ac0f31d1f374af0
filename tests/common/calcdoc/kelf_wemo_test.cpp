// A position carrying a calculation document through the command-line host:
// with the document editor in use, `kelf calc` reads the position, the
// document is evaluated against the position's variable definitions (and its
// own script) and saved with its results and export values.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/calcdoc/rtf_text.h"
#include "common/settings/reg_settings.h"
#include "common/vardef/export_values.h"
#include "common/vardef/var_def_entry.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace testmodell;

// Formula colour as colour 1; the results shown are stale on purpose.
const std::string kDocument =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 Vorbemerkung\\par\r\n"
    "\\cf1 b = l*2 [m] = 0.00\\par\r\nh = @halb(b) = 0.0\\par\r\n\\cf0 Ende\\par\r\n}\r\n";
const char* kScript = "Function halb(x)\n halb = x / 2\nEnd Function\n";

// The small slab with the span l = 6 m defined in its preamble.
void Position(CKelfData& d) {
    Platte4x3(d);
    d.Norm = 1;
    auto l = std::make_unique<CVarDefVariable>();
    l->desc = "Spannweite";
    l->varName = "l";
    l->unit = "m";
    l->value = 6.0;
    d.m_varDefs.Add(std::move(l));
    d.m_calcDoc.rtfData.RemoveAll();
    d.m_calcDoc.rtfData.AddCopy(kDocument.c_str(), kDocument.size() + 1);
    d.m_calcDoc.isEmpty = 0;
    d.m_calcDoc.VBScript = kScript;
    d.m_calcDoc.exportValues.push_back({"Breite", "b", "m", 0.0});
}

std::string Bytes(QXDOM_HANDLE element, const char* attr) {
    const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(element, attr);
    std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\0'));
}

TEST(KelfCalcDocument, CalculatedAndSavedWithThePosition) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    // The kelf program reads the same settings (KELF_CONFIG_HOME of this test).
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    const fs::path ordner = fs::temp_directory_path() / ("kelf_wemo_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "Decke.qxx";
    {
        CKelfData d;
        Position(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;

    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE wemo = QXDOM_FindFirstChild(QXDOM_FindFirstChild(root, "input"), "Wemo");
    ASSERT_NE(wemo, 0u);
    const std::string text = Bytes(wemo, "rtfData");
    // b = 2 l = 12 m from the preamble's definition; h = b / 2 through the document's script.
    EXPECT_NE(text.find("b = l*2 [m] = 12.00\\par"), std::string::npos) << text;
    EXPECT_NE(text.find("h = @halb(b) = 6.0"), std::string::npos) << text;
    EXPECT_NE(text.find("Vorbemerkung\\par"), std::string::npos) << text;
    EXPECT_EQ(Bytes(wemo, "VBScript"), kScript);

    // The export value is published with its calculated value.
    bool published = false;
    for (QXDOM_HANDLE v = QXDOM_FindFirstChild(QXDOM_FindFirstChild(root, "exports"), "value"); v != 0;
         v = QXDOM_FindNextChild(v, "value")) {
        if (QXDOM_GetString(v, "varName") != "b") continue;
        published = true;
        EXPECT_DOUBLE_EQ(QXDOM_GetDouble(v, "val"), 12.0);
    }
    EXPECT_TRUE(published);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    settings::theRegSettings().WriteLong("", "bWemo", 0);
}

// A document's scripts run only while the calculation document is switched on, and together
// they have a budget per evaluation: a script that makes 320 MiB of text when the document is
// read, and fifty formula lines that each call an endless loop, end with a message instead of
// taking gigabytes or minutes.
TEST(KelfCalcDocument, ScriptsRunOnlyWhenSwitchedOnAndWithinTheirBudget) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_wemo_budget_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "Decke.qxx";
    const std::string meldung = "Die Skripte des Rechendokuments haben ihre Grenze";
    const auto schreibe = [&](const std::string& skript, const std::string& zeilen) {
        CKelfData d;
        Position(d);
        const std::string rtf =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red7\\green14\\blue255;}"
            "\\pard\\f0\\fs20\\cf1 " +
            zeilen + "}";
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
        d.m_calcDoc.VBScript = skript;
        return kelftest::SchreibePosition(d, pos);
    };
    const std::string fuellt =
        "Sub OnInitDocument(a, b)\n For i = 1 To 5000\n  t = Space(65536)\n Next\nEnd Sub\n";
    ASSERT_TRUE(schreibe(fuellt, "a = 1 = 0\\par "));
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    auto lauf = kelftest::KelfCalc(bin, pos, ordner);
    EXPECT_EQ(lauf.ausgabe.find(meldung), std::string::npos) << lauf.ausgabe;
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    lauf = kelftest::KelfCalc(bin, pos, ordner);
    EXPECT_NE(lauf.ausgabe.find(meldung), std::string::npos) << lauf.ausgabe;

    std::string zeilen;
    for (int i = 1; i <= 50; ++i) zeilen += "x" + std::to_string(i) + " = @spin(1) = 0\\par ";
    ASSERT_TRUE(schreibe("Function spin(x)\n Do\n  x = x + 1\n Loop\nEnd Function\n", zeilen));
    lauf = kelftest::KelfCalc(bin, pos, ordner);
    EXPECT_TRUE(WIFEXITED(lauf.rc)) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(meldung), std::string::npos) << lauf.ausgabe;
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    fs::remove_all(ordner);
}

// The colour of the entry `number` of the first colour table of an RTF text.
std::string ColourEntry(const std::string& rtf, int number) {
    std::size_t at = rtf.find("{\\colortbl");
    if (at == std::string::npos) return "?";
    at = rtf.find(';', at);
    for (int i = 1; i < number && at != std::string::npos; ++i) at = rtf.find(';', at + 1);
    if (at == std::string::npos) return "?";
    return rtf.substr(at + 1, rtf.find(';', at + 1) - at - 1);
}

TEST(KelfWemo, TheEditorsRecalculationTakesOverAndThePrintoutDefinesItsColours) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_wemo_lt_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    // The source position of the project exports a support force of 12.5 kN.
    {
        const QXDOM_HANDLE quelle = QXDOM_CreateDoc((ordner / "Quelle.qxx").string());
        WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(quelle), "exports"), "Auflager\\A1", "A1",
                         "Ay", 12.5, "kN");
        ASSERT_EQ(QXDOM_SaveDoc(quelle), 1);
        QXDOM_CloseDoc(quelle);
    }
    const auto lies = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string quelleVorher = lies(ordner / "Quelle.qxx");
    const fs::path pos = ordner / "Decke.qxx";
    {
        CKelfData d;
        Position(d);
        // The value is asked for in the text; the span l = 6 m comes from the preamble.
        const std::string doc =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
            "{\\colortbl ;\\red7\\green14\\blue255;}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs20 $C_LT(\"Quelle\\\\Auflager\\\\A1\",\"Q_A\") "
            "$C_LT(\"Fehlt\\\\Auflager\\\\A1\",\"F_A\")\\par\r\n\\cf1 M = Q_A*l [kNm] = 0.00\\par\r\n\\cf0 "
            "Ende\\par\r\n}\r\n";
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(doc.c_str(), doc.size() + 1);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const fs::path gedruckt = ordner / "wemo.rtf";
    const fs::path aus = ordner / "ausgabe.txt";
    const std::string befehl =
        "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" + (fs::path(bin) / "tools" / "kelf" / "kelf").string() +
        "' wemo '" + pos.string() + "' --print '" + gedruckt.string() + "' > '" + aus.string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    const std::string ausgabe = lies(aus);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("Übernommen: Q_A = 12.5 kN"), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("Hinweis: Datei 'Fehlt.qxx' nicht gefunden"), std::string::npos) << ausgabe;

    // Saved: 12.5 kN times 6 m, the take-over row, and the missing source marked in the text.
    CKelfData gelesen;
    ASSERT_TRUE(kelftest::LiesPosition(gelesen, pos));
    const std::string text = RtfBlockText(gelesen.m_calcDoc.rtfData);
    EXPECT_NE(text.find("M = Q_A*l [kNm] = 75.00"), std::string::npos) << text;
    EXPECT_NE(text.find("\"F_A\")\\ulwave  [(Datei 'Fehlt.qxx'"), std::string::npos) << text;
    std::vector<ImportData> taken;
    gelesen.m_varDefs.GetWertUebernahmen(taken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].varPath, "Quelle\\Auflager\\A1");
    EXPECT_EQ(lies(ordner / "Quelle.qxx"), quelleVorher);  // the source was only read

    // Printed: the same number, in a colour the printout's own header defines as the formula colour.
    const std::string druck = lies(gedruckt);
    const std::size_t formel = druck.find(" M = Q_A*l [kNm] = 75.00");
    ASSERT_NE(formel, std::string::npos) << druck;
    const std::size_t cf = druck.rfind("\\cf", formel);
    ASSERT_NE(cf, std::string::npos);
    const int farbe = std::stoi(druck.substr(cf + 3));
    ASSERT_GT(farbe, 0);
    EXPECT_EQ(ColourEntry(druck, farbe), "\\red7\\green14\\blue255");
    fs::remove_all(ordner);
}

// A calculation document the editor cannot read (here it lacks only its final brace) is refused
// with a message by `kelf wemo`, by `kelf input` and by `kelf report` with the editor switched on; the file
// stays byte for byte and the document is not replaced by the template (the input once saved the template and
// ended with 0).
TEST(KelfWemo, AnUnreadableDocumentIsRefusedAndTheFileStays) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    const fs::path ordner = fs::temp_directory_path() / ("kelf_wemo_kaputt_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "Decke.qxx";
    {
        CKelfData d;
        Position(d);
        const std::string kaputt = kDocument.substr(0, kDocument.rfind('}'));
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(kaputt.c_str(), kaputt.size() + 1);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const std::string vorher = kelftest::Bytes(pos);
    std::ofstream(ordner / "ok.txt") << "ok\n";
    const std::string kelf = (fs::path(bin) / "tools" / "kelf" / "kelf").string();
    const fs::path aus = ordner / "ausgabe.txt";
    for (const std::string& befehl :
         {"wemo '" + pos.string() + "'", "input '" + pos.string() + "' --script '" +
                                             (ordner / "ok.txt").string() + "' --rechendokument an"}) {
        SCOPED_TRACE(befehl);
        const int rc = std::system(("'" + kelf + "' " + befehl + " > '" + aus.string() + "' 2>&1").c_str());
        const std::string ausgabe = kelftest::Bytes(aus);
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << ausgabe;
        EXPECT_NE(ausgabe.find("kann nicht gelesen werden"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("bleibt unverändert"), std::string::npos) << ausgabe;
        EXPECT_EQ(kelftest::Bytes(pos), vorher);
    }
    // The report, which begins with the document, is not written without it (it once left the document
    // out without a word, exit 0 on a calculated position).
    const fs::path rtf = ordner / "Bericht.rtf";
    const int rc = std::system(("'" + kelf + "' report '" + pos.string() + "' --out '" + rtf.string() +
                                "' > '" + aus.string() + "' 2>&1")
                                   .c_str());
    const std::string ausgabe = kelftest::Bytes(aus);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << ausgabe;
    EXPECT_NE(ausgabe.find("kelf report: das Rechendokument in " + pos.string() +
                           " kann nicht gelesen werden (the RTF groups do not close); ohne es wird kein "
                           "Bericht geschrieben"),
              std::string::npos)
        << ausgabe;
    EXPECT_FALSE(fs::exists(rtf));
    EXPECT_EQ(kelftest::Bytes(pos), vorher);
    fs::remove_all(ordner);
}

}  // namespace
