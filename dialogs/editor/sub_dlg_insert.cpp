// The editor's context menu and insertion menu, and what they put into the
// text: the take-over protocol, single taken-over values, documents of other
// positions; and the selection saved as a building block.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "common/calcdoc/sub_data.h"
#include "common/vardef/var_def_list.h"
#include "dialogs/editor/building_block.h"
#include "dialogs/editor/editor_folders.h"
#include "dialogs/editor/editor_menus.h"
#include "dialogs/editor/editor_text.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/editor/takeover_protocol.h"
#include "dialogs/editor/wemo_settings.h"
#include "foundation/expr/variable_table.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_service.h"

namespace fs = std::filesystem;
using namespace wemo;

namespace {

// The static inside the function is built on first call, so the host can install its dialog at any
// time. It is one slot for all pages and stays empty until set, which is why callers test it
// first.
SubDlg::SingleValueDialog& SingleValue() {
    static SubDlg::SingleValueDialog dialog;
    return dialog;
}

SubDlg::DocumentImportDialog& DocumentImport() {
    static SubDlg::DocumentImportDialog dialog;
    return dialog;
}

// Anything but an explicit Yes counts as refusal, so a caller can put this straight before a step
// that destroys something.
bool Ask(const std::string& text) {
    return ui::MessageService::instance().show(text, "QX-Wemo", ui::MsgButtons::YesNo, ui::MsgIcon::Question,
                                               ui::MsgAnswer::No) == ui::MsgAnswer::Yes;
}

// Compares in lower case, so ".QXX" passes too. The unsigned char parameter matters because
// std::tolower is undefined for the negative values a plain char can hold.
bool IsPositionFile(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".qxx";
}

}  // namespace

void SubDlg::SetSingleValueDialog(SingleValueDialog dialog) {
    SingleValue() = std::move(dialog);
}

void SubDlg::SetDocumentImportDialog(DocumentImportDialog dialog) {
    DocumentImport() = std::move(dialog);
}

// UpdateFormatState has to come first: the menu state is copied from the members it refreshes, and
// the menu would otherwise tick the format of an earlier selection.
void SubDlg::ShowContextMenu(ui::Point where) {
    UpdateFormatState();
    MenuState state;
    state.formula = formula != 0;
    state.styleIndex = styleIndex;
    state.sizeText = sizeCombo_.IsWindow() ? sizeCombo_.GetWindowText() : std::string();
    state.alignment = alignment;
    state.bold = bold != 0;
    state.italic = italic != 0;
    state.underline = underline != 0;
    state.superscript = superscript != 0;
    state.subscript = subscript != 0;
    std::vector<std::string> lines, names;
    if (document != nullptr && document->varTable != nullptr)
        document->varTable->GetVariableList(lines, names);
    CPopupMenuTree tree;
    // Filled by BuildContextMenu with the text to insert for each variable's menu id; without a
    // variable table both lists go in empty.
    std::map<int, std::string> variables;
    BuildContextMenu(state, lines, names, tree, variables);
    const ui::Point screen = editor_.ClientToScreen(where);
    const int id = tree.TrackMenu(screen.x, screen.y, this);
    if (id == 0) return;
    // Variable ids are looked up before the fixed commands, so an id found in the map never
    // reaches OnMenuCommand.
    if (const auto found = variables.find(id); found != variables.end())
        editor_.ReplaceSelection(found->second);
    else
        OnMenuCommand(id);
    editor_.Invalidate();
}

void SubDlg::ShowInsertMenu() {
    CPopupMenuTree tree;
    BuildInsertMenu(tree);
    const ui::Point screen = editor_.ClientToScreen({0, 0});
    const int id = tree.TrackMenu(screen.x, screen.y, this);
    if (id != 0) OnMenuCommand(id);
}

