/*
 * Runs the editor's pane: it builds the text control, two tool bars and three combo boxes around
 * it, carries out their commands and moves the document's text in and out. Buttons, accelerator
 * keys and the style commands all arrive in OnCommand, which calls the text control or one of the
 * dialogs. In the other direction, a moved selection triggers UpdateFormatState, which reads the
 * format at the selection into the member fields and the button states. Commands that build on the
 * present format, such as indenting or the numbering menu, call it first and then work from those
 * fields. ExchangeDocument must load a document before its text, variables and formulas are shown.
 */
#include "dialogs/editor/sub_dlg.h"

#include <charconv>
#include <cstdio>

#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/script_budget.h"
#include "common/calcdoc/sub_data.h"
#include "dialogs/editor/dlg_vbs.h"
#include "dialogs/editor/editor_help.h"
#include "dialogs/editor/wemo_settings.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "platform/ui/popup_menu.h"

namespace {

constexpr int kIndentStep = 567;  // 1 cm in twips
constexpr int kNumberingTab = 567;
constexpr int kBulletTab = 227;
constexpr int kLeftMargin = 20;  // pixels between the window edge and the text
// Both limits are exclusive in ApplyZoom; the percentages offered in the zoom box, 50 to 200, lie
// inside them.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 250;
// In points and in the order of the size box: OnSizeCombo uses the box's index directly in this
// table, and its upper bound of 12 belongs to these 13 entries.
constexpr int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36};

// One dialog function shared by every editor, empty until SetValueTakeOverDialog is called. Being
// a local static it is built at first use, so it can be set even while other static objects are
// still being initialised.
SubDlg::ValueTakeOverDialog& TakeOverDialog() {
    static SubDlg::ValueTakeOverDialog dialog;
    return dialog;
}

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "SubDlg", text);
}

}  // namespace

void SubDlg::SetValueTakeOverDialog(ValueTakeOverDialog dialog) {
    TakeOverDialog() = std::move(dialog);
}

// The early return makes repeated calls harmless, since every constructor calls this. The template
// holds only the small button; the text control, the bars and the combo boxes are created in
// OnInitDialog.
void SubDlg::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    ui::DialogTemplate t;
    t.hasCaption = false;
    t.child = true;
    t.clientSize = {700, 500};
    t.controls = {{ui::ControlKind::Button, IDC_BUTTON, "", {680, 0, 700, 20}, ui::BS_OWNERDRAW}};
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

// The base class is constructed before the template is registered in the body, so the window
// itself has to be created later, after construction.
SubDlg::SubDlg(ui::Window* parent)
    : ui::Dialog(IDD, parent),
      mainBar_(wemo::MainToolbarButtons()),
      formatBar_(wemo::FormatBarButtons()),
      symbolDlg_(this) {
    RegisterTemplate();
    mainBar_.onCommand = [this](int id) { OnCommand(id); };
    formatBar_.onCommand = [this](int id) { OnCommand(id); };
}

// The window goes while this object is still whole. In the base destructor the members used by
// OnDestroy would be gone already, and a virtual call would no longer reach this class.
SubDlg::~SubDlg() {
    if (IsWindow()) DestroyWindow();
}

bool SubDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "SubDlg", this);
    SubclassDlgItem(IDC_BUTTON, button_);
    // The rectangle is provisional; Layout gives the control its real place further down.
    editor_.CreateWindow(this, IDC_EDITOR, "", {100, 100, 200, 200}, ui::WS_VISIBLE | ui::WS_TABSTOP);
    editor_.LoadDefaultText();
    // Connected after LoadDefaultText, so that filling in the template does not run the update
    // before the bars and combo boxes exist.
    On(IDC_EDITOR, ui::EventType::SelChange, [this](ui::Event&) { UpdateFormatState(); });
    // Keys typed in the text reach the accelerator table first.
    On(IDC_EDITOR, ui::EventType::KeyDown, [this](ui::Event& e) { PreTranslateKey(e.key, e.mods); });
    On(IDC_EDITOR, ui::EventType::RButtonDown, [this](ui::Event& e) { ShowContextMenu(e.point); });
    mainBar_.Create();
    CreateCombos();
    formatBar_.Create();
    // Needs the zoom box filled and the format bar created, because only then does Layout apply
    // the page-width zoom.
    Layout();
    formatBar_.EnableButton(wemo::kCmdCalcAndOpen, false);
    button_.ShowWindow(false);
    return true;
}

