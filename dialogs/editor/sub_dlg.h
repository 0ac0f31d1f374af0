#pragma once
// The editor of a position's calculation document: a child page that the
// variable-definition page embeds, holding the formula-aware text window under
// two toolbars (commands and formats, with the style, size and zoom combo
// boxes), with accelerator keys and tool tips. It exchanges the text with the
// document (SubData) and recalculates it: the text goes out, the document is
// evaluated against the position's variables, comes back, and the values its
// "$C_LT" commands ask for are taken over from their source positions.
//
// Take-over sources are only existing position files (".qxx") inside the
// project folder; they are opened read-only and never written. A source that
// cannot be used is reported in the document, right after its command, as
// "[(reason)]" with a wavy underline; the mark goes again once the source
// answers.
//
// Units: indents in twips, font sizes in points in the combo and twips at the
// text window, zoom in percent, window sizes in pixels.

#include <filesystem>
#include <functional>
#include <string>

#include "dialogs/editor/dlg_symbol.h"
#include "dialogs/editor/editor_commands.h"
#include "dialogs/editor/rich_edit_ctrl.h"
#include "foundation/controls/flat_button.h"
#include "foundation/controls/layout_anchors.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class SubData;

class SubDlg : public ui::Dialog {
public:
    static constexpr int IDD = 11623;
    static constexpr int IDC_EDITOR = 4677;
    static constexpr int IDC_BUTTON = 1000;
    static constexpr int kPageWidthPixels = 650;  // text width shown at 100 % by the page-width zoom
    static constexpr int kDefaultZoomIndex = 9;   // "100 %"

    explicit SubDlg(ui::Window* parent = nullptr);
    ~SubDlg() override;
    const char* GetRuntimeClassName() const override { return "SubDlg"; }

    bool OnInitDialog() override;
    // Enter and Escape never close the page.
    void OnOK() override {}
    void OnCancel() override {}

    // save: the text into the document (isEmpty, RTF data) and the zoom
    // choice into the settings. Load: the document's text into the window,
    // its taken-over values refreshed, recalculated, zoomed. Returns 1.
    int ExchangeDocument(bool save);
    void Recalculate();
    // The toolbars and combos from the format at the selection.
    void UpdateFormatState();
    // A command of the toolbars, the accelerators or the menus.
    void OnCommand(int id);
    // A key pressed in the page: the accelerator table first; true when handled.
    bool PreTranslateKey(int key, ui::Modifiers mods);
    // The Ctrl+wheel zoom of the text window, shown in the zoom combo.
    void OnCtrlMouseWheel();
    void ShowSymbolDialog();
    // Shows the input-value dialog for the document's input values and, on OK,
    // writes them into its assignment lines.
    void EnterInputValues(SubData& doc);
    // The search and replace dialogs, then the search or replacement with the
    // settings they leave in the document; F3 and Alt+F3 repeat them.
    void ShowSearch();
    void ShowReplace();
    void FindNext();
    void ReplaceNext();
    // The formula overview of the text as it stands; the text is not changed.
    void ShowFormulaOverview();
    // A new table of the document's table shape, or the selected table,
    // shaped in the table dialog and put in at the selection.
    void NewTable();
    void ChangeTable();
    // The table rows of `text` (RTF) through the table dialog; false, with
    // `text` unchanged, for a nested table, a text without rows or Cancel.
    bool ChangeTableText(std::string& text);
    // The context menu at a point of the text window (its client
    // coordinates), the toolbar's insertion menu, and the commands of both.
    void ShowContextMenu(ui::Point where);
    void ShowInsertMenu();
    void OnMenuCommand(int id);
    // Asks, then shows the free-text template in place of the whole text.
    void DeleteAll();
    // The values the position takes over, as a table of formula lines.
    void InsertTakeOverProtocol();
    // One value taken over from another position; its name goes in at the selection.
    void InsertSingleValue();
    // A part of another position's document (folder 0 the project, 1 the user
    // templates, 2 the libraries) pasted at the selection.
    void InsertDocument(int folder);
    // The selection saved as a new position made from the building-block template.
    void SaveBuildingBlock();
    // The database import: the ticked values of a material or profile as a
    // table of formula lines at the selection.
    void ImportDatabase();
    // The editor settings; the start page goes into the document.
    void ShowSettings();

    RichEditCtrl& Editor() { return editor_; }
    wemo::ToolBar& MainBar() { return mainBar_; }
    wemo::ToolBar& FormatBar() { return formatBar_; }
    ui::ComboBox& StyleCombo() { return styleCombo_; }
    ui::ComboBox& SizeCombo() { return sizeCombo_; }
    ui::ComboBox& ZoomCombo() { return zoomCombo_; }
    DlgSymbol& SymbolDialog() { return symbolDlg_; }
    // The tool tip the page shows for a control id.
    std::string GetToolTip(int id) const { return wemo::ToolTipText(id); }

    // The document (not owned), set before the window is created.
    SubData* document = nullptr;

    // Paragraph state of the selection as last shown (twips; line spacing 0
    // single, 1 one and a half, 2 double, 255 mixed).
    int startIndent = 0;
    int offset = 0;
    int lineSpacing = 0;
    // Toggle buttons as last shown.
    int bold = 0, italic = 0, underline = 0, subscript = 0, superscript = 0, symbolFont = 0, formula = 0;
    int styleIndex = 0;  // 0 "Standard", 1 to 9 the headings, -1 none
    int alignment = 0;   // 0 left, 1 centre, 2 right, 3 justified, -1 mixed
    int numbering = 0;   // 0 none, 1 bullets, 2 to 6 numbered
    bool symbolCreated = false;
    bool symbolShown = false;

    // The value take-over dialog of the position; true on OK. Installed by the
    // host (the dialog lives with the variable definitions); without it the
    // command says it is not available.
    using ValueTakeOverDialog = std::function<bool(SubData&, ui::Window*)>;
    static void SetValueTakeOverDialog(ValueTakeOverDialog dialog);
    // The simplified take-over of one value: true on OK, with the chosen
    // value added to the position and `text` the name to insert.
    using SingleValueDialog = std::function<bool(SubData&, ui::Window*, std::string& text)>;
    static void SetSingleValueDialog(SingleValueDialog dialog);
    // The document import, opened in `startFolder`: true when it put the
    // chosen text on the clipboard (nothing is pasted otherwise).
    using DocumentImportDialog = std::function<bool(SubDlg&, const std::filesystem::path& startFolder)>;
    static void SetDocumentImportDialog(DocumentImportDialog dialog);

    static void RegisterTemplate();

protected:
    void OnSize(int cx, int cy) override;
    // The accelerators, then the dialog's keys (Enter and Escape do nothing).
    void OnKeyDown(int key, ui::Modifiers mods) override;
    void OnShowWindow(bool show) override;
    void OnDestroy() override;

private:
    void CreateCombos();
    void Layout();
    void ApplyZoom();
    void OnSizeCombo();
    void OnStyleCombo();
    void ChooseLineSpacing();
    void ChooseNumbering();
    void ToggleBullets();
    // Takes over the values of the text's "$C_LT" commands; true when a value
    // was added or changed (the text then calculates again).
    bool TakeOverCommandValues();

    CFlatButton button_;
    RichEditCtrl editor_;
    wemo::ToolBar mainBar_;
    wemo::ToolBar formatBar_;
    ui::ComboBox styleCombo_;
    ui::ComboBox sizeCombo_;
    ui::ComboBox zoomCombo_;
    DlgSymbol symbolDlg_;
    CLayoutAnchors layout_;
    bool layoutRegistered_ = false;
};
