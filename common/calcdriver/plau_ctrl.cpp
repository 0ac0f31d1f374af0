/*
 * Fills a tree with check messages in two modal dialogs built on one shared template, each hiding
 * the controls it has no use for. OnInitDialog does the filling, so SetMessages has to run before
 * DoModal. Each inserted message leaves its index plus one in its tree item; the second dialog
 * uses that number to find the selected message, enable the jump button and copy the message into
 * selected_ before it closes with a result code.
 */
#include "common/calcdriver/plau_ctrl.h"

#include "foundation/controls/font_cache.h"
#include "foundation/controls/tree_path.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace {

constexpr const char* kCategory = "Vomo Eingabe";
constexpr const char* kModule = "morv_i_common";
constexpr const char* kClassV2 = "PlauCtrlV2";
constexpr int kErrorIcon = 0;
constexpr int kWarningIcon = 1;

ui::ControlSpec ButtonSpec(int id, const char* text, ui::Rect r) {
    return {ui::ControlKind::Button, id, text, r, ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_PUSHBUTTON};
}

void Show(ui::Dialog& d, int id, bool show) {
    if (ui::Window* w = d.GetDlgItem(id)) w->ShowWindow(show);
}

}  // namespace

void RegisterPlauTemplate() {
    // The initialiser of the static runs on the first call only, so both constructors can call
    // this freely.
    static const bool registered = [] {
        ui::DialogTemplate t;
        t.caption = "Plausibilitätskontrolle";
        t.clientSize = {420, 300};
        // Rectangles read left, top, right, bottom within the 420 x 300 client area. OK and Cancel
        // lie on the same spot, so a dialog must show at most one of them.
        t.controls = {
            {ui::ControlKind::Static, IDC_PLAU_MELDUNGEN, "Meldung(en)", {10, 8, 200, 22}, ui::WS_VISIBLE},
            {ui::ControlKind::TreeCtrl,
             IDC_PLAU_TREE,
             "",
             {10, 26, 410, 220},
             ui::WS_VISIBLE | ui::WS_TABSTOP | ui::TVS_HASBUTTONS | ui::TVS_HASLINES | ui::TVS_LINESATROOT},
            {ui::ControlKind::Edit,
             IDC_PLAU_NUM_ERRORS,
             "",
             {10, 230, 50, 250},
             ui::WS_VISIBLE | ui::ES_READONLY},
            {ui::ControlKind::Static, IDC_PLAU_ERRORS_LABEL, "Fehler", {55, 232, 130, 250}, ui::WS_VISIBLE},
            {ui::ControlKind::Edit,
             IDC_PLAU_NUM_WARNINGS,
             "",
             {140, 230, 180, 250},
             ui::WS_VISIBLE | ui::ES_READONLY},
            {ui::ControlKind::Static,
             IDC_PLAU_WARNINGS_LABEL,
             "Warnung(en)",
             {185, 232, 280, 250},
             ui::WS_VISIBLE},
            ButtonSpec(IDC_PLAU_JUMP, "Zum Eingabefeld springen", {10, 262, 170, 290}),
            ButtonSpec(IDC_PLAU_START, "Berechnung starten", {180, 262, 300, 290}),
            ButtonSpec(ui::IDOK, "OK", {310, 262, 410, 290}),
            ButtonSpec(ui::IDCANCEL, "Abbrechen", {310, 262, 410, 290}),
        };
        ui::DialogTemplates::instance().Define(kPlauTemplateId, std::move(t));
        return true;
    }();
    (void)registered;
}

// ---- first version ----

PlauCtrl::PlauCtrl(ui::Window* parent) : ui::Dialog(kPlauTemplateId, parent) {
    RegisterPlauTemplate();
    SetModalDefault(ui::IDOK);  // it only informs
}

void PlauCtrl::SetMessages(const std::vector<std::string>& messages) {
    records.clear();
    for (const std::string& m : messages) records.push_back({1, m, kErrorIcon});
}

void PlauCtrl::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_PLAU_TREE, tree);
}

bool PlauCtrl::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    tree.DeleteAllItems();
    tree.SetHasImages(true);
    ui::HTREEITEM previous = ui::TVI_LAST;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ui::HTREEITEM item = 0;
        // A text that cannot be inserted is left out, and previous keeps naming the last message
        // that was.
        if (!InsertTreeItemByPath(item, records[i].text, &tree, previous, true)) continue;
        tree.SetItemData(item, i + 1);
        tree.SetItemImage(item, records[i].image, records[i].image);
        previous = item;
    }
    // previous is still TVI_LAST when nothing was inserted; there is then no item to scroll to.
    if (previous != ui::TVI_LAST) tree.EnsureVisible(previous);
    RedrawTree(&tree);
    Show(*this, IDC_PLAU_JUMP, false);
    // Nothing is calculated after this dialog, so it offers no start button.
    Show(*this, IDC_PLAU_START, false);
    for (int id : {ui::IDCANCEL, IDC_PLAU_NUM_ERRORS, IDC_PLAU_ERRORS_LABEL, IDC_PLAU_NUM_WARNINGS,
                   IDC_PLAU_WARNINGS_LABEL})
        Show(*this, id, false);
    Show(*this, ui::IDOK, true);
    return true;
}

// ---- second version ----

