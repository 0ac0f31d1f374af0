// The special-character, script and script-editor dialogs, and the macro
// files they replace.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/calcdoc/macro_file.h"
#include "common/calcdoc/sub_data.h"
#include "common/settings/reg_settings.h"
#include "dialogs/editor/dlg_symbol.h"
#include "dialogs/editor/dlg_vbs.h"
#include "dialogs/editor/macro_edit_dlg.h"
#include "dialogs/editor/sub_dlg.h"
#include "platform/os/folders.h"
#include "platform/qxscript/qxscript_editor.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.valid()); }
    fs::path File(const std::string& name) const { return folder_.path() / name; }

    os::PrivateTempFolder folder_{"kelf-editor-dialogs"};
    ui::ScopedScriptedMessages messages_;
    ui::ScopedModalScripts scripts_;
};

TEST_F(Dialogs, SymbolDialogOpensWhereItWasLeftAndItsSpinStopsAt32) {
    settings::theRegSettings().WriteLong("Wemo", "symbolDlgPosX", 300);
    settings::theRegSettings().WriteLong("Wemo", "symbolDlgPosY", 200);
    settings::theRegSettings().WriteLong("Wemo", "symbolH", 2);
    {
        SubDlg page;
        ASSERT_TRUE(page.Create(SubDlg::IDD, nullptr));
        page.OnCommand(wemo::kCmdSymbolDialog);  // Alt+S
        DlgSymbol& dlg = page.SymbolDialog();
        ASSERT_TRUE(dlg.IsWindow());
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetWindowRect().left, 300);
        EXPECT_EQ(dlg.GetWindowRect().top, 200);
        EXPECT_EQ(dlg.GetDlgItemText(DlgSymbol::IDC_SIZE), "2");
        for (int i = 0; i < 40; ++i) dlg.Spin().Step(1);
        EXPECT_EQ(dlg.GetDlgItemText(DlgSymbol::IDC_SIZE), "32");

        // Escape hides it; it comes back with the page.
        dlg.SendKeyDown(ui::VK_ESCAPE);
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_FALSE(page.symbolShown);
        page.OnCommand(wemo::kCmdSymbolDialog);
        page.ShowWindow(false);
        EXPECT_FALSE(dlg.IsWindowVisible());
        page.ShowWindow(true);
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.MoveWindow({410, 120, 410 + dlg.GetRect().Width(), 120 + dlg.GetRect().Height()});
    }
    SubDlg page;
    ASSERT_TRUE(page.Create(SubDlg::IDD, nullptr));
    page.ShowSymbolDialog();
    EXPECT_EQ(page.SymbolDialog().GetWindowRect().left, 410);
    EXPECT_EQ(page.SymbolDialog().GetWindowRect().top, 120);
    EXPECT_EQ(page.SymbolDialog().sizeIncrease, 32);
}

// The toolbar button "Sonderzeichen" (Ω) offers the characters as Alt+S does; pressed, it writes in Symbol.
TEST_F(Dialogs, TheSpecialCharacterButtonOpensTheDialog) {
    SubDlg page;
    ASSERT_TRUE(page.Create(SubDlg::IDD, nullptr));
    EXPECT_FALSE(page.symbolCreated);
    page.MainBar().Press(wemo::kCmdSymbolFont);
    ASSERT_TRUE(page.SymbolDialog().IsWindow());
    EXPECT_TRUE(page.SymbolDialog().IsWindowVisible());
    EXPECT_TRUE(page.symbolShown);
    EXPECT_TRUE(page.MainBar().IsChecked(wemo::kCmdSymbolFont));
    // Released, it leaves the dialog open; hidden with Escape, the next press brings it back.
    page.MainBar().Press(wemo::kCmdSymbolFont);
    EXPECT_TRUE(page.SymbolDialog().IsWindowVisible());
    page.SymbolDialog().SendKeyDown(ui::VK_ESCAPE);
    EXPECT_FALSE(page.SymbolDialog().IsWindowVisible());
    page.MainBar().Press(wemo::kCmdSymbolFont);
    EXPECT_TRUE(page.SymbolDialog().IsWindowVisible());
}

