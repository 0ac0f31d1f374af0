// What the editor's context menu and insertion menu put into the text: the
// menu itself with the position's variables, the take-over protocol as
// formula lines, single values, other documents, building blocks.
#include <gtest/gtest.h>

#include "common/calcdoc/rtf_table_row.h"
#include "common/vardef/var_def_entry.h"
#include "dialogs/editor/editor_folders.h"
#include "dialogs/editor/editor_menus.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/modal_runner.h"
#include "tests/dialogs/editor/display_lines.h"
#include "tests/dialogs/editor/editor_page_fixture.h"

namespace {

using namespace wemo;
namespace fs = std::filesystem;

// Drives the editor dialog through its menus and checks what arrives in the text, in the
// position's document and in the message boxes. A test loads RTF, sets the selection by character
// offsets, queues the menu's answer and then sends the click or command, because the menu is
// answered while that call runs. Text() shows the editor's present content, while Stored() first
// hands it to the position. Registry settings, menu history, clipboard and the two dialog hooks
// are shared beyond one test, so SetUp and TearDown put the settings and hooks back to a known
// state.
class EditorInsertions : public EditorPageTest {
protected:
    // Both protocol switches start at 0, since the settings outlive a single test. A test that
    // wants the commands or the hiding turns them on itself.
    void SetUp() override {
        EditorPageTest::SetUp();
        settings::theRegSettings().WriteLong("Wemo", "ltCmd", 0);
        settings::theRegSettings().WriteLong("Wemo", "ltHide", 0);
    }
    // The hooks are static and the tests install lambdas that capture their locals by reference,
    // so a hook left in place would point at variables that no longer exist.
    void TearDown() override {
        SubDlg::SetSingleValueDialog(nullptr);
        SubDlg::SetDocumentImportDialog(nullptr);
        EditorPageTest::TearDown();
    }
    // Has a side effect: the editor's text is written into pos.m_calcDoc before the RTF is read
    // from there. ExchangeDocument(true) goes from editor to document, false the other way.
    std::string Stored() {
        dlg.ExchangeDocument(true);
        return RtfBlockText(pos.m_calcDoc.rtfData);
    }
    // The position takes over "Auflager\A1" of `source` as `name`.
    void TakeOver(const std::string& source, const std::string& name, double value) {
        // The file name carries ".qxx" but the record's path does not: "Quelle" gives the file
        // Quelle.qxx and the path Quelle\Auflager\A1. The file is written first, so the path
        // already leads somewhere when the record is added.
        WriteSource(source + ".qxx", value);
        ImportData record;
        record.varPath = source + "\\Auflager\\A1";
        record.varName = name;
        pos.AddWertUebernahme(record);
    }
    // Right mouse button in the text; the menu answers with `choice` (a path or nothing).
    const ui::PopupMenu& RightClick(const std::string& choice) {
        // Must come before the click, which opens the menu and takes the queued answer. An empty
        // choice queues nothing, so the menu is recorded without a command being picked.
        if (!choice.empty()) ui::MenuService::instance().QueueChoice(choice);
        dlg.Editor().SendRButtonDown({30, 40});
        EXPECT_FALSE(ui::MenuService::instance().History().empty());
        // Refers into the service's history instead of copying. The tests finish with one menu, or
        // copy what they need from it, before they open the next.
        return ui::MenuService::instance().History().back().menu;
    }
};

// Searches one level only and compares the whole text, which matters because "Einfügen" and
// "Einfügen " with a trailing blank are different items. The pointer refers into `items`; nullptr
// means no match.
const ui::PopupMenu::Item* Find(const std::vector<ui::PopupMenu::Item>& items, const std::string& text) {
    for (const auto& item : items)
        if (item.text == text) return &item;
    return nullptr;
}

TEST_F(EditorInsertions, TakeOverProtocolRowsAreFormulaLinesWithHiddenCommands) {
    TakeOver("Quelle", "Q_A", 12.5);
    TakeOver("Stuetze", "S_A", 3.25);
    settings::theRegSettings().WriteLong("Wemo", "ltCmd", 1);
    Load("Vorher\\par\\cf1 M = Q_A*2 [kNm] = 0.00\\par\\cf0 Nachher\\par");
    // "Vorher" has six characters and its paragraph mark is the seventh, so offset 7 is the start
    // of the M line. The protocol lands between the two paragraphs.
    dlg.Editor().SetSelection(7, 7);
    dlg.OnMenuCommand(kMenuProtocol);
    // Inserted rows carry only a placeholder for the number; the recalculation fills in the values
    // that DisplayLines finds below.
    dlg.OnCommand(kCmdRecalculate);

    // One row per value: the source, then a formula line in the formula colour
    // showing the value the position holds.
    const std::string rtf = Stored();
    EXPECT_EQ(DisplayLines(rtf), (std::vector<std::string>{"Q_A=12.50", "S_A=3.25"})) << rtf;
    std::vector<RtfTableRow> rows;
    // Has to be an ASSERT, because the checks below index both rows.
    ASSERT_EQ(ParseRtfTableRows(rtf, rows), 2);
    // Edges are running positions, not widths: the five cells are 4422, 2268, 397, 1134 and 850
    // twips wide. At about 567 twips to the centimetre the row measures 16 cm.
    EXPECT_EQ(rows[0].cellEdges, (std::vector<int>{4422, 6690, 7087, 8221, 9071}));
    // The first cell shows the source path with " - " in place of the backslashes; the fifth holds
    // the unit.
    EXPECT_NE(rows[0].cellTexts[0].find("Quelle - Auflager - A1"), std::string::npos) << rtf;
    EXPECT_NE(rows[1].cellTexts[4].find("[kN]"), std::string::npos) << rtf;
    // The text around it still calculates, with the same values.
    EXPECT_NE(rtf.find("M = Q_A*2 [kNm] = 25.00"), std::string::npos) << rtf;
    EXPECT_NE(Text().find("Vorher"), std::string::npos);
    // The take-over commands ride along as hidden text; nothing hides the protocol.
    const std::size_t command =
        rows[0].cellTexts[0].find("\\v $C_LT(\"Quelle\\\\Auflager\\\\A1\",\"Q_A\")\\v0");
    // \v switches hidden text on and \v0 off again. The doubled backslashes in the searched RTF
    // are escapes, each pair standing for one backslash of the path.
    EXPECT_NE(command, std::string::npos) << rows[0].cellTexts[0];
    EXPECT_EQ(rtf.find("/*"), std::string::npos) << rtf;
}

TEST_F(EditorInsertions, HiddenTakeOverProtocolIsWrappedAndCarriesItsCommandsAsText) {
    TakeOver("Quelle", "Q_A", 12.5);
    settings::theRegSettings().WriteLong("Wemo", "ltCmd", 1);
    settings::theRegSettings().WriteLong("Wemo", "ltHide", 1);
    Load("Vorher\\par Nachher\\par");
    dlg.Editor().SetSelection(7, 7);
    // Through the toolbar's insertion menu.
    ui::MenuService::instance().QueueChoice("Übernahmeprotokoll");
    // The toolbar opens the insertion menu itself, so the queued path has no leading "Einfügen \"
    // as it would from the context menu.
    dlg.OnCommand(kCmdInsertMenu);
    dlg.OnCommand(kCmdRecalculate);

    const std::string rtf = Stored();
    // Still a formula line inside the hidden part, which keeps counting.
    EXPECT_EQ(DisplayLines(rtf), (std::vector<std::string>{"Q_A=12.50"})) << rtf;
    const std::size_t open = rtf.find("/*"), close = rtf.find("*/");
    const std::size_t command = rtf.find("$C_LT(\"Quelle\\\\Auflager\\\\A1\",\"Q_A\")");
    ASSERT_NE(command, std::string::npos) << rtf;
    // The three comparisons pin the order: opening mark, first row, last row, closing mark,
    // "Nachher". A missing mark fails too, since find then returns npos, the largest value, which
    // cannot be less than a real position.
    EXPECT_LT(open, rtf.find("\\trowd")) << rtf;
    EXPECT_GT(close, rtf.rfind("\\row")) << rtf;
    EXPECT_LT(close, rtf.find("Nachher")) << rtf;
    // The blank after \v keeps other control words that begin with the same letter, such as
    // \viewkind4, from matching.
    EXPECT_EQ(rtf.find("\\v "), std::string::npos) << rtf;

    // Without take-overs: the message, and nothing is inserted.
    pos.m_varDefs.RemoveAll();
    // Taken through Stored() as well, so both sides of the later comparison have gone through the
    // same exchange.
    const std::string before = Stored();
    dlg.OnMenuCommand(kMenuProtocol);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, "Es sind keine Lastübernahmen in der aktuellen Position vorhanden!");
    EXPECT_EQ(Messages().back().buttons, ui::MsgButtons::Ok);
    EXPECT_EQ(Stored(), before);
}

