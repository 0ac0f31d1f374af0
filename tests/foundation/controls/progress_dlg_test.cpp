/*
 * Steps a progress dialog and checks the percentage label, the enabling of its owner window, the
 * cancel flag and the reports to an installed progress front. The range and step size are set
 * after Create and before the first StepIt. Creating the dialog disables the owner, and destroying
 * the window or the object enables it again, provided the dialog was the one that disabled it. The
 * front tests follow the same steps as a log of calls and as text written to a temporary file.
 */
#include "foundation/controls/progress_dlg.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/message_pump.h"
#include "platform/ui/progress_front.h"

namespace {

// Collects the label after each step from a dialog of its own, so no position carries over between
// calls. EXPECT is used because ASSERT needs a function that returns void.
std::vector<std::string> Texts(int lower, int upper, int step, int steps) {
    ProgressDlg dlg(41004);
    EXPECT_TRUE(dlg.Create(nullptr));
    dlg.SetRange(lower, upper);
    dlg.SetStep(step);
    std::vector<std::string> out;
    for (int i = 0; i < steps; ++i) {
        dlg.StepIt();
        out.push_back(dlg.GetDlgItemText(ProgressDlg::IDC_PERCENT));
    }
    return out;
}

TEST(ProgressDlg, PercentagesOfTheSteps) {
    // value = (p - lower) * 100 / (upper - lower), integer arithmetic.
    EXPECT_EQ(Texts(0, 40, 10, 4), (std::vector<std::string>{"25%", "50%", "75%", "100%"}));
    auto hundred = Texts(0, 100, 10, 11);
    EXPECT_EQ(hundred[0], "10%");
    EXPECT_EQ(hundred[9], "100%");
    // The eleventh step passes the upper bound: clamped at 100 %, not 110 mod 100 = 10 %.
    EXPECT_EQ(hundred[10], "100%");
    // Integer division: 1 of 3 is 33 %.
    EXPECT_EQ(Texts(0, 3, 1, 1), (std::vector<std::string>{"33%"}));
}

TEST(ProgressDlg, StepItReturnsThePreviousPositionAndEmptyRangeIsDone) {
    ProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    EXPECT_EQ(dlg.GetWindowText(), "");  // default title 505 has no text
    EXPECT_EQ(dlg.GetDlgItemText(ProgressDlg::IDC_PERCENT), " 0 %");
    dlg.SetRange(10, 30);
    dlg.SetStep(5);
    // Puts the bar on the lower bound by hand. The step then returns the old position 10 and moves
    // to 15, which is (15 - 10) * 100 / (30 - 10) = 25 %.
    dlg.progressBar.SetPos(10);
    EXPECT_EQ(dlg.StepIt(), 10);
    EXPECT_EQ(dlg.GetDlgItemText(ProgressDlg::IDC_PERCENT), "25%");
    // Equal bounds would make the divisor zero; such a range counts as finished.
    dlg.SetRange(5, 5);
    EXPECT_EQ(dlg.PercentText(5), "100%");
}

TEST(ProgressDlg, OwnerIsDisabledWhileOpenAndEnabledAfter) {
    ui::Dialog host;
    ASSERT_TRUE(host.CreateIndirect(ui::DialogTemplate{}, nullptr));
    ui::Window child;
    child.CreateWindow(&host, 5, "", {0, 0, 10, 10}, ui::WS_VISIBLE);
    {
        ProgressDlg dlg(41004);
        ASSERT_TRUE(dlg.Create(&child));  // the safe owner is the top-level host
        EXPECT_EQ(dlg.owner, &host);
        EXPECT_FALSE(host.IsWindowEnabled());
        EXPECT_EQ(dlg.GetWindowText(), "Fortschrittsanzeige");
        // Destroying the window is enough to release the owner, even though the dialog object
        // lives on to the end of the block.
        dlg.DestroyWindow();
        EXPECT_TRUE(host.IsWindowEnabled());
        EXPECT_FALSE(dlg.ownerDisabled);
    }
    {
        ProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&host));
        EXPECT_FALSE(host.IsWindowEnabled());
    }  // the destructor enables the owner too
    EXPECT_TRUE(host.IsWindowEnabled());

    // The owner is disabled before the dialog opens. ownerDisabled then stays false, and that
    // keeps the dialog from enabling a window it did not disable.
    host.EnableWindow(false);
    {
        ProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&host));
        EXPECT_FALSE(dlg.ownerDisabled);
        dlg.DestroyWindow();
    }
    EXPECT_FALSE(host.IsWindowEnabled());  // it was disabled before: stays so
}