// Works in two stages: single commands return from the switch, and the rest are id ranges whose
// offset from the base picks the variant. An id outside both does nothing.
void SubDlg::OnMenuCommand(int id) {
    switch (id) {
        case kMenuCopy:
            OnCommand(kCmdCopy);
            return;
        case kMenuPaste:
            OnCommand(kCmdPaste);
            return;
        case kMenuCut:
            OnCommand(kCmdCut);
            return;
        case kMenuBuildingBlock:
            SaveBuildingBlock();
            return;
        case kMenuDelete:
            editor_.ReplaceSelection("");
            return;
        case kMenuDeleteAll:
            DeleteAll();
            return;
        case kMenuHide:
            editor_.HideSelection();
            return;
        case kMenuFormula:
            OnCommand(kCmdToggleFormula);
            return;
        case kMenuSumRange:
            editor_.MarkSumRange();
            return;
        case kMenuChangeTable:
            ChangeTable();
            return;
        case kMenuSymbols:
            ShowSymbolDialog();
            return;
        case kMenuTable:
            NewTable();
            return;
        case kMenuDatabase:
            OnCommand(kCmdDatabaseImport);
            return;
        case kMenuProtocol:
            InsertTakeOverProtocol();
            return;
        case kMenuPageBreak:
            OnCommand(kCmdPageBreak);
            return;
        case kMenuSingleValue:
            InsertSingleValue();
            return;
        default:
            break;
    }
    if (id >= kMenuStyle && id < kMenuStyle + 10) {
        const int style = id - kMenuStyle;
        // The ten style commands lie in two separate runs. Offsets 0 to 5 count from
        // kCmdStyleStandard, 6 to 9 from kCmdStyleHeading6; offset 7, for example, gives
        // kCmdStyleHeading6 + 1.
        OnCommand(style < 6 ? kCmdStyleStandard + style : kCmdStyleHeading6 + style - 6);
    } else if (id >= kMenuSize && id < kMenuSize + static_cast<int>(std::size(kMenuFontSizes))) {
        // The menu offset is used directly as the combo index, so kMenuFontSizes must keep the
        // order of the combo's entries.
        sizeCombo_.SetCurSel(id - kMenuSize);
        OnSizeCombo();
    } else if (id >= kMenuAlign && id < kMenuAlign + 4) {
        // Indexed by menu offset, in the same order as the alignment member: 0 left, 1 centre, 2
        // right, 3 justified.
        const int commands[] = {kCmdAlignLeft, kCmdAlignCentre, kCmdAlignRight, kCmdJustify};
        OnCommand(commands[id - kMenuAlign]);
    } else if (id >= kMenuBold && id <= kMenuSubscript) {
        // The ids from kMenuBold to kMenuSubscript must stay five consecutive values in this
        // order, superscript before subscript; an id added between them would index past the
        // array.
        const int commands[] = {kCmdFormatBold, kCmdFormatItalic, kCmdFormatUnderline, kCmdSuperscript,
                                kCmdSubscript};
        const int command = commands[id - kMenuBold];
        // No toolbar click has flipped the button here, so it is flipped by hand before OnCommand
        // runs.
        mainBar_.CheckButton(command, !mainBar_.IsChecked(command));
        OnCommand(command);
    } else if (id >= kMenuDocument && id < kMenuDocument + 3) {
        InsertDocument(id - kMenuDocument);
    }
}

void SubDlg::DeleteAll() {
    // Nobody to answer (a run without screen) keeps the text.
    if (!Ask(EditorText("Soll der gesamte Text wirklich gelöscht werden?"))) return;
    editor_.LoadDefaultText();
}