TEST_F(Dialogs, SymbolButtonsInsertTheirByteInSymbolAndTypingGoesOnInArial) {
    settings::theRegSettings().WriteLong("Wemo", "symbolH", 2);
    SubDlg page;
    ASSERT_TRUE(page.Create(SubDlg::IDD, nullptr));
    page.ShowSymbolDialog();
    DlgSymbol& dlg = page.SymbolDialog();
    EXPECT_EQ(dlg.Button(11570).Character(), 'a');
    EXPECT_EQ(dlg.Button(11596).Character(), 'A');
    EXPECT_EQ(dlg.Button(11622).Character(), 0xA1);
    EXPECT_EQ(dlg.Button(11713).Character(), 0xFC);
    EXPECT_EQ(dlg.Button(11714).Character(), 0x5E);  // the perpendicular, not a letter

    RichEditCtrl& text = page.Editor();
    text.SetSelection(0, 0);
    dlg.Button(11714).Click();
    dlg.Button(11570).Click();
    text.SendChar('x');
    EXPECT_EQ(text.Document().PlainText(), "^ax\r");
    std::uint32_t mask = 0;
    const richtext::CharFormat symbol = text.Document().GetCharFormat(0, 2, mask);
    EXPECT_EQ(text.Document().FindFont(symbol.font)->name, "Symbol");
    EXPECT_EQ(symbol.size * 10, 200 + 2 * 20);  // 10 pt and the increase of 2 pt
    const richtext::CharFormat typed = text.Document().GetCharFormat(2, 3, mask);
    EXPECT_EQ(text.Document().FindFont(typed.font)->name, "Arial");
    EXPECT_EQ(typed.size * 10, 200);
}

TEST_F(Dialogs, AMacroFileIsReplacedWholeOrNotAtAll) {
    const fs::path file = File("VBScriptUSER.bas");
    const std::string old = "Function f(x)\n f = x\nEnd Function\n";
    WriteFile(file, old);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // Unchanged text: the file is not touched at all.
    EXPECT_EQ(wemo::ReplaceFileText(file.string(), old), wemo::MacroWrite::Unchanged);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // A write that fails halfway (the file-size limit stops it after 8 bytes).
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{8, limit.rlim_max};
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const wemo::MacroWrite result = wemo::ReplaceFileText(file.string(), std::string(4096, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, wemo::MacroWrite::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);

    EXPECT_EQ(wemo::ReplaceFileText(file.string(), "neu\n"), wemo::MacroWrite::Written);
    EXPECT_EQ(ReadFile(file), "neu\n");
}

TEST_F(Dialogs, MacroFilesAreEditedInTheScriptEditor) {
    wemo::InstallMacroEditor();
    const fs::path file = File("eigen.bas");
    // Cancel leaves the file alone; OK writes what the editor holds.
    WriteFile(file, "alt\n");
    ui::ModalRunner::instance().QueueScript("DlgMacroEdit", [](ui::Dialog& d) {
        d.SetDlgItemText(DlgMacroEdit::IDC_TEXT, "verworfen\n");
        d.ClickCancel();
    });
    EXPECT_EQ(EditMacroFile(1, file.string()), wemo::MacroWrite::Unchanged);
    EXPECT_EQ(ReadFile(file), "alt\n");
    ui::ModalRunner::instance().QueueScript("DlgMacroEdit", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(DlgMacroEdit::IDC_TEXT), "alt\n");
        d.SetDlgItemText(DlgMacroEdit::IDC_TEXT, "neu\n");
        d.ClickOK();
    });
    EXPECT_EQ(EditMacroFile(1, file.string()), wemo::MacroWrite::Written);
    EXPECT_EQ(ReadFile(file), "neu\n");

    // A missing file is edited from an empty text and created.
    const fs::path missing = File("neu.bas");
    ui::ModalRunner::instance().QueueScript("DlgMacroEdit", [](ui::Dialog& d) {
        d.SetDlgItemText(DlgMacroEdit::IDC_TEXT, "Sub s()\nEnd Sub\n");
        d.ClickOK();
    });
    EXPECT_EQ(EditMacroFile(1, missing.string()), wemo::MacroWrite::Written);
    EXPECT_EQ(ReadFile(missing), "Sub s()\nEnd Sub\n");
    QXSCRIPT_SetMacroEditor(nullptr);
}

