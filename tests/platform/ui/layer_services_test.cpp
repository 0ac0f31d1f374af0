/*
 * Tests the services around the dialogs, from timers, posted tasks and popup menus to property
 * sheets, file dialogs, window state and text measuring. Nothing here waits for a clock or a user:
 * time moves by Advance, tasks run by PumpMessages, and menu or file choices are queued before the
 * call that consumes them. Timers, menu choices and modal scripts live in shared services, so the
 * tests clear them, destroy their window or use a scoped guard to keep one test from affecting the
 * next.
 */
#include <gtest/gtest.h>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/text_metric.h"
#include "platform/ui/timer_service.h"

namespace {

using namespace ui;

// Keeps the timer ids in firing order, so a test can check the sequence as well as the count.
struct TimerWindow : Window {
    std::vector<int> fired;
    void OnTimer(int id) override { fired.push_back(id); }
};

TEST(TimerService, TimersFireOnlyWhenAsked) {
    auto& timers = TimerService::instance();
    TimerWindow w;
    w.CreateWindow(nullptr, 0, "", {}, WS_VISIBLE);
    w.SetTimer(1, 200);
    w.SetTimer(2, 500);
    EXPECT_TRUE(w.fired.empty());
    EXPECT_TRUE(timers.Fire(&w, 2));
    EXPECT_FALSE(timers.Fire(&w, 3));   // never started
    EXPECT_EQ(timers.Advance(250), 1);  // only the 200 ms timer is due
    EXPECT_EQ(w.fired, (std::vector<int>{2, 1}));
    EXPECT_EQ(timers.Advance(250), 2);  // timer 1 again, and 500 ms have passed for timer 2
    w.KillTimer(1);
    EXPECT_EQ(timers.FireAll(), 1);
    // Destroying the window also ends its timers. The C++ object lives on, so its list can still
    // be read.
    w.DestroyWindow();
    EXPECT_FALSE(timers.IsActive(&w, 2));
    // In order: Fire gave 2, the first Advance 1, the second 1 and 2, and FireAll 2, as timer 1
    // had been killed by then.
    EXPECT_EQ(w.fired, (std::vector<int>{2, 1, 1, 2, 2}));
}

TEST(MessagePump, PostedTasksRunWhenPumped) {
    int ran = 0;
    PostTask([&] {
        ++ran;
        PostTask([&] { ran += 10; });  // posted while pumping: runs at the next pump
    });
    EXPECT_EQ(ran, 0);
    // The count is 1 although a second task was queued meanwhile. Leaving that one for the next
    // pump keeps a task that posts itself again from holding the pump forever.
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(ran, 11);
}

TEST(PopupMenu, ChoiceByIdOrPathAndDismissal) {
    // The history is counted below, so entries left by another test would spoil the number.
    MenuService::instance().Clear();
    PopupMenu format;
    format.AppendMenu(MF_STRING, 11, "Fett");
    format.AppendMenu(MF_GRAYED, 12, "Kursiv");
    PopupMenu menu;
    menu.AppendPopup("Format", format);
    menu.AppendMenu(MF_STRING, 20, "Löschen");
    EXPECT_EQ(menu.FindCommand("Format\\Fett"), 11);
    // A submenu has no command of its own, so its path gives 0, the same value as a dismissed
    // menu.
    EXPECT_EQ(menu.FindCommand("Format"), 0);
    MenuService::instance().QueueChoice("Format\\Fett");
    MenuService::instance().QueueChoice(12);  // grayed: dismissed
    MenuService::instance().QueueChoice(99);  // no such command: dismissed
    // Each shown menu takes one queued choice, in the order they were queued.
    EXPECT_EQ(TrackPopupMenu(menu, {1, 2}, nullptr), 11);
    EXPECT_EQ(TrackPopupMenu(menu, {1, 2}, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(menu, {1, 2}, nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(menu, {1, 2}, nullptr), 0);  // nothing queued: the command line dismisses
    EXPECT_EQ(TrackPopupMenu(PopupMenu{}, {1, 2}, nullptr), 0);
    EXPECT_EQ(MenuService::instance().History().size(), 4u);  // an empty menu is not shown

    Window owner;
    owner.CreateWindow(nullptr, 0, "", {}, WS_VISIBLE);
    int command = 0;
    owner.On(kSelf, EventType::Command, [&](Event& e) { command = e.command; });
    MenuService::instance().QueueChoice(20);
    // With false as the last argument the choice reaches the owner as a Command event; the calls
    // above read it from the return value.
    TrackPopupMenu(menu, {}, &owner, false);
    EXPECT_EQ(command, 20);
    MenuService::instance().Clear();
}

// Counts its notifications for the test. Both pages point to the same refuse flag, so the test can
// switch the refusal on and off while the sheet is open; the flag has to outlive the pages.
class Page : public PropertyPage {
public:
    Page(int id, const std::string& caption, bool* refuse) : PropertyPage(id, caption), refuse_(refuse) {}
    int applied = 0;
    int activated = 0;
    bool OnSetActive() override { return ++activated, true; }
    bool OnKillActive() override { return !*refuse_; }
    bool OnApply() override { return ++applied, true; }

private:
    bool* refuse_;
};

TEST(PropertySheet, PagesApplyAndRefusalToLeave) {
    ScopedModalScripts scripts;
    // Both pages share this template, a child without a caption, since they are shown inside the
    // sheet.
    DialogTemplate pt;
    pt.child = true;
    pt.hasCaption = false;
    DialogTemplates::instance().Define(9200, pt);
    bool refuse = false;
    Page general(9200, "Allgemein", &refuse), colours(9200, "Farben", &refuse);
    PropertySheet sheet("Darstellung");
    sheet.AddPage(&general);
    sheet.AddPage(&colours);
    ModalRunner::instance().SetScript("CPropertySheet", [&](Dialog& d) {
        // The cast holds because the only dialog run under this script is the sheet itself.
        auto& s = static_cast<PropertySheet&>(d);
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_TRUE(general.IsWindow());
        EXPECT_FALSE(colours.IsWindow());  // created when first shown
        auto* apply = s.GetDlgItem(ID_APPLY_NOW);
        EXPECT_FALSE(apply->IsWindowEnabled());
        general.SetModified();
        EXPECT_TRUE(apply->IsWindowEnabled());
        s.GetControl<Button>(ID_APPLY_NOW)->Click();
        // Apply calls OnApply but leaves the sheet open, and the button is disabled again until a
        // page reports another change.
        EXPECT_EQ(general.applied, 1);
        EXPECT_FALSE(apply->IsWindowEnabled());
        s.GetControl<TabCtrl>(PropertySheet::kTabId)->ClickTab(1);
        EXPECT_EQ(s.GetActiveIndex(), 1);
        EXPECT_TRUE(colours.IsWindowVisible());
        EXPECT_FALSE(general.IsWindowVisible());
        refuse = true;
        s.GetControl<TabCtrl>(PropertySheet::kTabId)->ClickTab(0);
        EXPECT_EQ(s.GetActiveIndex(), 1);
        // The click on tab 0 has to be undone in the tab control too, or it would mark a page that
        // is not the one shown.
        EXPECT_EQ(s.GetControl<TabCtrl>(PropertySheet::kTabId)->GetCurSel(), 1);
        s.ClickOK();  // refused as well: the sheet stays open
        EXPECT_FALSE(s.IsEnded());
        refuse = false;
        s.ClickOK();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Once for Apply and once for the final OK. The refused OK applied nothing, or the counts
    // would be higher.
    EXPECT_EQ(general.applied, 2);
    EXPECT_EQ(colours.applied, 1);
    // Closing the sheet destroys the page windows, while the page objects and their counters
    // remain.
    EXPECT_FALSE(general.IsWindow());
}

TEST(FileDialog, AnsweredByTheQueueOrCancelled) {
    ScopedModalScripts scripts;
    QueueFileChoice(std::string("/tmp/Decke.KELF.vor"));
    FileDialog open(true, "vor", "", "Vorlagen|*.vor||");
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), "/tmp/Decke.KELF.vor");
    EXPECT_EQ(open.GetFileName(), "Decke.KELF.vor");
    // The single queued path was used up by the first dialog, so this one is cancelled.
    FileDialog again(true);
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST(Window, VisibilityEnableAndTakeOver) {
    Dialog dlg;
    DialogTemplate t;
    t.controls = {{ControlKind::Edit, 1, "a", {0, 0, 10, 10}, WS_VISIBLE | WS_TABSTOP},
                  {ControlKind::Edit, 2, "b", {0, 20, 10, 30}, WS_VISIBLE | WS_TABSTOP},
                  {ControlKind::Edit, 3, "c", {0, 40, 10, 50}, WS_VISIBLE | WS_TABSTOP}};
    ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
    Edit member;
    // The member object takes over the control with id 2, including its text and its place among
    // the siblings.
    ASSERT_TRUE(dlg.SubclassDlgItem(2, member));
    EXPECT_EQ(dlg.GetDlgItem(2), &member);
    EXPECT_EQ(member.GetWindowText(), "b");
    EXPECT_EQ(dlg.GetNextDlgTabItem(dlg.GetDlgItem(1)), &member);  // keeps its place in the tab order
    // EnableWindow returns whether the window was disabled before the call: false the first time,
    // true the second.
    EXPECT_FALSE(member.EnableWindow(false));
    EXPECT_TRUE(member.EnableWindow(false));
    EXPECT_EQ(dlg.GetNextDlgTabItem(dlg.GetDlgItem(1)), dlg.GetDlgItem(3));
    dlg.ShowWindow(false);
    // A control counts as visible only while its parent is visible as well.
    EXPECT_FALSE(dlg.GetDlgItem(1)->IsWindowVisible());
    int changes = 0;
    dlg.On(1, EventType::Change, [&](Event&) { ++changes; });
    static_cast<Edit*>(dlg.GetDlgItem(1))->TypeText("x");  // hidden: the user cannot type
    EXPECT_EQ(changes, 0);
    dlg.DestroyWindow();
    // The member is a local of the test, yet its window goes with the dialog; only the object is
    // left.
    EXPECT_FALSE(member.IsWindow());
    EXPECT_FALSE(IsWindow(&member));
}

TEST(TextMetric, FixedAndDocumented) {
    Font f;  // height -11
    // Five characters of 6 each; the bold font below advances by 7.
    EXPECT_EQ(TextExtent(f, "Decke").cx, 30);
    EXPECT_EQ(TextExtent(f, "Öl").cx, 12);  // code points, not bytes
    EXPECT_EQ(LineHeight(f), 13);
    f.weight = FW_BOLD;
    EXPECT_EQ(CharAdvance(f), 7);
    Font normal;
    // "ab cd" is 5 x 6 = 30 wide and just fits, so the limit is inclusive; with " ef" it would be
    // 48. The blank at the break is dropped.
    EXPECT_EQ(WrapText(normal, "ab cd ef", 30), (std::vector<std::string>{"ab cd", "ef"}));
}

}  // namespace