TEST_F(EditorInsertions, ContextMenuListsOtherPositionsValuesInTheirSubmenuAndInsertsTheName) {
    auto l = std::make_unique<CVarDefVariable>();
    l->desc = "Spannweite";
    l->varName = "l";
    l->unit = "m";
    l->value = 6.0;
    // Ownership moves into the position's list; `l` is null from here on.
    pos.m_varDefs.Add(std::move(l));
    TakeOver("Quelle", "Q_A", 12.5);
    Load("Feld \\b fett\\b0\\par");
    // "Feld " takes offsets 0 to 4, so 5 to 9 covers exactly the bold word "fett". It is what the
    // check marks describe and what the chosen name replaces at the end.
    dlg.Editor().SetSelection(5, 9);

    const ui::PopupMenu& menu = RightClick("");
    // The top level in its order, three separators among them; "Einfügen " is a submenu of its own.
    std::vector<std::string> top;
    // & binds tighter than ?:, so the flag test decides between "-" and the item's text.
    for (const auto& item : menu.items) top.push_back(item.flags & ui::MF_SEPARATOR ? "-" : item.text);
    EXPECT_EQ(top, (std::vector<std::string>{
                       "Kopieren", "Einfügen", "Aussschneiden", "Als Baustein speichern", "Löschen",
                       "Alles Löschen", "-", "Formel", "Setze Bereich für SUMME", "Formatvorlage", "Texthöhe",
                       "Ausrichtung", "Formatierung", "Tabellenbreiten ändern", "In Ausgabe verbergen", "-",
                       "Einfügen ", "-", "Wertübernahme"}));
    // Checked: the format at the selection.
    const ui::PopupMenu::Item* format = Find(menu.items, "Formatierung");
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(Find(format->children, "Fett")->flags & ui::MF_CHECKED);
    EXPECT_FALSE(Find(format->children, "Kursiv")->flags & ui::MF_CHECKED);
    EXPECT_TRUE(Find(Find(menu.items, "Texthöhe")->children, "10")->flags & ui::MF_CHECKED);
    EXPECT_TRUE(Find(Find(menu.items, "Formatvorlage")->children, "Standard")->flags & ui::MF_CHECKED);
    // The blank after "Einfügen" leads into the submenu; without it the path would name the paste
    // command.
    EXPECT_EQ(menu.FindCommand("Einfügen \\Dokument\\Bibliothek"), kMenuDocument + 2);

    // The pick list: a separator, the own variable at the top level of the
    // submenu, the taken-over value under its position's name.
    const ui::PopupMenu::Item* values = Find(menu.items, "Wertübernahme");
    ASSERT_NE(values, nullptr);
    // Four is the least possible here: the single-value command, the separator, the own variable
    // and the submenu of the source position.
    ASSERT_GE(values->children.size(), 4u);
    EXPECT_EQ(values->children[0].id, kMenuSingleValue);
    EXPECT_TRUE(values->children[1].flags & ui::MF_SEPARATOR);
    const ui::PopupMenu::Item* source = Find(values->children, "Quelle");
    ASSERT_NE(source, nullptr) << "no submenu for the source position";
    // The levels follow the path only as far as "Auflager". The last part, A1, makes no level; the
    // entry below shows the variable's name instead.
    ASSERT_EQ(source->children.size(), 1u);
    EXPECT_EQ(source->children[0].text, "Auflager");
    ASSERT_EQ(source->children[0].children.size(), 1u);
    const std::string line = source->children[0].children[0].text;
    // Name, tab, then name, value and unit in brackets. The value appears without padding zeros:
    // 12.5 here, and 6.0 as "6" for the own variable.
    EXPECT_EQ(line, "Q_A\t(Q_A=12.5 kN)");
    bool own = false;
    for (const auto& item : values->children) own = own || item.text.find("(l=6 m)") != std::string::npos;
    EXPECT_TRUE(own);

    // Choosing the taken-over value puts its name in place of the selection.
    RightClick("Wertübernahme\\Quelle\\Auflager\\" + line);
    // Only the bare name goes into the text, not the value or unit from the menu line.
    EXPECT_EQ(Text(), "Feld Q_A\r");
}

