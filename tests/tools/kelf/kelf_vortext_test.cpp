// The preamble through `kelf report`: the report begins with the position's calculation document (with
// the setting "bWemo" on) or its variable definitions, and a preamble that cannot be printed whole, with a
// number in every formula line, stops the report with a message naming what failed and where (it once said
// "Fehler" and wrote the report without it, exit 0 or 3). The setting is read from the user's settings file
// as the engineer writes it there, as a text or as a number; a value that is neither 0 nor 1 is refused by
// every command, the file and the value named.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "common/vardef/var_def_entry.h"
#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// Formula colour as colour 1. l = 6 m comes from the variable definitions: b = 2 l = 12 m.
std::string Dokument(const std::string& formelzeile) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
           "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs20 Vorbemerkung des Rechendokuments\\par\r\n"
           "\\cf1 " +
           formelzeile + "\\par\r\n\\cf0 Ende\\par\r\n}\r\n";
}
const std::string kRechnet = "b = l*2 [m] = 0.00";
const std::string kOhneZahl = "c = x*2 [m] = 0.00";  // x is defined nowhere

// The user's settings file with the setting "bWemo" as the engineer writes it by hand ("" for none).
std::string Einstellungen(const std::string& wemo) {
    return "<?xml version=\"1.0\"?>\n<registry><key name=\"software\"><key name=\"Vomo\"><key "
           "name=\"Morv2005\">" +
           wemo + "</key></key></key></registry>\n";
}

class KelfVortext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        quelle_ = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle_, nullptr);
    }

    // The example with its input changed after the calculation (its results out of the report: quick), a
    // report of its points alone (no pictures), the span l = 6 m among its variable definitions and `aendern`
    // on top.
    fs::path Position(const std::string& name, const std::function<void(CKelfData&)>& aendern) {
        const fs::path pos = ordner_.path() / name;
        fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        d.Regionen.GetHead()->RegionDicke += 1.0f;
        d.AusgabeCodes = {kelf::ausgabe::KapPunkte};
        auto l = std::make_unique<CVarDefVariable>();
        l->desc = "Spannweite";
        l->varName = "l";
        l->unit = "m";
        l->value = 6.0;
        d.m_varDefs.Add(std::move(l));
        aendern(d);
        EXPECT_TRUE(kelftest::SchreibePosition(d, pos));
        return pos;
    }

    static void MitDokument(CKelfData& d, const std::string& formelzeile, const std::string& skript = "") {
        const std::string text = Dokument(formelzeile);
        d.m_calcDoc.rtfData.RemoveAll();
        d.m_calcDoc.rtfData.AddCopy(text.c_str(), text.size() + 1);
        d.m_calcDoc.isEmpty = 0;
        d.m_calcDoc.VBScript = skript;
    }

    struct Lauf {
        int rc = -1;
        std::string aus;     // standard output
        std::string fehler;  // standard error
        std::string bericht;
    };

    // `kelf ARGS` with the settings file `einstellungen` (the user's, in a folder of its own) and the
    // further environment.
    Lauf Kelf(const std::vector<std::string>& args, const std::string& einstellungen,
              std::vector<std::string> umgebung = {}) {
        const fs::path konfig = ordner_.path() / ("konfig" + std::to_string(++laeufe_));
        fs::create_directories(konfig);
        std::ofstream(konfig / "registry-user.xml") << einstellungen;
        std::vector<std::string> argv{"env", "-u", "KELF_DATA_DIR", "-u", "KELF_SOURCE_DIR", KELF_TOOL_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.timeout = std::chrono::minutes(3);
        o.stdoutFile = (ordner_.path() / "aus.txt").string();
        o.stderrFile = (ordner_.path() / "fehler.txt").string();
        umgebung.push_back("KELF_CONFIG_HOME=" + konfig.string());
        o.environment = std::move(umgebung);
        Lauf l;
        l.rc = os::RunProcess(argv, o).exitCode;
        l.aus = kelftest::Bytes(o.stdoutFile);
        l.fehler = kelftest::Bytes(o.stderrFile);
        return l;
    }

    // `kelf report POS --out bericht.rtf`; the report's text when one was written.
    Lauf Bericht(const fs::path& pos, const std::string& einstellungen,
                 std::vector<std::string> umgebung = {}) {
        const fs::path rtf = ordner_.path() / "bericht.rtf";
        fs::remove(rtf);
        Lauf l = Kelf({"report", pos.string(), "--out", rtf.string()}, einstellungen, std::move(umgebung));
        if (fs::exists(rtf)) l.bericht = kelftest::Bytes(rtf);
        return l;
    }

    os::PrivateTempFolder ordner_{"kelf-vortext"};
    const char* quelle_ = nullptr;
    int laeufe_ = 0;
};