TEST(ProgressDlg, FailedCreationLeavesTheOwnerEnabled) {
    ui::Dialog host;
    ASSERT_TRUE(host.CreateIndirect(ui::DialogTemplate{}, nullptr));
    ProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&host));
    // The second call must fail without touching the owner, because the first window is still open
    // and relies on it being disabled.
    EXPECT_FALSE(dlg.Create(&host));       // the window exists already
    EXPECT_FALSE(host.IsWindowEnabled());  // and the open dialog keeps its owner disabled
    dlg.DestroyWindow();
    EXPECT_TRUE(host.IsWindowEnabled());

    // Templates sit in a shared registry, so this affects later dialogs too until the template is
    // registered again below.
    ui::DialogTemplates::instance().Remove(ProgressDlg::kTemplateId);  // the resource is missing
    ProgressDlg broken;
    EXPECT_FALSE(broken.Create(&host));
    EXPECT_FALSE(broken.ownerDisabled);
    EXPECT_TRUE(host.IsWindowEnabled());
    // Restores the template for the tests that follow. The checks since its removal are EXPECTs,
    // so a failing one still lets this line run.
    ProgressDlg::RegisterTemplate();
}

TEST(ProgressDlg, CancelDuringStepsOnlyRaisesTheFlag) {
    ProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.SetRange(0, 100);
    dlg.StepIt();
    EXPECT_FALSE(dlg.cancelled);
    // The user clicks Cancel while the calculation runs; the click is served by the next step.
    ui::PostTask([&] { dlg.GetControl<ui::Button>(ui::IDCANCEL)->Click(); });
    dlg.StepIt();
    EXPECT_TRUE(dlg.cancelled);
    // Cancelling does not close the window; the running calculation has to read the flag and stop
    // by itself.
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_TRUE(dlg.IsWindowVisible());
}

// Logs the calls in order, so that one comparison covers sequence, percentages and status texts.
struct RecordingFront : ui::ProgressFront {
    std::vector<std::string> log;
    void Begin(const std::string& title) override { log.push_back("begin " + title); }
    void Update(int percent, const std::string& status) override {
        log.push_back(std::to_string(percent) + " " + status);
    }
    void End() override { log.push_back("end"); }
};

TEST(ProgressDlg, ReportsToTheInstalledFront) {
    // Declared before the scoped registration, so it is destroyed after it and never left
    // installed as a dangling pointer.
    RecordingFront front;
    ui::ScopedProgressFront shown(&front);
    {
        ProgressDlg dlg(41004);
        dlg.Create(nullptr);
        dlg.SetRange(0, 2);
        dlg.SetStep(1);
        dlg.SetText("Netz");
        dlg.StepIt();
        dlg.StepIt();
    }
    // Setting range and step leaves no entry. SetText reports at once at 0 %, the two steps of 1
    // in a range of 2 give 50 and 100, and "end" is there because the dialog's block has closed.
    EXPECT_EQ(front.log, (std::vector<std::string>{"begin Fortschrittsanzeige", "0 Netz", "50 Netz",
                                                   "100 Netz", "end"}));
}

TEST(TerminalProgressFront, DrawsABarWithPercentageAndStatus) {
    EXPECT_EQ(ui::TerminalProgressFront::RenderLine(50, "Lösen", 10), "[#####     ]  50 % Lösen");
    EXPECT_EQ(ui::TerminalProgressFront::RenderLine(130, "", 4), "[####] 100 %");
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        ui::TerminalProgressFront term(f, 4);
        ui::ScopedProgressFront shown(&term);
        ProgressDlg dlg;
        dlg.Create(nullptr);
        dlg.SetRange(0, 4);
        dlg.SetStep(2);
        dlg.StepIt();
        dlg.DestroyWindow();
    }
    // A stream opened for update needs repositioning between writing and reading, and reading has
    // to begin at the start.
    std::rewind(f);
    char buf[512] = {};
    std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    std::string out(buf, n);
    // One step of 2 in a range of 4 is 50 %, so 2 of the 4 cells are filled.
    EXPECT_NE(out.find("[##  ]  50 %"), std::string::npos) << out;
    EXPECT_EQ(out.back(), '\n');
}

}  // namespace