TEST_F(Dialogs, AScriptThatFailsToLoadBringsItsDialogBackAtTheError) {
    // The common file is the shipped one; the document's own script and the user's file come on top.
    const fs::path user = File("VBScriptUSER.bas");
    WriteFile(user, "Function zwei()\n zwei = (2\nEnd Function\n");
    SubData doc;
    doc.VBScript = "Function eins()\n eins = 1\nEnd Function\n";
    auto& runner = ui::ModalRunner::instance();
    runner.QueueScript("DlgVBS", [&](ui::Dialog& d) {
        d.SetDlgItemText(DlgVBS::IDC_USER_FILE, user.string());
        d.ClickOK();
    });
    // The failing file is shown at its error and corrected there.
    runner.QueueScript("DlgMacroEdit", [](ui::Dialog& d) {
        auto& edit = dynamic_cast<DlgMacroEdit&>(d);
        EXPECT_EQ(edit.line, 2);
        int s = 0, e = 0;
        d.GetControl<ui::Edit>(DlgMacroEdit::IDC_TEXT)->GetSel(s, e);
        EXPECT_EQ(s, edit.ErrorOffset());
        EXPECT_GT(s, 16);  // within the second line
        d.SetDlgItemText(DlgMacroEdit::IDC_TEXT, "Function zwei()\n zwei = 2\nEnd Function\n");
        d.ClickOK();
    });
    runner.QueueScript("DlgVBS", [](ui::Dialog& d) {
        EXPECT_NE(d.GetDlgItemText(DlgVBS::IDC_USER_FILE).find("VBScriptUSER.bas"), std::string::npos);
        d.ClickOK();
    });
    RunScriptDialog(doc, nullptr);
    ASSERT_EQ(runner.Records().size(), 3u);
    EXPECT_EQ(runner.Records()[0].className, "DlgVBS");
    EXPECT_EQ(runner.Records()[1].className, "DlgMacroEdit");
    EXPECT_EQ(runner.Records()[2].className, "DlgVBS");
    EXPECT_EQ(ReadFile(user), "Function zwei()\n zwei = 2\nEnd Function\n");
    std::string c, u;
    SubData::GetMacroFileNames(c, u);
    EXPECT_EQ(u, user.string());
    EXPECT_DOUBLE_EQ(QXSCRIPT_Execute(doc.session, "eins() + zwei()"), 3.0);
    QXSCRIPT_SetMacroEditor(nullptr);
}

TEST_F(Dialogs, TheUsersMacroFileDefaultsToTheUsersSettingsFolder) {
    // A user who never chose a file of his own: the dialog offers one among his settings, never one in the
    // program's folder that every user shares and an update replaces.
    const fs::path einstellungen = File("einstellungen");
    fs::create_directories(einstellungen);
    const char* vorher = std::getenv("KELF_CONFIG_HOME");
    const std::string gemerkt = vorher != nullptr ? vorher : "";
    ASSERT_EQ(setenv("KELF_CONFIG_HOME", einstellungen.c_str(), 1), 0);
    std::string c, u;
    SubData::GetMacroFileNames(c, u);
    EXPECT_EQ(u, (einstellungen / "VBScriptUSER.bas").string());
    SubData doc;
    std::string gezeigt;
    ui::ModalRunner::instance().QueueScript("DlgVBS", [&](ui::Dialog& d) {
        gezeigt = d.GetDlgItemText(DlgVBS::IDC_USER_FILE);
        d.ClickCancel();
    });
    RunScriptDialog(doc, nullptr);
    EXPECT_EQ(gezeigt, (einstellungen / "VBScriptUSER.bas").string());
    EXPECT_NE(gezeigt.rfind(os::ProgramFolder().string(), 0), 0u) << gezeigt;
    if (vorher != nullptr)
        setenv("KELF_CONFIG_HOME", gemerkt.c_str(), 1);
    else
        unsetenv("KELF_CONFIG_HOME");
}

}  // namespace