// "bWemo" as the engineer writes it into the settings file, as a text (as kelf edit --rechendokument
// stores it) or as a number (as the settings' own numbers stand there): on, the report begins with the
// calculation document evaluated afresh (b = 2 l = 2 * 6 = 12.00 m); off, with the variable definitions.
// The number was passed over: the report printed the variable definitions.
TEST_F(KelfVortext, TheSettingIsReadAsTextOrNumber) {
    const fs::path pos = Position("decke.qxx", [](CKelfData& d) { MitDokument(d, kRechnet); });
    const std::string vorher = kelftest::Bytes(pos);
    const struct {
        const char* wemo;
        bool dokument;
    } faelle[] = {{"<number name=\"bWemo\" value=\"1\"/>", true},
                  {"<text name=\"bWemo\" value=\"1\"/>", true},
                  {"<number name=\"bWemo\" value=\"0\"/>", false},
                  {"<text name=\"bWemo\" value=\"0\"/>", false},
                  {"", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wemo);
        const Lauf l = Bericht(pos, Einstellungen(f.wemo));
        EXPECT_EQ(l.rc, 0) << l.fehler;
        EXPECT_EQ(l.bericht.find("Vorbemerkung des Rechendokuments") != std::string::npos, f.dokument)
            << l.bericht;
        EXPECT_EQ(l.bericht.find("b = l*2 [m] = 12.00") != std::string::npos, f.dokument) << l.bericht;
        EXPECT_EQ(l.bericht.find("Spannweite") != std::string::npos, !f.dokument) << l.bericht;
        EXPECT_EQ(kelftest::Bytes(pos), vorher);
    }
}

// Any other value could be taken for on or off: every command refuses it before it reads or writes
// anything, naming the settings file, the key and the value ("1x" was read as 1, "ja" as 0, 2 as on).
TEST_F(KelfVortext, AnotherValueOfTheSettingIsRefusedByEveryCommand) {
    const fs::path pos = Position("decke.qxx", [](CKelfData& d) { MitDokument(d, kRechnet); });
    const std::string vorher = kelftest::Bytes(pos);
    const struct {
        const char* wemo;
        const char* genannt;
    } faelle[] = {{"<number name=\"bWemo\" value=\"2\"/>", "ist die Zahl 2"},
                  {"<number name=\"bWemo\" value=\"1x\"/>", "Der Zahlenwert \"bWemo\" ist beschädigt"},
                  {"<text name=\"bWemo\" value=\"1x\"/>", "ist \"1x\""},
                  {"<text name=\"bWemo\" value=\"ja\"/>", "ist \"ja\""},
                  {"<list name=\"bWemo\"><item value=\"1\"/></list>", "ist eine Liste"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wemo);
        for (const std::vector<std::string>& befehl :
             std::vector<std::vector<std::string>>{{"report", pos.string()},
                                                   {"calc", pos.string()},
                                                   {"describe", pos.string()},
                                                   {"wemo", pos.string()}}) {
            SCOPED_TRACE(befehl.front());
            const Lauf l = Kelf(befehl, Einstellungen(f.wemo));
            EXPECT_EQ(l.rc, 1) << l.fehler;
            const std::string datei =
                (ordner_.path() / ("konfig" + std::to_string(laeufe_)) / "registry-user.xml").string();
            EXPECT_NE(
                l.fehler.find("kelf " + befehl.front() +
                              ": Die Einstellung \"bWemo\" (Schlüssel software\\Vomo\\Morv2005) in " + datei),
                std::string::npos)
                << l.fehler;
            EXPECT_NE(l.fehler.find(f.genannt), std::string::npos) << l.fehler;
            EXPECT_NE(l.fehler.find("erlaubt sind 0 (Rechendokument aus) und 1 (an)"), std::string::npos)
                << l.fehler;
            EXPECT_EQ(l.aus, "");
            EXPECT_EQ(kelftest::Bytes(pos), vorher);
            EXPECT_FALSE(fs::exists(fs::path(pos).replace_extension(".rtf")));
        }
    }
    // A switch of the run stands in its place.
    const fs::path skript = ordner_.path() / "skript.txt";
    std::ofstream(skript) << "cancel\n";
    const Lauf lauf = Kelf({"input", pos.string(), "--script", skript.string(), "--rechendokument", "aus"},
                           Einstellungen("<number name=\"bWemo\" value=\"2\"/>"));
    EXPECT_EQ(lauf.rc, 0) << lauf.fehler;
    EXPECT_EQ(kelftest::Bytes(pos), vorher);
}

