// A sample dialog that uses every control kind and event of the layer, with a
// nested modal dialog, a message box answered from the queue and a timer fired
// by hand: the way a ported dialog and its test are written.
#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/timer_service.h"
#include "platform/ui/tree_ctrl.h"

namespace {

using namespace ui;

enum : int {
    IDD_SAMPLE = 9000,
    IDD_DETAIL = 9001,
    IDC_LABEL = 100,
    IDC_COUNT,
    IDC_FACTOR,
    IDC_DETAIL,
    IDC_ACTIVE,
    IDC_MODE0,
    IDC_MODE1,
    IDC_MODE2,
    IDC_CODE,
    IDC_NAME,
    IDC_LIST,
    IDC_MULTI,
    IDC_TABLE,
    IDC_TREE,
    IDC_TABS,
    IDC_SPIN,
    IDC_SLIDER,
    IDC_BAR,
    IDC_PICTURE,
    IDC_GROUP,
    IDC_RICH,
    IDC_VIEW,
    IDC_BUDDY,
    IDC_SETTINGS,
    IDC_DETAIL_TEXT = 200,
    IDD_PAGE_COLOUR = 9002,
    IDD_PAGE_FILE = 9003,
    IDC_PICK = 300,
    ID_MENU_COPY = 500,
    ID_MENU_DELETE = 501,
    kRefreshTimer = 7,
};

void DefineTemplates() {
    DialogTemplate t;
    t.caption = "Beispiel";
    t.clientSize = {500, 400};
    const unsigned V = WS_VISIBLE, T = WS_VISIBLE | WS_TABSTOP;
    t.controls = {
        {ControlKind::Static, IDC_LABEL, "Anzahl:", {10, 10, 80, 24}, V},
        {ControlKind::Edit, IDC_COUNT, "", {90, 10, 150, 24}, T},
        {ControlKind::Edit, IDC_FACTOR, "", {160, 10, 220, 24}, T},
        {ControlKind::Button, IDC_DETAIL, "Details...", {230, 10, 300, 34}, T},
        {ControlKind::Button, IDC_ACTIVE, "aktiv", {10, 40, 100, 54}, T | BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_MODE0, "linear", {10, 60, 100, 74}, T | WS_GROUP | BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_MODE1, "nichtlinear", {10, 76, 100, 90}, V | BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_MODE2, "Zugfedern", {10, 92, 100, 106}, V | BS_AUTORADIOBUTTON},
        {ControlKind::ComboBox,
         IDC_CODE,
         "",
         {120, 60, 220, 160},
         T | WS_GROUP | CBS_DROPDOWNLIST | CBS_SORT},
        {ControlKind::ComboBox, IDC_NAME, "", {230, 60, 330, 160}, T | CBS_DROPDOWN},
        {ControlKind::ListBox, IDC_LIST, "", {10, 120, 100, 200}, T},
        {ControlKind::ListBox, IDC_MULTI, "", {110, 120, 200, 200}, T | LBS_MULTIPLESEL},
        {ControlKind::ListCtrl, IDC_TABLE, "", {210, 120, 490, 200}, T},
        {ControlKind::TreeCtrl,
         IDC_TREE,
         "",
         {10, 210, 200, 390},
         T | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES},
        {ControlKind::TabCtrl, IDC_TABS, "", {210, 210, 490, 300}, T},
        {ControlKind::Edit, IDC_BUDDY, "", {260, 310, 298, 330}, V},
        {ControlKind::Spin, IDC_SPIN, "", {300, 310, 316, 330}, V},
        {ControlKind::Slider, IDC_SLIDER, "", {320, 310, 490, 330}, T},
        {ControlKind::Progress, IDC_BAR, "", {210, 340, 490, 356}, V},
        {ControlKind::Picture, IDC_PICTURE, "", {450, 10, 482, 42}, V},
        {ControlKind::Button, IDC_GROUP, "Werte", {5, 2, 305, 110}, V | BS_GROUPBOX},
        {ControlKind::RichEdit, IDC_RICH, "", {210, 360, 490, 390}, V},
        {ControlKind::Custom, IDC_VIEW, "", {340, 40, 440, 110}, V},
        {ControlKind::Button, IDC_SETTINGS, "Darstellung...", {340, 340, 410, 364}, T},
        {ControlKind::Button, IDOK, "OK", {420, 370, 490, 394}, T | BS_DEFPUSHBUTTON},
        {ControlKind::Button, IDCANCEL, "Abbrechen", {340, 370, 410, 394}, T},
    };
    DialogTemplates::instance().Define(IDD_SAMPLE, t);

    DialogTemplate d;
    d.caption = "Details";
    d.controls = {{ControlKind::Edit, IDC_DETAIL_TEXT, "", {10, 10, 190, 30}, T},
                  {ControlKind::Button, IDOK, "OK", {10, 60, 80, 84}, T | BS_DEFPUSHBUTTON},
                  {ControlKind::Button, IDCANCEL, "Abbrechen", {90, 60, 160, 84}, T}};
    DialogTemplates::instance().Define(IDD_DETAIL, d);

    DialogTemplate page;
    page.child = true;
    page.hasCaption = false;
    page.clientSize = {280, 150};
    page.controls = {{ControlKind::Button, IDC_PICK, "Wählen...", {10, 10, 90, 34}, T}};
    DialogTemplates::instance().Define(IDD_PAGE_COLOUR, page);
    DialogTemplates::instance().Define(IDD_PAGE_FILE, page);
}

// Display settings: a colour chosen in the colour dialog, a template file chosen
// in the file dialog; both taken over on Apply.
struct Settings {
    Colour colour = RGB(255, 0, 0);
    std::string templateFile;
};

class CColourPage : public PropertyPage {
public:
    explicit CColourPage(Settings& s)
        : PropertyPage(IDD_PAGE_COLOUR, "Farben"), settings_(s), colour_(s.colour) {}
    bool OnInitDialog() override {
        On(IDC_PICK, EventType::Click, [this](Event&) {
            ColorDialog dlg(colour_, CC_FULLOPEN, this);
            if (dlg.DoModal() == IDOK) {
                colour_ = dlg.GetColor();
                SetModified();
            }
        });
        return PropertyPage::OnInitDialog();
    }
    bool OnApply() override {
        settings_.colour = colour_;
        return true;
    }

private:
    Settings& settings_;
    Colour colour_;
};

class CFilePage : public PropertyPage {
public:
    explicit CFilePage(Settings& s) : PropertyPage(IDD_PAGE_FILE, "Vorlage"), settings_(s) {}
    bool OnInitDialog() override {
        On(IDC_PICK, EventType::Click, [this](Event&) {
            FileDialog dlg(true, "vor", "", "Vorlagen (*.vor)|*.vor||", this);
            if (dlg.DoModal() == IDOK) {
                file_ = dlg.GetPathName();
                SetModified();
            }
        });
        return PropertyPage::OnInitDialog();
    }
    bool OnApply() override {
        if (!file_.empty()) settings_.templateFile = file_;
        return true;
    }

private:
    Settings& settings_;
    std::string file_;
};

class CDetailDlg : public Dialog {
public:
    explicit CDetailDlg(Window* parent) : Dialog(IDD_DETAIL, parent) {}
    const char* GetRuntimeClassName() const override { return "CDetailDlg"; }
    std::string text;

protected:
    void DoDataExchange(DataExchange& dx) override { DDX_Text(dx, IDC_DETAIL_TEXT, text); }
};

class CSampleDlg : public Dialog {
public:
    CSampleDlg() : Dialog(IDD_SAMPLE) {}
    const char* GetRuntimeClassName() const override { return "CSampleDlg"; }

