// A position carrying a calculation document through the command-line host:
// with the document editor in use, `kelf calc` reads the position, the
// document is evaluated against the position's variable definitions (and its
// own script) and saved with its results and export values.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/settings/reg_settings.h"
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

// A small slab (4 x 3 m, supported along its edges, 5 kN/m2) with the span l = 6 m defined in
// its preamble.
void Position(CKelfData& d) {
    Rechteck(d, 4.0, 3.0);
    CKelfRegion& r = *d.GetRegion(1);
    r.RegionBetonID = 4;  // C30/37 and B500B of the database's EC2 lists
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
    d.Norm = 1;
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.AnzahlLastfaelle = 1;
    d.Netzgroesse = 0.5;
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

}  // namespace