TEST_F(EditorInsertions, ContextMenuFormatsAndWithoutVariablesHasNoPickListSeparator) {
    Load("abc\\par");
    dlg.Editor().SetSelection(0, 3);
    const ui::PopupMenu& menu = RightClick("Formatierung\\Fett");
    // Without variables the list ends after the single-value command, so no separator is left
    // dangling.
    EXPECT_EQ(Find(menu.items, "Wertübernahme")->children.size(), 1u);
    std::uint32_t mask = 0;
    EXPECT_TRUE(dlg.Editor().GetCharFormat(mask).bold);
    RightClick("Texthöhe\\14");
    EXPECT_EQ(dlg.Editor().GetCharFormat(mask).size, 28);  // half points
    RightClick("Ausrichtung\\Rechts");
    EXPECT_EQ(dlg.alignment, 2);
    RightClick("Formatvorlage\\Überschrift 2");
    EXPECT_EQ(dlg.Editor().Document().paragraphs[0].format.style, 2);
    RightClick("Formel");
    EXPECT_TRUE(dlg.MainBar().IsChecked(kCmdFormula));
    // The next menu shows the states of the selection, and a second "Fett" takes the bold away.
    const ui::PopupMenu& again = RightClick("Formatierung\\Fett");
    // A menu is built before its command runs. `again` therefore shows the state left by the
    // earlier clicks, while the character format read afterwards already has the bold removed.
    EXPECT_TRUE(Find(again.items, "Formel")->flags & ui::MF_CHECKED);
    EXPECT_TRUE(Find(Find(again.items, "Texthöhe")->children, "14")->flags & ui::MF_CHECKED);
    EXPECT_TRUE(Find(Find(again.items, "Ausrichtung")->children, "Rechts")->flags & ui::MF_CHECKED);
    EXPECT_FALSE(dlg.Editor().GetCharFormat(mask).bold);

    // The insertions open their dialogs; a cancelled table changes nothing.
    ui::ScopedModalScripts scripts;
    // The dialog is modal and runs inside the click, so its script has to be waiting beforehand.
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) { d.ClickCancel(); });
    RightClick("Einfügen \\Tabelle");
    ASSERT_EQ(ui::ModalRunner::instance().Records().size(), 1u);
    RightClick("Einfügen \\Sonderzeichen");
    EXPECT_TRUE(dlg.symbolShown);
    EXPECT_EQ(Text(), "abc\r");
    // The selection 0 to 3 has survived the formatting commands, so this removes "abc" and leaves
    // the paragraph mark.
    RightClick("Löschen");
    EXPECT_EQ(Text(), "\r");
}