    // Data bound to the controls.
    int count = 3;
    double factor = 1.5;
    int active = 1;
    int mode = 1;
    int code = 0;
    std::string detail = "Deckenplatte";
    Settings settings;

    // Bound control members.
    Edit countEdit;
    SpinButtonCtrl spin;
    TreeCtrl tree;

    std::vector<std::string> log;

protected:
    void DoDataExchange(DataExchange& dx) override {
        DDX_Control(dx, IDC_COUNT, countEdit);
        DDX_Control(dx, IDC_SPIN, spin);
        DDX_Control(dx, IDC_TREE, tree);
        DDX_Text(dx, IDC_COUNT, count);
        DDV_MinMaxInt(dx, count, 1, 20);
        DDX_Text(dx, IDC_FACTOR, factor);
        DDX_Check(dx, IDC_ACTIVE, active);
        DDX_Radio(dx, IDC_MODE0, mode);
        DDX_CBIndex(dx, IDC_CODE, code);
    }

public:
    bool OnInitDialog() override {
        auto* combo = GetControl<ComboBox>(IDC_CODE);
        for (auto [name, data] : {std::pair{"EC2", 2}, {"DIN 1045-1", 1}, {"SIA 262", 3}})
            combo->SetItemData(combo->AddString(name), static_cast<std::uintptr_t>(data));
        auto* names = GetControl<ComboBox>(IDC_NAME);
        names->AddString("Platte 1");
        names->AddString("Platte 2");
        auto* list = GetControl<ListBox>(IDC_LIST);
        for (const char* s : {"LF 1", "LF 2", "LF 3"}) list->AddString(s);
        auto* multi = GetControl<ListBox>(IDC_MULTI);
        for (const char* s : {"x", "y", "z"}) multi->AddString(s);
        auto* table = GetControl<ListCtrl>(IDC_TABLE);
        table->InsertColumn(0, "Nr", 0, 40);
        table->InsertColumn(1, "Last", 0, 100);
        for (int i = 0; i < 3; ++i)
            table->SetItemText(table->InsertItem(i, std::to_string(i + 1)), 1, "g" + std::to_string(i));
        auto* tabs = GetControl<TabCtrl>(IDC_TABS);
        tabs->InsertItem(0, "System");
        tabs->InsertItem(1, "Lasten");
        tabs->InsertItem(2, "Ergebnisse");
        GetControl<SliderCtrl>(IDC_SLIDER)->SetRange(0, 10);
        GetControl<ProgressCtrl>(IDC_BAR)->SetRange32(0, 4);
        GetControl<Static>(IDC_PICTURE)->SetBitmap(std::make_shared<Bitmap>(32, 32, RGB(0, 128, 0)));
        GetControl<RichEditCtrl>(IDC_RICH)->StreamInRtf("{\\rtf1 Hinweis}");
        Dialog::OnInitDialog();  // binds the members and fills the controls
        spin.SetBuddy(GetDlgItem(IDC_BUDDY));
        spin.SetRange32(0, 5);
        HTREEITEM r = tree.InsertItem("Ausgabe");
        tree.InsertItem("Tabellen", r);
        tree.Expand(r, TreeExpand::Expand);
        toolTip.Create(this);
        toolTip.AddTool(GetDlgItem(IDC_DETAIL), "Details bearbeiten", {}, IDC_DETAIL);
        SetTimer(kRefreshTimer, 200);

        auto note = [this](const std::string& s) {
            return [this, s](Event& e) { log.push_back(s + Describe(e)); };
        };
        On(IDC_COUNT, EventType::Change, note("change count"));
        On(IDC_COUNT, EventType::KillFocus, note("killfocus count"));
        On(IDC_ACTIVE, EventType::Click, note("click active"));
        On(IDC_CODE, EventType::SelChange, note("selchange code"));
        On(IDC_NAME, EventType::CloseUp, note("closeup name"));
        On(IDC_NAME, EventType::Change, note("change name"));
        On(IDC_LIST, EventType::SelChange, note("selchange list"));
        On(IDC_LIST, EventType::DoubleClick, note("dblclk list"));
        On(IDC_TABLE, EventType::SelChange, note("selchange table"));
        On(IDC_TREE, EventType::ItemChecked, note("checked tree"));
        On(IDC_TREE, EventType::SelChange, note("selchange tree"));
        On(IDC_TABS, EventType::TabChanging, [this](Event& e) {
            log.push_back("tabchanging" + Describe(e));
            if (e.index == 1 && count > 10) e.result = 1;  // keep the tab while the input is wrong
        });
        On(IDC_TABS, EventType::TabChanged, note("tabchanged"));
        On(IDC_SPIN, EventType::DeltaPos, note("deltapos"));
        On(IDC_SLIDER, EventType::Change, note("slider"));
        On(IDC_VIEW, EventType::MouseDown, note("down view"));
        On(IDC_VIEW, EventType::MouseMove, note("move view"));
        On(IDC_VIEW, EventType::MouseUp, note("up view"));
        On(IDC_TABLE, EventType::KeyDown, note("key table"));
        On(kSelf, EventType::Timer, [this](Event& e) {
            log.push_back("timer" + Describe(e));
            GetControl<ProgressCtrl>(IDC_BAR)->StepIt();
        });
        On(kSelf, EventType::Size, note("size"));
        On(kSelf, EventType::Help, note("help"));
        On(kSelf, EventType::ContextMenu, [this](Event& e) {
            PopupMenu menu;
            menu.AppendMenu(MF_STRING, ID_MENU_COPY, "Kopieren");
            menu.AppendMenu(MF_SEPARATOR, 0, "");
            menu.AppendMenu(MF_STRING, ID_MENU_DELETE, "Löschen");
            int cmd = TrackPopupMenu(menu, e.point, this);
            if (cmd == ID_MENU_COPY) Clipboard::instance().SetText(GetDlgItemText(IDC_COUNT));
            if (cmd == ID_MENU_DELETE && MessageBox("Alle Lasten löschen?", "Frage", MsgButtons::YesNo,
                                                    MsgIcon::Question) == MsgAnswer::Yes)
                GetControl<ListBox>(IDC_LIST)->ResetContent();
        });
        On(IDC_SETTINGS, EventType::Click, [this](Event&) {
            CColourPage colours(settings);
            CFilePage file(settings);
            PropertySheet sheet("Darstellung", this);
            sheet.AddPage(&colours);
            sheet.AddPage(&file);
            sheet.DoModal();
        });
        On(IDC_DETAIL, EventType::Click, [this](Event&) {
            CDetailDlg d(this);
            d.text = detail;
            if (d.DoModal() == IDOK) detail = d.text;
        });
        return true;
    }

