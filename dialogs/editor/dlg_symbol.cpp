/*
 * Offers the characters of the Symbol font as a grid of buttons that stay open beside the editor.
 * RegisterTemplate computes the layout, DoDataExchange binds the controls to the button objects,
 * and OnInitDialog then links each button to the editor and gives it its character. Closing only
 * hides the window; position and size increase are saved when it is destroyed. The constructor
 * does not register the template, so RegisterTemplate has to run before the window is created.
 */
#include "dialogs/editor/dlg_symbol.h"

#include "dialogs/editor/sub_dlg.h"
#include "dialogs/editor/wemo_settings.h"
#include "foundation/controls/font_cache.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace {

constexpr int kColumns = 16;
// Pitch of the button grid: a button is kCell - 2 = 22 wide and high, which leaves a gap of 2 to
// its neighbour.
constexpr int kCell = 24;

}  // namespace

void DlgSymbol::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    ui::DialogTemplate t;
    t.caption = "  Sonderzeichen einfügen";
    t.child = false;
    t.visible = false;
    // Rounds up: (145 + 15) / 16 = 10 rows, so the client area is 404 wide and 350 high. The 110
    // extra also has to hold the empty row between the groups and the size field.
    const int rows = (kButtons + kColumns - 1) / kColumns;
    t.clientSize = {kColumns * kCell + 20, rows * kCell + 110};
    t.controls.push_back({ControlKind::Button,
                          0,
                          "Griechische Buchstaben",
                          {5, 5, kColumns * kCell + 15, 4 * kCell + 30},
                          ui::WS_VISIBLE | ui::BS_GROUPBOX});
    for (int i = 0; i < kButtons; ++i) {
        // The Greek letters (52 buttons) and the symbols in their own group below.
        const int slot = i < 52 ? i : i + (kColumns - 52 % kColumns) % kColumns + kColumns;
        // The 52 letters end 4 buttons into row 3; 12 slots fill that row and 16 more skip row 4,
        // where one group box ends and the next begins. So i = 52 gets slot 80, column 0 of row 5,
        // at x 10 and y 145, and the last, i = 144, gets slot 172 in row 10 at y 265.
        const int x = 10 + (slot % kColumns) * kCell;
        const int y = 25 + (slot / kColumns) * kCell;
        t.controls.push_back({ControlKind::Button,
                              IDC_FIRST + i,
                              "",
                              {x, y, x + kCell - 2, y + kCell - 2},
                              ui::WS_VISIBLE | ui::WS_TABSTOP});
    }
    const int bottom = t.clientSize.cy - 30;
    t.controls.push_back({ControlKind::Button,
                          0,
                          "Sonderzeichen",
                          {5, 4 * kCell + 35, kColumns * kCell + 15, bottom - 5},
                          ui::WS_VISIBLE | ui::BS_GROUPBOX});
    t.controls.push_back({ControlKind::Static,
                          0,
                          "Texthöhe der Sonderzeichen vergrößern um ",
                          {10, bottom, 250, bottom + 20}});
    t.controls.push_back(
        {ControlKind::Edit, IDC_SIZE, "", {255, bottom, 295, bottom + 20}, ui::WS_VISIBLE | ui::WS_TABSTOP});
    t.controls.push_back({ControlKind::Spin, IDC_SPIN, "", {295, bottom, 310, bottom + 20}, ui::WS_VISIBLE});
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

void DlgSymbol::DoDataExchange(ui::DataExchange& dx) {
    for (int id = IDC_FIRST; id <= IDC_LAST; ++id) ui::DDX_Control(dx, id, Button(id));
    ui::DDX_Control(dx, IDC_SPIN, spin_);
    ui::DDX_Text(dx, IDC_SIZE, sizeIncrease);
    // Checks the value the line before has just exchanged, so the two must stay together in this
    // order.
    ui::DDV_MinMaxInt(dx, sizeIncrease, 0, kMaxIncrease);
}

bool DlgSymbol::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgSymbol", this);
    const ui::FontPtr symbol = g_fontCache.GetFont("Symbol", false, false, 18, 400);
    for (int id = IDC_FIRST; id <= IDC_LAST; ++id) {
        SymbolButton& b = Button(id);
        b.Link(editor_ != nullptr ? &editor_->Editor() : nullptr, this);
        b.SetFont(symbol);
        // Letters a to z and A to Z (the Greek letters in the Symbol font),
        // then the font's signs 0xA1 to 0xFC, and the perpendicular 0x5E.
        const int i = id - IDC_FIRST;
        // Only IDC_LAST keeps this value, as every other ID takes one of the branches. The last
        // button before it, i = 143, gets 0xA1 + 91 = 0xFC.
        unsigned char c = 0x5E;
        if (i < 26)
            c = static_cast<unsigned char>('a' + i);
        else if (i < 52)
            c = static_cast<unsigned char>('A' + i - 26);
        else if (id < IDC_LAST)
            c = static_cast<unsigned char>(0xA1 + i - 52);
        b.SetCharacter(c);
    }
    // Taken for the size alone: MoveWindow wants a whole rectangle, so the stored corner is
    // combined with the present width and height.
    const ui::Rect r = GetRect();
    const int x = wemo::ReadSetting("symbolDlgPosX", 300);
    const int y = wemo::ReadSetting("symbolDlgPosY", 200);
    MoveWindow({x, y, x + r.Width(), y + r.Height()}, false);
    spin_.SetBuddy(GetDlgItem(IDC_SIZE));
    spin_.SetRange32(0, kMaxIncrease);
    // The base class has already filled the controls from the old member value, so the loaded one
    // is passed to the spin button and the edit field by hand. The clamp brings a stored 50 down
    // to 32.
    sizeIncrease = std::clamp(wemo::ReadSetting("symbolH", 2), 0, kMaxIncrease);
    spin_.SetPos32(sizeIncrease);
    SetDlgItemInt(IDC_SIZE, sizeIncrease);
    return true;
}

void DlgSymbol::OnCancel() {
    // Hides the window without destroying it, so the entered size remains and nothing is saved
    // yet. This happens even without an editor, while symbolShown can only be cleared with one.
    ShowWindow(false);
    if (editor_ == nullptr) return;
    editor_->symbolShown = false;
    // The keys go back to the text the characters were put into.
    editor_->Editor().SetFocus();
}

void DlgSymbol::OnDestroy() {
    // The typed size and the window position must be fetched while the window and its controls
    // still exist, hence before the base OnDestroy.
    UpdateData(true);
    const ui::Rect r = GetWindowRect();
    for (const std::string& nicht :
         {wemo::WriteSetting("symbolDlgPosX", r.left), wemo::WriteSetting("symbolDlgPosY", r.top),
          wemo::WriteSetting("symbolH", sizeIncrease)})
        if (!nicht.empty()) ui::MessageService::instance().show(nicht);
    ui::Dialog::OnDestroy();
}