TEST_F(EditorInsertions, DeleteAllAsksAndKeepsTheTextUnlessAnsweredYes) {
    Load("Viel Text\\par");
    // Each queued answer serves one question, so the second attempt below finds none waiting.
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::No);
    RightClick("Alles Löschen");
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, "Soll der gesamte Text wirklich gelöscht werden?");
    EXPECT_EQ(Messages().back().buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(Messages().back().icon, ui::MsgIcon::Question);
    EXPECT_EQ(Text(), "Viel Text\r");
    // Nobody answering keeps it too.
    RightClick("Alles Löschen");
    EXPECT_EQ(Text(), "Viel Text\r");
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    RightClick("Alles Löschen");
    EXPECT_EQ(Text(), "\r");  // the free-text template
}

TEST_F(EditorInsertions, BuildingBlockIsACopyOfTheTemplateWithTheSelection) {
    ui::ScopedModalScripts scripts;
    const fs::path templatePath = BuildingBlockTemplatePath();
    ASSERT_TRUE(fs::exists(templatePath)) << templatePath;
    // Read before anything is saved, to compare with the template after each attempt.
    const std::string templateBytes = ReadFile(templatePath);
    Load("Kopf\\par\\cf1 a = 2 [m]\\par\\cf0 Fuss\\par");

    // Without a selection: the message, no file dialog.
    dlg.Editor().SetSelection(2, 2);
    RightClick("Als Baustein speichern");
    EXPECT_EQ(Messages().back().text, "Bitte zunächst den gewünschten Bereich markieren!");
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());

    // Offered in the libraries' folder; the name without extension gets ".qxx".
    dlg.Editor().SetSelection(5, 14);
    ui::ModalRunner::instance().QueueScript("CFileDialog", [this](ui::Dialog& d) {
        auto& file = static_cast<ui::FileDialog&>(d);
        EXPECT_EQ(file.GetPathName(), TemplateFolder("QX-Wemo Bibliotheken").string() + "/");
        EXPECT_FALSE(file.IsOpenDialog());
        // Given without an extension on purpose: the file looked for afterwards is Baustein.qxx.
        file.SetPathName(Path("Baustein"));
        d.EndDialog(ui::IDOK);
    });
    RightClick("Als Baustein speichern");
    const fs::path block = Path("Baustein.qxx");
    ASSERT_TRUE(fs::exists(block));
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(block.string());
        ASSERT_NE(doc, 0u);
        const QXDOM_HANDLE wemo =
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Wemo");
        // The RTF is stored as binary data under input/Wemo, so it is turned into a string before
        // searching.
        const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(wemo, "rtfData");
        const std::string rtf(bytes.begin(), bytes.end());
        EXPECT_NE(rtf.find("a = 2 [m]"), std::string::npos) << rtf;
        EXPECT_EQ(rtf.find("Kopf"), std::string::npos) << rtf;
        EXPECT_EQ(rtf.find("Fuss"), std::string::npos) << rtf;
        EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(doc), "progname"), "Wemo");
        QXDOM_CloseDoc(doc);
    }
    EXPECT_EQ(ReadFile(templatePath), templateBytes);
    // The editor's text went into the document first, unchanged.
    EXPECT_NE(RtfBlockText(pos.m_calcDoc.rtfData).find("Kopf"), std::string::npos);

    // An existing file is replaced only when answered Yes.
    const std::string saved = ReadFile(block);
    // Selects "Kopf" this time. Had the refused save gone through, the block would hold other text
    // and its bytes would differ from `saved`.
    dlg.Editor().SetSelection(0, 4);
    ui::QueueFileChoice(block.string());
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::No);
    RightClick("Als Baustein speichern");
    EXPECT_EQ(Messages().back().buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ReadFile(block), saved);

    // Only position files, and never the template itself.
    const std::size_t boxes = Messages().size();
    ui::QueueFileChoice(Path("Baustein.rtf"));
    RightClick("Als Baustein speichern");
    ui::QueueFileChoice(templatePath.string());
    RightClick("Als Baustein speichern");
    EXPECT_EQ(Messages().size(), boxes + 2);
    EXPECT_FALSE(fs::exists(Path("Baustein.rtf")));
    EXPECT_EQ(ReadFile(templatePath), templateBytes);
}

