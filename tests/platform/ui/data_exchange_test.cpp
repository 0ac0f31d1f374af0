/*
 * Checks how values travel between a dialog's members and its controls: first the number parsing
 * and formatting alone, then a load and read-back, then OK with bad input. ThicknessDlg serves the
 * dialog tests; creating it fills the controls from the members, and UpdateData(true) or OK reads
 * them back through the same DoDataExchange. Scripts and message capture are set up before
 * DoModal, because the script runs inside that call.
 */
#include "platform/ui/data_exchange.h"

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using namespace ui;

constexpr int kTemplate = 9100;
constexpr int IDC_THICKNESS = 10;
constexpr int IDC_LAYERS = 11;
constexpr int IDC_NAME = 12;
constexpr int IDC_KIND = 13;

class ThicknessDlg : public Dialog {
public:
    // The base class receives only the id, and the template is defined afterwards in the body, so
    // it is in place by the time Create or DoModal needs it.
    ThicknessDlg() : Dialog(kTemplate) {
        DialogTemplate t;
        t.controls = {{ControlKind::Edit, IDC_THICKNESS, "", {10, 10, 90, 30}, WS_VISIBLE | WS_TABSTOP},
                      {ControlKind::Edit, IDC_LAYERS, "", {10, 40, 90, 60}, WS_VISIBLE | WS_TABSTOP},
                      {ControlKind::Edit, IDC_NAME, "", {10, 70, 90, 90}, WS_VISIBLE | WS_TABSTOP},
                      {ControlKind::ComboBox, IDC_KIND, "", {100, 10, 190, 90}, WS_VISIBLE | CBS_DROPDOWN},
                      {ControlKind::Button, IDOK, "OK", {100, 70, 190, 94}, WS_VISIBLE | BS_DEFPUSHBUTTON}};
        DialogTemplates::instance().Define(kTemplate, t);
    }
    // SetScript finds the dialog by this name, so the two strings have to stay equal.
    const char* GetRuntimeClassName() const override { return "ThicknessDlg"; }
    double thickness = 0.25;
    int layers = 2;
    std::string name = "Decke";
    std::string kind = "frei";

protected:
    // Serves both directions. The range check follows directly after its field, so it tests the
    // value just read and a failure puts the focus on that control. The exchange stops at the
    // first failure, so the order of the lines decides which message the user sees.
    void DoDataExchange(DataExchange& dx) override {
        DDX_Text(dx, IDC_THICKNESS, thickness);
        DDV_MinMaxDouble(dx, thickness, 0.05, 2.0);
        DDX_Text(dx, IDC_LAYERS, layers);
        DDX_Text(dx, IDC_NAME, name);
        DDX_CBString(dx, IDC_KIND, kind);
    }
};

TEST(DataExchange, NumbersRoundTripInTheCLocaleAndAcceptADecimalComma) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Blanks around the number and a leading plus are accepted, and comma or point may be the
    // decimal sign, but only once. Empty text, a trailing unit and "nan" are refused.
    for (Case c : {Case{"0,3", true, 0.3}, Case{" 1.25 ", true, 1.25}, Case{"+2", true, 2.0},
                   Case{"1e-3", true, 0.001}, Case{"", false, 0}, Case{"1,2,3", false, 0},
                   Case{"12 cm", false, 0}, Case{"nan", false, 0}}) {
        double v = -1;
        EXPECT_EQ(ParseDouble(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    int i = 0;
    EXPECT_TRUE(ParseInt("-7", i));
    EXPECT_EQ(i, -7);
    EXPECT_FALSE(ParseInt("7.5", i));
    // Too large for a 32-bit int: overflow is refused, not cut off.
    EXPECT_FALSE(ParseInt("99999999999", i));
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1e21), "1e+21");
}

TEST(DataExchange, LoadsMembersIntoControlsAndBack) {
    ThicknessDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_THICKNESS), "0.25");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LAYERS), "2");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_KIND), "frei");  // a drop-down keeps a text that is no entry
    dlg.GetControl<Edit>(IDC_THICKNESS)->TypeText("0,32");
    dlg.GetControl<ComboBox>(IDC_KIND)->TypeText("gelenkig");
    // Reads the controls back into the members; the comma in "0,32" is taken as a decimal point.
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_DOUBLE_EQ(dlg.thickness, 0.32);
    EXPECT_EQ(dlg.kind, "gelenkig");
}

TEST(DataExchange, FailedValidationShowsTheMessageAndKeepsTheDialogOpen) {
    ScopedScriptedMessages messages;
    ScopedModalScripts scripts;
    ModalRunner::instance().SetScript("ThicknessDlg", [](Dialog& d) {
        d.GetControl<Edit>(IDC_LAYERS)->TypeText("zwei");
        d.ClickOK();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Window::GetFocus(), d.GetDlgItem(IDC_LAYERS));
        // The layers field still holds "zwei", yet the next message is about the thickness,
        // because that field is exchanged first.
        d.GetControl<Edit>(IDC_THICKNESS)->TypeText("3");  // out of range
        d.ClickOK();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Window::GetFocus(), d.GetDlgItem(IDC_THICKNESS));
        d.GetControl<Edit>(IDC_THICKNESS)->TypeText("0,3");
        d.GetControl<Edit>(IDC_LAYERS)->TypeText("3");
        d.SendKeyDown(VK_RETURN);  // Enter runs the default button
        EXPECT_TRUE(d.IsEnded());
    });
    ThicknessDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One record for each refused OK; the final, valid attempt adds none.
    const auto& rec = MessageService::instance().records();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].text, kMsgParseInt);
    EXPECT_EQ(rec[0].icon, MsgIcon::Warning);
    EXPECT_EQ(rec[1].text, "Bitte geben Sie eine Zahl zwischen 0.05 und 2 ein.");
    EXPECT_DOUBLE_EQ(dlg.thickness, 0.3);
    EXPECT_EQ(dlg.layers, 3);
}

TEST(DataExchange, ADialogThatCannotValidateOnTheCommandLineEndsWithCancel) {
    ScopedScriptedMessages messages;
    ScopedModalScripts scripts;
    ThicknessDlg dlg;
    // Without a script the runner tries the default IDOK, which fails because 5.0 is above 2.0.
    // Nobody is there to correct it, so the runner forces Cancel and the loop ends.
    dlg.thickness = 5.0;  // out of range from the start
    dlg.SetModalDefault(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ModalRunner::instance().Records()[0].forcedCancel);
    EXPECT_DOUBLE_EQ(dlg.thickness, 5.0);
}

}  // namespace