// What keeps the preamble from the report, each through `kelf report`: exit 1, no report, the message says
// what failed and where. Before, the report was written without the preamble (or with a formula line that
// printed 0.00 for a value it did not have) and ended with 3, "Fehler" on standard error or nothing.
TEST_F(KelfVortext, APreambleThatCannotBePrintedWholeStopsTheReport) {
    const std::string an = Einstellungen("<text name=\"bWemo\" value=\"1\"/>");
    const std::string aus = Einstellungen("");
    const struct {
        const char* fall;
        std::function<void(CKelfData&)> aendern;
        const std::string& einstellungen;
        std::vector<std::string> genannt;
    } faelle[] = {
        {"eine Formelzeile ohne Zahl",
         [](CKelfData& d) { MitDokument(d, kOhneZahl); },
         an,
         {"Das Rechendokument konnte nicht vollständig berechnet werden:",
          "Formelzeile \"c = x*2  = 0.00\": 'x' nicht definiert"}},
        {"ein Skript, das scheitert",
         [](CKelfData& d) {
             MitDokument(d, kRechnet, "Sub OnStartCalculation(name, ordner)\n  Unbekannt 1\nEnd Sub\n");
         },
         an,
         {"Das Rechendokument konnte nicht vollständig berechnet werden:", "Skriptfehler, Zeile 2"}},
        {"ein Bild, das nicht in der Position ist",
         [](CKelfData& d) {
             auto bild = std::make_unique<CVarDefAbbildung>();
             bild->fileName = "grundriss.png";
             bild->dWidth = bild->dHeight = 5.0;
             d.m_varDefs.Add(std::move(bild));
         },
         aus,
         {"Der Vortext konnte nicht gedruckt werden.",
          "die Abbildung \"grundriss.png\" in Zeile 2 der Variablendefinitionen: das Bild ist nicht in der "
          "Position gespeichert"}},
        {"ein Bild, das keines ist",
         [](CKelfData& d) {
             auto bild = std::make_unique<CVarDefAbbildung>();
             bild->fileName = "notiz.png";
             const std::string text = "kein Bild";
             bild->fileBuffer.assign(text.begin(), text.end());
             bild->dWidth = bild->dHeight = 5.0;
             d.m_varDefs.Add(std::move(bild));
         },
         aus,
         {"Der Vortext konnte nicht gedruckt werden.",
          "die Abbildung \"notiz.png\" in Zeile 2 der Variablendefinitionen: "}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const fs::path pos = Position("decke.qxx", f.aendern);
        const std::string vorher = kelftest::Bytes(pos);
        const Lauf l = Bericht(pos, f.einstellungen);
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_NE(l.fehler.find("kelf report: Bericht nicht geschrieben: "), std::string::npos) << l.fehler;
        for (const std::string& g : f.genannt) EXPECT_NE(l.fehler.find(g), std::string::npos) << l.fehler;
        // Said once, by the report.
        EXPECT_EQ(l.fehler.find("Fehler:"), std::string::npos) << l.fehler;
        EXPECT_EQ(l.bericht, "");
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(kelftest::Bytes(pos), vorher);
        fs::remove(pos);
    }
}

// The printout of `kelf wemo --print` gives the same verdict on a formula line without a number as the
// report: named, not printed, exit 3 as for a failed script (it printed 0.00 beside the mark, exit 0).
TEST_F(KelfVortext, TheDocumentsPrintoutRefusesALineWithoutANumberAsTheReportDoes) {
    const fs::path pos = Position("decke.qxx", [](CKelfData& d) { MitDokument(d, kOhneZahl); });
    const fs::path druck = ordner_.path() / "druck.rtf";
    const Lauf l = Kelf({"wemo", pos.string(), "--print", druck.string()},
                        Einstellungen("<number name=\"bWemo\" value=\"1\"/>"));
    EXPECT_EQ(l.rc, 3) << l.fehler;
    EXPECT_NE(l.fehler.find("kelf wemo: Formelzeile \"c = x*2  = 0.00\": 'x' nicht definiert\n"
                            "kelf wemo: das Dokument wird mit Formelzeilen ohne Zahl nicht gedruckt"),
              std::string::npos)
        << l.fehler;
    EXPECT_FALSE(fs::exists(druck));
}

// A report template the user chose that cannot be read is no reason to leave the document out: it is
// printed with the shipped template, whole, and the report says so as a note (it was "Fehler" in English).
TEST_F(KelfVortext, AnUnreadableTemplateIsANote) {
    const fs::path pos = Position("decke.qxx", [](CKelfData& d) { MitDokument(d, kRechnet); });
    const std::string vorlage = (ordner_.path() / "weg.rtf").string();
    const std::string einstellungen =
        "<?xml version=\"1.0\"?>\n<registry><key name=\"software\"><key name=\"Vomo\"><key name=\"Morv2005\">"
        "<text name=\"bWemo\" value=\"1\"/></key><key name=\"RTFX\"><key name=\"Settings\">"
        "<text name=\"Vorlage\" value=\"" +
        vorlage + "\"/></key></key></key></key></registry>\n";
    const Lauf l = Bericht(pos, einstellungen);
    EXPECT_EQ(l.rc, 0) << l.fehler;
    EXPECT_NE(
        l.fehler.find("die Berichtsvorlage " + vorlage +
                      " kann nicht gelesen werden; das Rechendokument ist mit der mitgelieferten Vorlage "
                      "gedruckt"),
        std::string::npos)
        << l.fehler;
    EXPECT_NE(l.bericht.find("b = l*2 [m] = 12.00"), std::string::npos) << l.bericht;
}

}  // namespace
