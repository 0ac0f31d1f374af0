#pragma once
// The editor page on the calculation document of a position in a private
// project folder, with the page's menus answered by scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/calcdoc/rtf_text.h"
#include "common/vardef/export_values.h"
#include "dialogs/editor/sub_dlg.h"
#include "platform/ui/popup_menu.h"
#include "tests/common/position/position_fixture.h"

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class EditorPageTest : public PositionTest {
protected:
    void SetUp() override {
        PositionTest::SetUp();
        ui::MenuService::instance().Clear();
        pos.m_hDoc = NewDocument("Decke.qxx");
        ASSERT_EQ(QXDOM_SaveDoc(pos.m_hDoc), 1);
        dlg.document = &pos.m_calcDoc;
        ASSERT_TRUE(dlg.Create(SubDlg::IDD, nullptr));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        ui::MenuService::instance().Clear();
        PositionTest::TearDown();
    }
    // Loads `body` (RTF with colour 1 the formula colour) through the document.
    void Load(const std::string& body) {
        SetRtfBlockText(pos.m_calcDoc.rtfData,
                        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl "
                        ";\\red7\\green14\\blue255;}\\pard\\f0\\fs20 " +
                            body + "}");
        dlg.ExchangeDocument(false);
    }
    std::string Text() { return dlg.Editor().Document().PlainText(); }
    // A source position in the project folder exporting "Auflager\A1".
    void WriteSource(const std::string& name, double value) {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc(Path(name));
        WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports"), "Auflager\\A1", "A1",
                         "Ay", value, "kN");
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    TestPosition pos;
    SubDlg dlg;
};