void SubDlg::CreateCombos() {
    const unsigned style = ui::WS_VISIBLE | ui::WS_TABSTOP;
    styleCombo_.CreateWindow(this, wemo::kCmdStyleCombo, "", {0, 2, 90, 802}, style | ui::CBS_DROPDOWNLIST);
    sizeCombo_.CreateWindow(this, wemo::kCmdSizeCombo, "", {90, 2, 130, 802}, style | ui::CBS_DROPDOWN);
    zoomCombo_.CreateWindow(this, wemo::kCmdZoomCombo, "", {400, 2, 490, 802}, style | ui::CBS_DROPDOWNLIST);
    for (ui::ComboBox* c : {&styleCombo_, &sizeCombo_, &zoomCombo_}) c->SetFont(GetFont());

    styleCombo_.AddString(Translate("Standard"));
    // Entry 0 is "Standard" and entry n is heading n, so the index is always one less than the
    // number SetParagraphStyle expects.
    for (int i = 1; i <= 9; ++i) styleCombo_.AddString(Translate("Überschrift") + " " + std::to_string(i));
    styleCombo_.SetCurSel(0);
    for (const int size : kFontSizes) sizeCombo_.AddString(std::to_string(size));
    // Must stay the first entry: Layout and ApplyZoom recognise the page-width zoom by index 0.
    zoomCombo_.AddString(Translate("Seitenbreite"));
    // The label has to begin with the number, since ApplyZoom reads the percentage back from the
    // text.
    for (const int z : {50, 60, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 140, 150, 200})
        zoomCombo_.AddString(std::to_string(z) + " %");
    // The setting holds the index in the list, not the percentage, so inserting or reordering
    // entries would change what a saved value means. A value outside the list falls back to the
    // default.
    int zoomIndex = wemo::ReadSetting("iZoom", kDefaultZoomIndex);
    if (zoomIndex < 0 || zoomIndex >= zoomCombo_.GetCount()) zoomIndex = kDefaultZoomIndex;
    zoomCombo_.SetCurSel(zoomIndex);

    On(wemo::kCmdStyleCombo, ui::EventType::SelChange, [this](ui::Event&) { OnStyleCombo(); });
    On(wemo::kCmdSizeCombo, ui::EventType::SelChange, [this](ui::Event&) { OnSizeCombo(); });
    On(wemo::kCmdZoomCombo, ui::EventType::SelChange, [this](ui::Event&) { ApplyZoom(); });
}

void SubDlg::Layout() {
    // The controls are registered once only; later calls just reposition them, as otherwise each
    // change of size would add them again.
    if (!layoutRegistered_) {
        layout_.Add(&editor_, 0, 0, 100, 100, 5, 50, -5, -5);
        // The first four numbers are percentages of the client area, the last four pixels added to
        // them. At the template's width of 700 the button spans 680 to 700, as in the template.
        layout_.Add(&button_, 100, 0, 100, 0, -20, 0, 0, 20);
        layoutRegistered_ = true;
    }
    layout_.Reposition(GetClientRect());
    // The page width depends on the window's width.
    if (formatBar_.IsCreated() && zoomCombo_.GetCurSel() == 0) ApplyZoom();
}