TEST_F(EditorInsertions, DocumentsComeFromTheirFolderAndOnlyASuccessfulImportIsPasted) {
    Load("Anfang Ende\\par");
    dlg.Editor().SetSelection(7, 7);
    // Without an import dialog the command says so.
    RightClick("Einfügen \\Dokument\\Aktuelles Projekt");
    EXPECT_EQ(Messages().back().text, "Das Einfügen von Dokumenten ist hier nicht verfügbar.");

    std::vector<fs::path> folders;
    bool succeed = false;
    SubDlg::SetDocumentImportDialog([&](SubDlg& editor, const fs::path& start) {
        EXPECT_EQ(&editor, &dlg);
        folders.push_back(start);
        // The import hands its result over through the clipboard as RTF, and the return value
        // tells the editor whether to paste it.
        if (succeed) ui::Clipboard::instance().SetText("{\\rtf1\\ansi Importiert }");
        return succeed;
    });
    // Old content lies ready so that a paste after the failed import would show up in the text.
    ui::Clipboard::instance().SetText("alter Inhalt");
    RightClick("Einfügen \\Dokument\\Anwendervorlage");
    EXPECT_EQ(Text(), "Anfang Ende\r");  // a failed import pastes nothing
    succeed = true;
    ui::MenuService::instance().QueueChoice("Dokument\\Bibliothek");
    dlg.OnCommand(kCmdInsertMenu);
    // The first blank in "\ansi Importiert }" only ends the control word, the second is text.
    // Inserted at offset 7, behind "Anfang ", it gives single blanks on both sides.
    EXPECT_EQ(Text(), "Anfang Importiert Ende\r");
    RightClick("Einfügen \\Dokument\\Aktuelles Projekt");
    // Three calls for four attempts, because the first one was made before a dialog was installed.
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], TemplateFolder("Anwendervorlagen"));
    EXPECT_EQ(folders[1], TemplateFolder("QX-Wemo Bibliotheken"));
    EXPECT_EQ(folders[2], fs::path(Path("")).parent_path());
}