    ToolTipCtrl toolTip;

private:
    static std::string Describe(const Event& e) {
        std::string s;
        if (e.index >= 0) s += " " + std::to_string(e.index);
        if (e.type == EventType::Timer) s += " " + std::to_string(e.timerId);
        if (e.type == EventType::KeyDown)
            s += std::string(" key ") + std::to_string(e.key) + (e.mods.ctrl ? " ctrl" : "");
        if (e.type == EventType::MouseDown || e.type == EventType::MouseUp || e.type == EventType::MouseMove)
            s += " (" + std::to_string(e.point.x) + "," + std::to_string(e.point.y) + ")";
        if (e.type == EventType::Size) s += " " + std::to_string(e.size.cx) + "x" + std::to_string(e.size.cy);
        return s;
    }
};

class SampleDialog : public ::testing::Test {
protected:
    void SetUp() override { DefineTemplates(); }
    ScopedScriptedMessages messages;
    ScopedModalScripts scripts;
};

TEST_F(SampleDialog, ScriptWorksEveryControlAndEndsWithOK) {
    Window host;
    host.CreateWindow(nullptr, 0, "Host", {0, 0, 800, 600}, WS_VISIBLE);
    MessageService::instance().queueAnswer(MsgAnswer::Yes);
    MenuService::instance().Clear();
    MenuService::instance().QueueChoice(ID_MENU_COPY);
    MenuService::instance().QueueChoice("Löschen");
    Clipboard::instance().Empty();

    std::vector<std::string> log;
    ModalRunner::instance().SetScript("CDetailDlg", [](Dialog& d) {
        d.GetControl<Edit>(IDC_DETAIL_TEXT)->TypeText("Decke über EG");
        d.ClickOK();
    });
    ModalRunner::instance().SetScript("CPropertySheet", [](Dialog& d) {
        auto& sheet = static_cast<PropertySheet&>(d);
        QueueColorChoice(RGB(0, 0, 255));
        sheet.GetActivePage()->GetControl<Button>(IDC_PICK)->Click();  // nested two levels deep
        sheet.GetControl<Button>(ID_APPLY_NOW)->Click();
        sheet.GetControl<TabCtrl>(PropertySheet::kTabId)->ClickTab(1);
        QueueFileChoice(std::string("Vorlagen/Standard.KELF.vor"));
        sheet.GetActivePage()->GetControl<Button>(IDC_PICK)->Click();
        sheet.ClickOK();
    });
    ModalRunner::instance().SetScript("CSampleDlg", [&](Dialog& base) {
        auto& d = static_cast<CSampleDlg&>(base);
        EXPECT_FALSE(host.IsWindowEnabled());  // the owner is disabled while the dialog runs
        // Initial data came from the members.
        EXPECT_EQ(d.GetDlgItemText(IDC_COUNT), "3");
        EXPECT_EQ(d.GetDlgItemText(IDC_FACTOR), "1.5");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_ACTIVE), 1);
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_MODE0, IDC_MODE2), IDC_MODE1);
        auto* code = d.GetControl<ComboBox>(IDC_CODE);
        EXPECT_EQ(code->GetLBText(0), "DIN 1045-1");  // sorted
        EXPECT_EQ(code->GetWindowText(), "DIN 1045-1");

        d.countEdit.TypeText("4");
        d.GetControl<Edit>(IDC_FACTOR)->SetFocus();  // count loses the focus
        d.GetControl<Edit>(IDC_FACTOR)->TypeText("2,25");
        d.GetControl<Button>(IDC_ACTIVE)->Click();
        d.GetControl<Button>(IDC_MODE2)->Click();
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_MODE1), 0);  // the radio group is exclusive
        code->ShowDropDown();
        code->SelectByUser(code->FindStringExact(-1, "sia 262"));
        code->ShowDropDown(false);
        EXPECT_EQ(code->GetItemData(code->GetCurSel()), 3u);
        auto* name = d.GetControl<ComboBox>(IDC_NAME);
        name->TypeText("Platte 3");
        name->ShowDropDown();
        name->ShowDropDown(false);
        auto* list = d.GetControl<ListBox>(IDC_LIST);
        list->DoubleClickItem(1);
        auto* multi = d.GetControl<ListBox>(IDC_MULTI);
        multi->ClickItem(0);
        multi->ClickItem(2);
        EXPECT_EQ(multi->GetSelItems(), (std::vector<int>{0, 2}));
        auto* table = d.GetControl<ListCtrl>(IDC_TABLE);
        table->ClickItem(2);
        table->SendKeyDown(VK_DELETE, {false, true, false});
        EXPECT_EQ(table->GetNextItem(-1, LVNI_SELECTED), 2);
        EXPECT_EQ(table->GetItemText(2, 1), "g2");
        // Tree: the check box left of the second item's text, then its label.
        HTREEITEM tab = d.tree.GetChildItem(d.tree.GetRootItem());
        Rect text;
        d.tree.GetItemRect(tab, text, true);
        d.tree.SendLButtonDown({text.left - 8, text.top + 4});
        d.tree.SendLButtonDown({text.left + 3, text.top + 4});
        EXPECT_TRUE(d.tree.GetCheck(tab));
        EXPECT_EQ(d.tree.GetSelectedItem(), tab);
        auto* tabs = d.GetControl<TabCtrl>(IDC_TABS);
        Rect second;
        tabs->GetItemRect(2, second);
        tabs->SendLButtonDown({second.left + 2, 5});
        EXPECT_EQ(tabs->GetCurSel(), 2);
        d.spin.Step(1);
        d.spin.Step(1);
        EXPECT_EQ(d.GetDlgItemText(IDC_BUDDY), "2");
        d.GetControl<SliderCtrl>(IDC_SLIDER)->SlideTo(42);
        EXPECT_EQ(d.GetControl<SliderCtrl>(IDC_SLIDER)->GetPos(), 10);
        Window* view = d.GetDlgItem(IDC_VIEW);
        view->SendLButtonDown({5, 6});
        view->SendMouseMove({7, 8}, MK_LBUTTON);
        view->SendLButtonUp({9, 10});
        EXPECT_TRUE(TimerService::instance().Fire(&d, kRefreshTimer));
        d.MoveWindow({0, 0, 606, 429});
        d.SendHelp();
        d.SendContextMenu({50, 60});                  // copy
        d.SendContextMenu({50, 60});                  // delete, confirmed by the queued Yes
        d.GetControl<Button>(IDC_DETAIL)->Click();    // nested modal
        d.GetControl<Button>(IDC_SETTINGS)->Click();  // property sheet with colour and file dialogs
        EXPECT_EQ(d.settings.colour, RGB(0, 0, 255));
        EXPECT_EQ(d.settings.templateFile, "Vorlagen/Standard.KELF.vor");
        EXPECT_EQ(d.GetControl<RichEditCtrl>(IDC_RICH)->GetRtf(), "{\\rtf1 Hinweis}");
        EXPECT_EQ(d.GetControl<Static>(IDC_PICTURE)->GetBitmap()->width, 32);
        EXPECT_EQ(d.toolTip.GetText(d.GetDlgItem(IDC_DETAIL), IDC_DETAIL), "Details bearbeiten");
        log = d.log;
        d.ClickOK();
    });

    CSampleDlg modal;
    SetMainWindow(&host);  // without a parent the main window owns the dialog
    EXPECT_EQ(modal.DoModal(), IDOK);
    SetMainWindow(nullptr);
    EXPECT_TRUE(host.IsWindowEnabled());
    EXPECT_FALSE(modal.IsWindow());

    // Data came back through the exchange, the decimal comma included.
    EXPECT_EQ(modal.count, 4);
    EXPECT_DOUBLE_EQ(modal.factor, 2.25);
    EXPECT_EQ(modal.active, 0);
    EXPECT_EQ(modal.mode, 2);
    EXPECT_EQ(modal.code, 2);
    EXPECT_EQ(modal.detail, "Decke über EG");
    EXPECT_EQ(Clipboard::instance().GetText(), "4");
    ASSERT_EQ(MessageService::instance().records().size(), 1u);
    EXPECT_EQ(MessageService::instance().records()[0].answer, MsgAnswer::Yes);
    ASSERT_EQ(MenuService::instance().History().size(), 2u);
    EXPECT_EQ(MenuService::instance().History()[1].chosen, ID_MENU_DELETE);
    EXPECT_EQ(TimerService::instance().IsActive(&modal, kRefreshTimer), false);  // gone with the window

    auto has = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) != log.end(); };
    for (const char* s : {"change count",      "killfocus count",
                          "click active",      "selchange code 2",
                          "change name",       "closeup name",
                          "selchange list 1",  "dblclk list 1",
                          "selchange table 2", "key table key 46 ctrl",
                          "checked tree",      "selchange tree",
                          "tabchanging 0",     "tabchanged 2",
                          "deltapos 1",        "slider 10",
                          "down view (5,6)",   "move view (7,8)",
                          "up view (9,10)",    "timer 7",
                          "size 600x400",      "help"})
        EXPECT_TRUE(has(s)) << s;
    std::vector<std::string> runs;
    for (const auto& r : ModalRunner::instance().Records()) runs.push_back(r.className);
    // Nested dialogs end before the dialog that opened them.
    EXPECT_EQ(runs, (std::vector<std::string>{"CDetailDlg", "CColorDialog", "CFileDialog", "CPropertySheet",
                                              "CSampleDlg"}));
    EXPECT_EQ(ModalRunner::instance().Records().back().result, IDOK);
}

TEST_F(SampleDialog, TabChangingHandlerKeepsTheTab) {
    ModalRunner::instance().SetScript("CSampleDlg", [](Dialog& base) {
        auto& d = static_cast<CSampleDlg&>(base);
        auto* tabs = d.GetControl<TabCtrl>(IDC_TABS);
        tabs->ClickTab(1);
        d.count = 11;
        tabs->ClickTab(2);  // refused by the handler
        EXPECT_EQ(tabs->GetCurSel(), 1);
        d.ClickCancel();
    });
    CSampleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(SampleDialog, CommandLineCancelsADialogThatWouldChangeData) {
    CSampleDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.count, 3);
    EXPECT_FALSE(ModalRunner::instance().Records()[0].scripted);
}

}  // namespace