void SubDlg::OnSize(int cx, int cy) {
    ui::Dialog::OnSize(cx, cy);
    // A size message can arrive before OnInitDialog has created the text control; OnInitDialog
    // does the layout itself.
    if (editor_.IsWindow()) Layout();
}

void SubDlg::ApplyZoom() {
    const int index = zoomCombo_.GetCurSel();
    if (index < 0) return;
    if (index == 0) {
        // The formatting rectangle starts kLeftMargin pixels inside the window.
        const int width = editor_.GetClientRect().Width() - kLeftMargin;
        // The zoom at which a page just fills the window: half of kPageWidthPixels gives 50.
        // SetZoom ignores results outside 10 to 250, so a very narrow window keeps the zoom it
        // had.
        editor_.SetZoom(width * 100 / kPageWidthPixels);
        return;
    }
    const std::string text = zoomCombo_.GetLBText(index);
    int percent = 0;
    // Reading stops at the first character that is no digit, so "75 %" gives 75. Text without a
    // leading number leaves 0, which the limits below reject.
    std::from_chars(text.data(), text.data() + text.size(), percent);
    if (percent > kMinZoom && percent < kMaxZoom) editor_.SetZoom(percent);
}

// Only the display follows here: the percentage is read from the text control and no zoom is set.
void SubDlg::OnCtrlMouseWheel() {
    zoomCombo_.SetWindowText(std::to_string(editor_.GetZoom()) + " %");
}

void SubDlg::OnSizeCombo() {
    const int index = sizeCombo_.GetCurSel();
    if (index < 0 || index > 12) return;
    // Points to twips: 10 pt is passed as 200.
    editor_.SetFontSize(kFontSizes[index] * 20);
}

// Index 2 becomes style 3, which is "Überschrift 2".
void SubDlg::OnStyleCombo() {
    const int index = styleCombo_.GetCurSel();
    if (index < 0) return;
    styleIndex = index;
    editor_.SetParagraphStyle(index + 1);
}