TEST_F(EditorInsertions, SingleValueInsertsTheNameTheDialogHandsBack) {
    Load("x = \\par");
    dlg.Editor().SetSelection(4, 4);
    RightClick("Wertübernahme\\Einzelwert direkt übernehmen");
    EXPECT_EQ(Messages().back().text, "Die Wertübernahme ist hier nicht verfügbar.");

    bool ok = false;
    SubDlg::SetSingleValueDialog([&](SubData& doc, ui::Window*, std::string& text) {
        EXPECT_EQ(&doc, &pos.m_calcDoc);
        // Filled in even when the dialog reports false, so the unchanged text below shows that the
        // return value decides and not the string.
        text = "Q_A";
        return ok;
    });
    RightClick("Wertübernahme\\Einzelwert direkt übernehmen");
    EXPECT_EQ(Text(), "x = \r");
    ok = true;
    RightClick("Wertübernahme\\Einzelwert direkt übernehmen");
    EXPECT_EQ(Text(), "x = Q_A\r");
}

TEST_F(EditorInsertions, NestedTableIsRefusedAndLeftAsItIs) {
    ui::ScopedModalScripts scripts;
    // A table whose second cell holds a table of two cells.
    const std::string nested =
        "{\\rtf1\\ansi\\trowd\\cellx3000\\cellx6000\\pard\\intbl A\\cell\\pard\\intbl\\itap2 i1\\nestcell "
        "i2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
        "\\pard\\intbl\\cell\\row\\pard Ende\\par}";
    // ChangeTableText works on the string it is given, so `nested` stays behind as the reference
    // for "unchanged".
    std::string text = nested;
    EXPECT_FALSE(dlg.ChangeTableText(text));
    EXPECT_EQ(text, nested);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Verschachtelte Tabellen bitte in MS-WORD bearbeiten.");
    EXPECT_EQ(Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());

    // The context menu's "Tabellenbreiten ändern" on a selection without rows.
    Load("Nur Text\\par");
    // An end of -1 selects up to the end of the text.
    dlg.Editor().SetSelection(0, -1);
    RightClick("Tabellenbreiten ändern");
    EXPECT_EQ(Messages().back().text, "Bitte zunächst die zu ändernde Tabelle markieren.");
    EXPECT_EQ(Text(), "Nur Text\r");
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());
}

}  // namespace