PlauCtrlV2::PlauCtrlV2(ui::Window* parent) : CBackgroundDlg(kPlauTemplateId, parent) {
    RegisterPlauTemplate();
    bandEnabled[0] = bandEnabled[1] = bandEnabled[2] = true;
    // Band 0 runs from dark to light grey, the other two from light to dark.
    bandStartColour[0] = 0x969696;
    bandStartColour[1] = 0xE4E4E4;
    bandStartColour[2] = 0xE4E4E4;
    bandEndColour[0] = 0xE4E4E4;
    bandEndColour[1] = 0x969696;
    bandEndColour[2] = 0x969696;
    topBandFraction = 0.1;
    bottomBandFraction = 0.14;
}

void PlauCtrlV2::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_PLAU_TREE, tree);
}

// Returns null for a missing list, no item or a handle the tree does not know. The pointer leads
// into the caller's vector, so it holds only while that list stays unchanged.
const PlausiMessage* PlauCtrlV2::MessageOf(ui::HTREEITEM item) const {
    if (messages_ == nullptr || item == 0 || !tree.IsItem(item)) return nullptr;
    // Item data: message index + 1; path levels that are no message carry 0.
    const std::uintptr_t data = tree.GetItemData(item);
    // With three messages, data 1 to 3 give index 0 to 2, while 0 and 4 give null.
    return data >= 1 && data <= messages_->messages.size() ? &messages_->messages[data - 1] : nullptr;
}

bool PlauCtrlV2::OnInitDialog() {
    CBackgroundDlg::OnInitDialog();
    TRAMO_HWNDTranslate(kCategory, kModule, kClassV2, this);
    SetWindowText(TRAMO_Translate(kCategory, kModule, kClassV2, "Plausibilitätskontrolle v.2.0"));
    tree.DeleteAllItems();
    tree.SetHasImages(true);

    ui::HTREEITEM previous = ui::TVI_LAST;
    ui::HTREEITEM first = 0;
    // A missing list acts like an empty one: no items, both counters 0 and the start button shown.
    const std::size_t count = messages_ != nullptr ? messages_->messages.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PlausiMessage& m = messages_->messages[i];
        ui::HTREEITEM item = 0;
        if (!InsertTreeItemByPath(item, m.text, &tree, previous, true)) continue;
        tree.SetItemData(item, i + 1);
        // The icon follows the parity of kind, while the counters below go by type, so a check has
        // to set both to match.
        const int image = (m.kind % 2 == 0) ? kErrorIcon : kWarningIcon;
        tree.SetItemImage(item, image, image);
        if (first == 0) first = item;
        previous = item;
    }
    if (first != 0) {
        tree.SelectItem(first);
        tree.EnsureVisible(first);
    }
    RedrawTree(&tree);

    const int errors = messages_ != nullptr ? messages_->CountErrors() : 0;
    const int warnings = messages_ != nullptr ? messages_->CountWarnings() : 0;
    for (int id : {IDC_PLAU_JUMP, IDC_PLAU_NUM_ERRORS, IDC_PLAU_ERRORS_LABEL, IDC_PLAU_NUM_WARNINGS,
                   IDC_PLAU_WARNINGS_LABEL})
        Show(*this, id, true);
    Show(*this, ui::IDOK, false);
    if (ui::Window* jump = GetDlgItem(IDC_PLAU_JUMP)) jump->EnableWindow(false);
    SetDlgItemText(IDC_PLAU_NUM_ERRORS, std::to_string(errors));
    SetDlgItemText(IDC_PLAU_NUM_WARNINGS, std::to_string(warnings));
    // One of the two is offered, never both: 2 errors show Cancel, 0 errors with 3 warnings show
    // the start button.
    Show(*this, ui::IDCANCEL, errors > 0);
    Show(*this, IDC_PLAU_START, errors == 0);

    On(IDC_PLAU_TREE, ui::EventType::SelChange, [this](ui::Event&) { OnSelChanged(); });
    On(IDC_PLAU_TREE, ui::EventType::DoubleClick, [this](ui::Event&) { Jump(); });
    On(IDC_PLAU_JUMP, ui::EventType::Click, [this](ui::Event&) { Jump(); });
    On(ui::IDOK, ui::EventType::Click, [this](ui::Event&) { Jump(); });
    On(IDC_PLAU_START, ui::EventType::Click, [this](ui::Event&) { EndDialog(kStart); });
    On(ui::IDCANCEL, ui::EventType::Click, [this](ui::Event&) { EndDialog(kCancel); });

    // The first item was selected before the handlers were attached, so the state of the jump
    // button is set here without relying on an event.
    OnSelChanged();
    g_fontCache.SetBoldFont(GetDlgItem(IDC_PLAU_MELDUNGEN));
    return true;
}

// A path level that is no message yields null and so disables the button, as does a message
// without a location.
void PlauCtrlV2::OnSelChanged() {
    const PlausiMessage* m = MessageOf(tree.GetSelectedItem());
    if (ui::Window* jump = GetDlgItem(IDC_PLAU_JUMP))
        jump->EnableWindow(m != nullptr && PlausiMessages::HasLocation(*m));
}

// Double click and OK arrive here without the button's location check. A path level then hands
// over a default message, which has no location: the dialog still ends with kJump, the driver
// moves to no field and does not calculate. With nothing selected the dialog stays open.
void PlauCtrlV2::Jump() {
    const ui::HTREEITEM item = tree.GetSelectedItem();
    if (item == 0) return;
    const PlausiMessage* m = MessageOf(item);
    selected_ = m != nullptr ? *m : PlausiMessage{};
    EndDialog(kJump);
}
