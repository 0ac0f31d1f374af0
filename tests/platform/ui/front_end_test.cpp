// The screen front end's hook: only what no test script and no scripted
// answer covers reaches it, and its answers are held to the box's buttons.
#include "platform/ui/front_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using namespace ui;

class FakeScreen : public FrontEnd {
public:
    FakeScreen() { SetFrontEnd(this); }
    ~FakeScreen() override { SetFrontEnd(nullptr); }
    void RunModal(Dialog& dlg) override {
        shown.push_back(dlg.GetWindowText());
        if (endWith != 0) dlg.EndDialog(endWith);
    }
    MsgAnswer ShowMessage(const std::string& text, const std::string&, MsgButtons, MsgIcon,
                          MsgAnswer) override {
        shown.push_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    int endWith = IDOK;
    MsgAnswer answer = MsgAnswer::No;
};

class Frage : public Dialog {
public:
    Frage() {
        DialogTemplate t;
        t.caption = "Frage";
        DialogTemplates::instance().Define(9400, t);
    }
    ~Frage() override { DialogTemplates::instance().Remove(9400); }
    int Run() {
        Dialog d(9400, nullptr);
        return d.DoModal();
    }
};

TEST(FrontEnd, ModalDialogsWithoutAScriptAreShownAndEndAsTheUserEndsThem) {
    ScopedModalScripts scripts;
    Frage frage;
    {
        FakeScreen screen;
        EXPECT_EQ(frage.Run(), IDOK);  // the default would be Cancel
        ASSERT_EQ(screen.shown, std::vector<std::string>{"Frage"});
        // A screen that returns with the dialog still open: ended with Cancel, as a run never hangs.
        screen.endWith = 0;
        EXPECT_EQ(frage.Run(), IDCANCEL);
        EXPECT_TRUE(ModalRunner::instance().Records().back().forcedCancel);
        // A test's script goes first.
        ModalRunner::instance().SetScript("CDialog", [](Dialog& d) { d.EndDialog(IDRETRY); });
        EXPECT_EQ(frage.Run(), IDRETRY);
        EXPECT_EQ(screen.shown.size(), 2u);
    }
    ModalRunner::instance().Clear();
    EXPECT_EQ(frage.Run(), IDCANCEL);  // no screen: the command-line default again
}

TEST(FrontEnd, MessageBoxesOnTheCommandLineAskTheScreenScriptedOnesDoNot) {
    MessageService& s = MessageService::instance();
    s.clear();
    FakeScreen screen;
    EXPECT_EQ(s.show("Löschen?", "", MsgButtons::YesNo), MsgAnswer::No);
    // An answer that is not one of the box's buttons gives the box's default.
    screen.answer = MsgAnswer::Retry;
    EXPECT_EQ(s.show("Weiter?", "", MsgButtons::OkCancel), MsgAnswer::Ok);
    EXPECT_EQ(s.records().back().answer, MsgAnswer::Ok);
    {
        ScopedScriptedMessages scripted;
        s.queueAnswer(MsgAnswer::Cancel);
        EXPECT_EQ(s.show("Skript?", "", MsgButtons::OkCancel), MsgAnswer::Cancel);
    }
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"Löschen?", "Weiter?"}));
    s.clear();
}

}  // namespace
