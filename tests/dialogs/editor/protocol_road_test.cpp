// The whole road of an inserted take-over protocol: the editor puts it into a
// copy of the bundled example, the position is saved, the source position
// changes, and `kelf wemo` takes the new value over and evaluates the
// protocol's rows as formula lines.
#include <gtest/gtest.h>

#include "common/calcdoc/rtf_text.h"
#include "common/vardef/export_values.h"
#include "dialogs/editor/editor_menus.h"
#include "dialogs/editor/sub_dlg.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/dialogs/editor/display_lines.h"
#include "tests/dialogs/editor/wemo_lauf.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

// Writes a source position that exports one value in kN under Auflager\A1, the tail of the
// take-over path Quelle\Auflager\A1; the head is the file's name without its extension. The
// protocol test calls it twice for the same file, before the take-over and after the position is
// saved, so that the two values tell a fresh reading from a stored one.
void WriteSource(const fs::path& path, double value) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(path.string());
    WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports"), "Auflager\\A1", "A1", "Ay",
                     value, "kN");
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

class ProtocolRoad : public kelftest::BeispielKopie {};

TEST_F(ProtocolRoad, KelfWemoTakesOverAndEvaluatesTheInsertedProtocol) {
    const fs::path pos = Kopie("Decke.qxx");
    const fs::path source = ordner_.path() / "Quelle.qxx";
    WriteSource(source, 12.5);
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        CKelfData d;
        d.m_hDoc = doc;
        ASSERT_NE(d.ReadData(doc), 0);
        ImportData record;
        record.varPath = "Quelle\\Auflager\\A1";
        record.varName = "Q_A";
        d.AddWertUebernahme(record);
        {
            SubDlg editor;
            editor.document = &d.m_calcDoc;
            ASSERT_TRUE(editor.Create(SubDlg::IDD, nullptr));
            // false loads the document into the editor; the call with true below brings the text,
            // now with the protocol, back. Without that second call the saved position would lack
            // the inserted rows.
            editor.ExchangeDocument(false);
            editor.Editor().SetSelection(0, 0);
            editor.OnMenuCommand(wemo::kMenuProtocol);
            editor.ExchangeDocument(true);
            editor.DestroyWindow();
        }
        // Nothing has been recalculated yet, so the row still shows its placeholder, whose two
        // decimals reappear in 20.25.
        EXPECT_EQ(DisplayLines(RtfBlockText(d.m_calcDoc.rtfData)), (std::vector<std::string>{"Q_A=#.##"}));
        // The qualified name calls CBaseData's version directly, whatever CKelfData may define
        // under that name.
        d.CBaseData::WriteData(doc);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    // Changed only after the position was saved and closed, so 20.25 in the result can come only
    // from the program reading the source again.
    WriteSource(source, 20.25);

    const kelftest::WemoLauf w = kelftest::KelfWemo(bin_, pos, ordner_.path());
    ASSERT_TRUE(w.ok) << w.lauf.ausgabe;
    EXPECT_NE(w.lauf.ausgabe.find("Übernommen: Q_A = 20.25 kN"), std::string::npos) << w.lauf.ausgabe;
    const std::string& text = w.text;
    EXPECT_EQ(DisplayLines(text), (std::vector<std::string>{"Q_A=20.25"})) << text;
    EXPECT_NE(text.find("Quelle - Auflager - A1"), std::string::npos) << text;
}

TEST_F(ProtocolRoad, KelfWemoKeepsATableNestedInACell) {
    const fs::path pos = Kopie("Decke.qxx");
    // A formula line, then a table whose second cell holds a table of two cells.
    const std::string nested =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red7\\green14\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 x = 2*3 = 0.0\\par\r\n\\cf0 "
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\itap1 A\\cell\\pard\\intbl\\itap2 i1\\nestcell "
        "i2\\nestcell"
        "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
        "\\pard\\intbl\\itap1\\cell\\trowd\\cellx3000\\cellx6000\\row\r\n\\pard Ende\\par\r\n}\r\n";
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.m_calcDoc.rtfData.RemoveAll();
        // The extra byte takes along the terminating zero. The old blocks are removed first, or
        // the new text would be appended to them.
        d.m_calcDoc.rtfData.AddCopy(nested.c_str(), nested.size() + 1);
        d.m_calcDoc.isEmpty = 0;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::WemoLauf w = kelftest::KelfWemo(bin_, pos, ordner_.path());
    ASSERT_TRUE(w.ok) << w.lauf.ausgabe;
    const std::string& text = w.text;
    // The stored 0.0 became 6.0, one decimal as written. This shows that the text was really
    // rewritten, so the table checks below test more than an untouched document.
    EXPECT_NE(text.find("x = 2*3 = 6.0"), std::string::npos) << text;  // the document was calculated
    EXPECT_NE(text.find("\\itap2 i1\\nestcell i2\\nestcell"), std::string::npos) << text;
    // The inner row's definition comes after its cells, in a group of its own, followed by the
    // substitute for readers without nested tables. Both have to survive together.
    EXPECT_NE(text.find("{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"),
              std::string::npos)
        << text;
    // Back at level 1 the outer cell is closed and the outer row's edges are given again before
    // \row.
    EXPECT_NE(text.find("\\itap1\\cell\\trowd\\cellx3000\\cellx6000"), std::string::npos) << text;
}

}  // namespace
