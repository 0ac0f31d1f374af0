// The general output-settings dialog on a position: OK takes the fields, Cancel and a refused
// page number leave the position, the thick-line flag only where allowed, the page arrows'
// range, and the help document by language.

#include "dialogs/dlg_allg.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/position/base_data.h"
#include "platform/registry/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

struct Position : CBaseData {
    bool CheckPlausibility(std::vector<std::string>&, int) override { return true; }
};

class DlgAllg : public ::testing::Test {
protected:
    void SetUp() override {
        pos_.m_freeText = "Decke über EG";
        pos_.m_nPage = 7;
        pos_.m_varDefs.bPageBreak = 0;
        pos_.m_dickeLinie = true;  // a stored 1 while thicker lines are not allowed
    }
    int Lauf(std::function<void(ui::Dialog&)> work, bool ok = true, bool allowThick = false) {
        ui::ModalRunner::instance().QueueScript("dlgAllg", [work, ok](ui::Dialog& dlg) {
            if (work) work(dlg);
            ok ? dlg.ClickOK() : dlg.ClickCancel();
        });
        dlgAllg dlg;
        dlg.SetPosition(&pos_);
        dlg.SetThickLinesAllowed(allowThick);
        return dlg.DoModal();
    }
    static void Type(ui::Dialog& dlg, int id, const std::string& text) {
        dlg.GetControl<ui::Edit>(id)->TypeText(text);
    }

    ui::ScopedModalScripts scripts_;
    ui::ScopedScriptedMessages messages_;
    Position pos_;
};

}  // namespace

TEST_F(DlgAllg, OkTakesTheFieldsIntoThePosition) {
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  EXPECT_EQ(dlg.GetDlgItem(IDC_FREIER_TEXT)->GetWindowText(), "Decke über EG");
                  EXPECT_EQ(dlg.GetDlgItem(IDC_ERSTE_SEITE)->GetWindowText(), "7");
                  EXPECT_FALSE(dlg.GetDlgItem(IDC_DICKE_LINIEN)->IsWindowVisible());
                  Type(dlg, IDC_FREIER_TEXT, "Pos. 12 Decke über OG");
                  Type(dlg, IDC_ERSTE_SEITE, "20000");  // beyond the arrows: kept as typed
                  dlg.GetControl<ui::Button>(IDC_SEITENUMBRUCH)->Click();
              }),
              ui::IDOK);
    EXPECT_EQ(pos_.m_freeText, "Pos. 12 Decke über OG");
    EXPECT_EQ(pos_.m_nPage, 20000);
    EXPECT_EQ(pos_.m_varDefs.bPageBreak, 1);
    EXPECT_FALSE(pos_.m_dickeLinie);  // hidden box: stored as 0
}

TEST_F(DlgAllg, ThickLinesWhereAllowed) {
    ASSERT_EQ(Lauf(
                  [](ui::Dialog& dlg) {
                      EXPECT_TRUE(dlg.GetDlgItem(IDC_DICKE_LINIEN)->IsWindowVisible());
                      EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_DICKE_LINIEN), 1);
                  },
                  true, true),
              ui::IDOK);
    EXPECT_TRUE(pos_.m_dickeLinie);
}

TEST_F(DlgAllg, CancelAndARefusedPageNumberLeaveThePosition) {
    const auto unchanged = [this] {
        EXPECT_EQ(pos_.m_freeText, "Decke über EG");
        EXPECT_EQ(pos_.m_nPage, 7);
        EXPECT_EQ(pos_.m_varDefs.bPageBreak, 0);
        EXPECT_TRUE(pos_.m_dickeLinie);
    };
    EXPECT_EQ(Lauf(
                  [](ui::Dialog& dlg) {
                      Type(dlg, IDC_FREIER_TEXT, "anders");
                      dlg.GetControl<ui::Button>(IDC_SEITENUMBRUCH)->Click();
                  },
                  false),
              ui::IDCANCEL);
    unchanged();
    // "zwölf" is no page number: a message, nothing taken, the dialog stays open
    Lauf([](ui::Dialog& dlg) {
        Type(dlg, IDC_FREIER_TEXT, "anders");
        Type(dlg, IDC_ERSTE_SEITE, "zwölf");
    });
    EXPECT_EQ(ui::ModalRunner::instance().Records().back().forcedCancel, true);
    EXPECT_FALSE(ui::MessageService::instance().records().empty());
    unchanged();
}

TEST_F(DlgAllg, PageArrowsStopAt16960) {
    pos_.m_nPage = 16959;
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  auto* spin = dlg.GetControl<ui::SpinButtonCtrl>(IDC_ERSTE_SEITE_SPIN);
                  spin->Step(1);
                  spin->Step(1);
                  EXPECT_EQ(dlg.GetDlgItem(IDC_ERSTE_SEITE)->GetWindowText(), "16960");
              }),
              ui::IDOK);
    EXPECT_EQ(pos_.m_nPage, 16960);
}

TEST(DlgAllgHelp, DocumentByLanguage) {
    const auto deutsch = dlgAllg::HelpFor("deutsch");
    EXPECT_EQ(deutsch.file, "help\\Ausgabesteuerung Allgemeines.pdf");
    EXPECT_FALSE(deutsch.compiled);
    const auto franz = dlgAllg::HelpFor("französisch");
    EXPECT_EQ(franz.file, "Hexlo.chm");
    EXPECT_EQ(franz.topic, "editgen.htm");

    // no language stored: the German document, which this installation lacks, is named
    ui::ScopedScriptedMessages messages;
    registry::DeleteValue("software\\Vomo\\LOC", "Vomo Eingabe");
    dlgAllg dlg;
    dlg.OnHelp();
    const auto& records = ui::MessageService::instance().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].text.find("Ausgabesteuerung Allgemeines.pdf"), std::string::npos);
    EXPECT_EQ(records[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(records[0].caption, "");
}