void SubDlg::InsertTakeOverProtocol() {
    std::vector<ImportData> records;
    if (document != nullptr && document->varDefs != nullptr) document->varDefs->GetWertUebernahmen(records);
    if (records.empty()) {
        EditorInform(EditorText("Es sind keine Lastübernahmen in der aktuellen Position vorhanden!"));
        return;
    }
    ProtocolOptions options;
    options.commands = ReadSetting("ltCmd", 0) != 0;
    options.hidden = ReadSetting("ltHide", 0) != 0;
    // The marks enclose the table only because of the order: opening mark, table, closing mark,
    // each put in at the selection the previous step left.
    if (options.hidden) editor_.ReplaceSelection("/*");
    // One row per record in five columns, so three records make a 3 by 5 table.
    editor_.InsertTable(static_cast<int>(records.size()), 5,
                        std::vector<int>(std::begin(kProtocolWidths), std::end(kProtocolWidths)),
                        TakeOverProtocolCells(records, options));
    if (options.hidden) editor_.ReplaceSelection("*/");
    editor_.SetFocus();
}

void SubDlg::InsertSingleValue() {
    if (document == nullptr) return;
    if (!SingleValue()) {
        EditorInform(EditorText("Die Wertübernahme ist hier nicht verfügbar."));
        return;
    }
    std::string text;
    // The name is used only when the dialog returns true; after a cancel the selection is not
    // replaced.
    if (!SingleValue()(*document, this, text)) return;
    editor_.ReplaceSelection(text);
    editor_.SetFocus();
}

void SubDlg::InsertDocument(int folder) {
    if (folder < 0 || folder > 2) return;
    if (!DocumentImport()) {
        EditorInform(EditorText("Das Einfügen von Dokumenten ist hier nicht verfügbar."));
        return;
    }
    // Stays empty for folder 0 when there is no document or no variable definitions; the import
    // dialog is still opened then.
    fs::path start;
    if (folder == 0) {
        if (document != nullptr && document->varDefs != nullptr)
            start = document->varDefs->GetProjectFolder();
    } else {
        start = TemplateFolder(folder == 1 ? "Anwendervorlagen" : "QX-Wemo Bibliotheken");
    }
    // Only what the import put on the clipboard is pasted, never what it held before.
    if (!DocumentImport()(*this, start)) return;
    OnCommand(kCmdPaste);
    editor_.SetFocus();
}

// Every check comes before the first write, so leaving early at any of them keeps both the
// document and the target file as they were.
void SubDlg::SaveBuildingBlock() {
    long start = 0, end = 0;
    if (!editor_.GetSelection(start, end)) {
        EditorInform(EditorText("Bitte zunächst den gewünschten Bereich markieren!"));
        return;
    }
    // Offered where the editor inserts library documents from.
    ui::FileDialog file(false, "qxx", TemplateFolder("QX-Wemo Bibliotheken").string() + "/",
                        EditorText("QX-MORV Positionen|*.qxx||"), this);
    if (file.DoModal() != ui::IDOK) return;
    fs::path target = file.GetPathName();
    // A path that ends in a separator has no file name.
    if (target.filename().empty()) return;
    // "beam" becomes "beam.qxx", but "beam.v2" already has an extension, keeps it and is refused
    // by the next check.
    if (!target.has_extension()) target += ".qxx";
    if (!IsPositionFile(target)) {
        EditorInform(EditorText("Ein Baustein wird nur als Position (*.qxx) gespeichert."));
        return;
    }
    const fs::path templatePath = BuildingBlockTemplatePath();
    std::error_code ec;
    // Compares the files themselves, not the spelling of their paths, so the template is
    // recognised under another path as well. With the error code, a target that does not exist yet
    // gives false instead of an exception.
    if (fs::equivalent(templatePath, target, ec)) {
        EditorInform(EditorText("Die Vorlage für Bausteine kann nicht überschrieben werden."));
        return;
    }
    if (fs::exists(target, ec) && !Ask(EditorText("Die angegebene Datei existiert bereits. Überschreiben?")))
        return;
    ExchangeDocument(true);
    CRtfData selection;
    // True streams out the selection alone, where Recalculate passes false for the whole text.
    editor_.StreamOut(selection, true);
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments and hides the free function.
    wemo::SaveBuildingBlock(templatePath, selection, target);
}