// With save the text goes into the document, without it the document is loaded into the text
// control. The result is 1 in every case, also without a document.
int SubDlg::ExchangeDocument(bool save) {
    if (document == nullptr) return 1;
    if (save) {
        UpdateData(true);
        // Only the final paragraph mark: nothing was written.
        document->isEmpty = editor_.Document().Length() <= 1 ? 1 : 0;
        editor_.StreamOut(document->rtfData, false);
        // The saved text does not depend on the setting: if writing the zoom fails, the message is
        // shown and the result stays the same.
        if (const std::string nicht = wemo::WriteSetting("iZoom", zoomCombo_.GetCurSel()); !nicht.empty())
            ui::MessageService::instance().show(nicht);
        return 1;
    }
    editor_.StreamIn(document->rtfData, false);
    // Guards the first load of a session. Later calls, such as the reload after the input values,
    // find the macros loaded and neither load them nor fire the init event again.
    if (!calcdoc::MacrosLoaded(document->session)) {
        // Opening the editor is using the calculation document: its scripts load now.
        calcdoc::StartScriptBudget(document->session);
        document->LoadMacros(true);
        document->FireScriptEvent(kOnInitDocument);
        calcdoc::ReportScriptBudget(document->session, [](const PositionsMeldung& m) {
            ui::MessageBox(m.text, m.titel, ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        });
    }
    // Comes after the macros and their init event, and before the recalculation, so that the
    // formulas are worked out with the refreshed variables.
    document->UpdateVariables();
    Recalculate();
    ApplyZoom();
    editor_.Invalidate();
    editor_.EnableWindow(true);
    UpdateFormatState();
    return 1;
}

// A selection with mixed formats is treated differently by field: bold, italic and underline keep
// their last value, numbering and indents become 0, alignment and style -1, line spacing 255. The
// commands that read these fields count on those values.
void SubDlg::UpdateFormatState() {
    std::uint32_t mask = 0;
    const richtext::CharFormat f = editor_.GetCharFormat(mask);
    const richtext::RichDocument& doc = editor_.Document();
    const auto check = [](wemo::ToolBar& bar, int id, bool on) {
        // The selection can move before the bars are created, as its handler is connected earlier
        // in OnInitDialog.
        if (bar.IsCreated()) bar.CheckButton(id, on);
    };
    if (mask & richtext::kMaskBold) bold = f.bold ? 1 : 0;
    if (mask & richtext::kMaskItalic) italic = f.italic ? 1 : 0;
    if (mask & richtext::kMaskUnderline) underline = f.underline != richtext::Underline::None ? 1 : 0;
    check(mainBar_, wemo::kCmdFormatBold, bold != 0);
    check(mainBar_, wemo::kCmdFormatItalic, italic != 0);
    check(mainBar_, wemo::kCmdFormatUnderline, underline != 0);
    subscript = f.script == richtext::Script::Sub ? 1 : 0;
    superscript = f.script == richtext::Script::Super ? 1 : 0;
    check(mainBar_, wemo::kCmdSubscript, subscript != 0);
    check(mainBar_, wemo::kCmdSuperscript, superscript != 0);
    const richtext::Font* font = doc.FindFont(f.font);
    symbolFont = (mask & richtext::kMaskFont) && font != nullptr && font->name == "Symbol" ? 1 : 0;
    check(mainBar_, wemo::kCmdSymbolFont, symbolFont != 0);
    // Half points times 10 are twips, and 20 twips are a point: 20 gives "10", and 21 is cut to
    // "10" as well. Mixed sizes leave the box empty.
    if (sizeCombo_.IsWindow())
        sizeCombo_.SetWindowText((mask & richtext::kMaskSize) ? std::to_string(f.size * 10 / 20) : "");
    formula = 0;
    // The order matters: the index is checked against the table before the entry is looked up, and
    // the entry must hold a colour before it is read. Index 0 never counts as the formula colour.
    if ((mask & richtext::kMaskColour) && f.colour > 0 &&
        static_cast<std::size_t>(f.colour) < doc.colours.size() &&
        doc.colours[static_cast<std::size_t>(f.colour)]) {
        const richtext::Colour& c = *doc.colours[static_cast<std::size_t>(f.colour)];
        // Packs the table's colour in the way FormulaColor is packed, red in the lowest byte, so
        // that the two numbers can be compared.
        formula = c.red + 256L * c.green + 65536L * c.blue == editor_.FormulaColor() ? 1 : 0;
    }
    check(mainBar_, wemo::kCmdFormula, formula != 0);

    std::uint32_t pmask = 0;
    const OleRichEditCtrl::ParaInfo p = editor_.GetParaFormat(pmask);
    numbering = (pmask & OleRichEditCtrl::kParaNumbering) ? p.numbering : 0;
    check(formatBar_, wemo::kCmdBullets, numbering == 1);
    alignment = -1;
    if (pmask & OleRichEditCtrl::kParaAlignment) {
        // From the platform's order (left, right, centre, justified) to that of the buttons (left,
        // centre, right, justified). With -1, for mixed paragraphs, none of the four is pressed.
        alignment = p.alignment == 1   ? 0
                    : p.alignment == 3 ? 1
                    : p.alignment == 2 ? 2
                    : p.alignment == 4 ? 3
                                       : -1;
    }
    check(formatBar_, wemo::kCmdAlignLeft, alignment == 0);
    check(formatBar_, wemo::kCmdAlignCentre, alignment == 1);
    check(formatBar_, wemo::kCmdAlignRight, alignment == 2);
    check(formatBar_, wemo::kCmdJustify, alignment == 3);
    // Style numbers are negative: -1 gives entry 0, -3 gives entry 2. For mixed styles -1 clears
    // the choice in the box.
    styleIndex = (pmask & OleRichEditCtrl::kParaStyle) ? std::abs(p.style) - 1 : -1;
    if (styleCombo_.IsWindow()) styleCombo_.SetCurSel(styleIndex);
    startIndent = (pmask & OleRichEditCtrl::kParaStartIndent) ? p.startIndent : 0;
    offset = (pmask & OleRichEditCtrl::kParaOffset) ? p.offset : 0;
    // Undoes lineSpacing = 20 + 10 × rule: 20 gives 0, 30 gives 1, 40 gives 2. 255 matches no
    // entry of the spacing menu, so none is ticked.
    lineSpacing =
        (pmask & OleRichEditCtrl::kParaLineSpacing) ? (p.lineSpacing == 0 ? 0 : p.lineSpacing / 10 - 2) : 255;
}

void SubDlg::OnKeyDown(int key, ui::Modifiers mods) {
    if (!PreTranslateKey(key, mods)) ui::Dialog::OnKeyDown(key, mods);
}

// Serves keys pressed in the dialog and keys reported by the text control alike; 0 means that no
// accelerator fits and the key is left to others.
bool SubDlg::PreTranslateKey(int key, ui::Modifiers mods) {
    const int command = wemo::FindAccelerator(key, mods);
    if (command == 0) return false;
    OnCommand(command);
    return true;
}

void SubDlg::OnCommand(int id) {
    // A toggle command reads the button's state as the wanted one: checked switches the effect on,
    // unchecked off. Both bars are asked, so the caller need not know which one holds the button.
    const auto checked = [this](int button) {
        return mainBar_.IsChecked(button) || formatBar_.IsChecked(button);
    };
    using namespace wemo;
    switch (id) {
        case kCmdCut:
            editor_.Cut();
            return;
        case kCmdCopy:
            editor_.Copy();
            return;
        case kCmdPaste:
            editor_.Paste();
            return;
        case kCmdUndo:
            editor_.Undo();
            return;
        case kCmdRedo:
            editor_.Redo();
            return;
        case kCmdRecalculate:
            Recalculate();
            return;
        case kCmdToggleFormula:
            // This command flips the button itself and then falls through, so that the formula
            // case finds the new state.
            mainBar_.CheckButton(kCmdFormula, !mainBar_.IsChecked(kCmdFormula));
            [[fallthrough]];
        case kCmdFormula:
            editor_.SetFormulaColor(checked(kCmdFormula));
            return;
        case kCmdFormatBold:
            editor_.SetCharEffects(OleRichEditCtrl::kEffectBold,
                                   checked(id) ? OleRichEditCtrl::kEffectBold : 0);
            return;
        case kCmdFormatItalic:
            editor_.SetCharEffects(OleRichEditCtrl::kEffectItalic,
                                   checked(id) ? OleRichEditCtrl::kEffectItalic : 0);
            return;
        case kCmdFormatUnderline:
            editor_.SetCharEffects(OleRichEditCtrl::kEffectUnderline,
                                   checked(id) ? OleRichEditCtrl::kEffectUnderline : 0);
            return;
        case kCmdSubscript:
        case kCmdSuperscript: {
            const unsigned effect =
                id == kCmdSubscript ? OleRichEditCtrl::kEffectSubscript : OleRichEditCtrl::kEffectSuperscript;
            // The mask names both effects even though at most one is set, so choosing subscript
            // removes superscript and the reverse; an unchecked button clears both.
            editor_.SetCharEffects(OleRichEditCtrl::kEffectSubscript | OleRichEditCtrl::kEffectSuperscript,
                                   checked(id) ? effect : 0);
            return;
        }
        case kCmdSymbolFont:
            // Releasing the button sets Arial, whatever font the text had before Symbol.
            editor_.SetFontName(checked(id) ? "Symbol" : "Arial");
            // Pressed, the button offers the characters of the font as well, as Alt+S does.
            if (checked(id)) ShowSymbolDialog();
            return;
        case kCmdAlignLeft:
        case kCmdAlignCentre:
        case kCmdAlignRight:
        case kCmdJustify:
            editor_.SetAlignment(id == kCmdAlignLeft     ? 1
                                 : id == kCmdAlignCentre ? 3
                                 : id == kCmdAlignRight  ? 2
                                                         : 4);
            // Reads the alignment back from the paragraphs, so that the button of the former
            // alignment is released.
            UpdateFormatState();
            return;
        case kCmdLineSpacing:
            ChooseLineSpacing();
            return;
        case kCmdNumbering:
            ChooseNumbering();
            return;
        case kCmdBullets:
            ToggleBullets();
            return;
        case kCmdIndent:
            UpdateFormatState();
            // Counts from the indent just read. If the paragraphs differ it starts from 0, and all
            // of them end at 567.
            editor_.SetIndent(startIndent + kIndentStep, offset);
            UpdateFormatState();
            return;
        case kCmdOutdent:
            UpdateFormatState();
            // Stops at the margin: 300 - 567 gives 0. A negative offset is raised to 0 too, as it
            // would pull the further lines left of the margin.
            editor_.SetIndent(std::max(0, startIndent - kIndentStep), std::max(0, offset));
            UpdateFormatState();
            return;
        case kCmdScript:
            if (document != nullptr) RunScriptDialog(*document, this);
            return;
        case kCmdValueTakeOver:
            if (document == nullptr) return;
            // The function is empty until one has been set, and calling it then would throw; the
            // message takes its place.
            if (!TakeOverDialog()) {
                ui::MessageService::instance().show(Translate("Die Wertübernahme ist hier nicht verfügbar."),
                                                    "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Information);
                return;
            }
            // Only a true result refreshes variables and formulas; otherwise nothing is
            // recalculated.
            if (TakeOverDialog()(*document, this)) {
                document->UpdateVariables();
                Recalculate();
            }
            return;
        case kCmdInputValues:
            if (document == nullptr) return;
            // The text is stored first so that EnterInputValues works on what is on the screen;
            // the load afterwards brings its result back into the control.
            ExchangeDocument(true);
            EnterInputValues(*document);
            ExchangeDocument(false);
            Recalculate();
            return;
        case kCmdHelp:
            if (IsWindowVisible()) ShowEditorHelp();
            return;
        case kCmdSymbolDialog:
            ShowSymbolDialog();
            return;
        case kCmdPageBreak:
            editor_.ReplaceSelection("\f");
            return;
        case kCmdFind:
            ShowSearch();
            return;
        case kCmdFindNext:
            FindNext();
            return;
        case kCmdReplace:
            ShowReplace();
            return;
        case kCmdReplaceNext:
            ReplaceNext();
            return;
        case kCmdFormulaOverview:
            ShowFormulaOverview();
            return;
        case kCmdNewTable:
            NewTable();
            return;
        case kCmdChangeTable:
            ChangeTable();
            return;
        case kCmdInsertMenu:
            ShowInsertMenu();
            return;
        case kCmdDatabaseImport:
            ImportDatabase();
            return;
        case kCmdSettings:
            ShowSettings();
            return;
        default:
            break;
    }
    int style = -1;
    // The style commands lie in two ranges of numbers, Standard to heading 5 and heading 6 to
    // heading 9. kCmdStyleHeading6 + 1 gives 7, which is passed on as style 8, "Überschrift 7".
    if (id >= kCmdStyleStandard && id <= kCmdStyleStandard + 5) style = id - kCmdStyleStandard;
    if (id >= kCmdStyleHeading6 && id <= kCmdStyleHeading6 + 3) style = 6 + id - kCmdStyleHeading6;
    if (style >= 0) {
        styleIndex = style;
        editor_.SetParagraphStyle(style + 1);
        UpdateFormatState();
    }
    // The insertion, settings and import commands belong to their own dialogs.
}

void SubDlg::ChooseLineSpacing() {
    UpdateFormatState();
    ui::PopupMenu menu;
    const char* texts[] = {"1 - facher Zeilenabstand", "1.5 - facher Zeilenabstand",
                           "2 - facher Zeilenabstand"};
    // Menu numbers start at 1, so that a result outside 1 to 3, as when the menu is closed without
    // a choice, can be told apart and changes nothing. Entry 2 becomes rule 1, one and a half
    // lines.
    for (int n = 1; n <= 3; ++n)
        menu.AppendMenu(lineSpacing == n - 1 ? ui::MF_CHECKED : ui::MF_STRING, n, Translate(texts[n - 1]));
    const int chosen = ui::TrackPopupMenu(menu, {}, this);
    if (chosen < 1 || chosen > 3) return;
    lineSpacing = chosen - 1;
    editor_.SetLineSpacing(chosen - 1);
}

void SubDlg::ChooseNumbering() {
    UpdateFormatState();
    ui::PopupMenu menu;
    const char* texts[] = {"Keine Numerierung", "(1, 2, 3, 4, ...)",     "(a, b, c, d, ...)",
                           "(A, B, C, D, ...)", "(i, ii, iii, iv, ...)", "(I, II, III, IV, ...)"};
    for (int n = 1; n <= 6; ++n) {
        // Entries 2 to 6 carry the platform's own numbering values. Entry 1 is ticked for 0 and
        // also for 1, since bullets are not a numbering; paragraphs with mixed numbering count as
        // 0 too.
        const bool current = n == 1 ? numbering < 2 : numbering == n;
        menu.AppendMenu(current ? ui::MF_CHECKED : ui::MF_STRING, n, Translate(texts[n - 1]));
    }
    const int chosen = ui::TrackPopupMenu(menu, {}, this);
    if (chosen < 1 || chosen > 6) return;
    numbering = chosen == 1 ? 0 : chosen;
    editor_.SetNumbering(numbering, OleRichEditCtrl::kNumberingPeriod, kNumberingTab);
    // A hanging indent: the number stands at the margin and the further lines start at the tab, 1
    // cm in. Without numbering both indents go back to 0, which also drops an indent set by hand.
    editor_.SetIndent(0, numbering != 0 ? kNumberingTab : 0);
    UpdateFormatState();
}

void SubDlg::ToggleBullets() {
    UpdateFormatState();
    // Anything but bullets turns into bullets, numbered and mixed paragraphs included; only a
    // selection that has bullets throughout loses them.
    numbering = numbering != 1 ? 1 : 0;
    editor_.SetNumbering(numbering, OleRichEditCtrl::kNumberingPeriod, kBulletTab);
    editor_.SetIndent(0, numbering == 1 ? kBulletTab : 0);
    UpdateFormatState();
}

// Created at the first call and then kept, so later calls only show it again. symbolShown records
// that it was asked for, which OnShowWindow needs.
void SubDlg::ShowSymbolDialog() {
    if (!symbolCreated) {
        DlgSymbol::RegisterTemplate();
        symbolDlg_.Create(DlgSymbol::IDD, &editor_);
        symbolCreated = true;
    }
    symbolShown = true;
    symbolDlg_.ShowWindow(true);
}

void SubDlg::OnShowWindow(bool show) {
    ui::Dialog::OnShowWindow(show);
    // symbolShown is left alone when the editor is hidden, so the dialog returns with it; one that
    // was never opened does not appear.
    if (!symbolCreated) return;
    // The special characters come and go with the editor.
    symbolDlg_.ShowWindow(show && symbolShown);
}

// The layout holds pointers to the controls and lets go of them before the window is taken down.
// The symbol dialog exists only after its first use, hence the test.
void SubDlg::OnDestroy() {
    layout_.RemoveAll();
    if (symbolDlg_.IsWindow()) symbolDlg_.DestroyWindow();
    ui::Dialog::OnDestroy();
}
