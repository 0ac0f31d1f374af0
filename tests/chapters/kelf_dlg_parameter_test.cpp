// The control-values chapter driven through its controls: the design code and
// its annex through the code table, the refused annexes, the picture width,
// the exposure classes and the general settings through the chapter's surroundings.
#include "chapters/steuerwerte/kelf_dlg_parameter.h"

#include <gtest/gtest.h>

#include "chapters/steuerwerte/expo_dlg.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using namespace kelf::steuerwerte;

struct Umgebung : IEinstellungsUmgebung {
    int allgemein = 0;
    void AllgemeineEinstellungen(CKelfData&) override { ++allgemein; }
};

class Steuerwerte : public ::testing::Test {
protected:
    void Oeffne(int norm) {
        d.Norm = norm;
        dlg.SetData(&d);
        dlg.SetUmgebung(&umgebung);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabSteuerwerte);
    }
    void Klick(int id) {
        auto* b = dlg.GetControl<ui::Button>(id);
        ASSERT_NE(b, nullptr) << id;
        b->Click();
    }
    void Anhang(int index) { dlg.GetControl<ui::ComboBox>(IDC_ANHANG)->SelectByUser(index); }
    // The checked code option; 0 when none.
    int Option() const {
        for (const int id : {IDC_NORM_DIN1045_1, IDC_NORM_EC2, IDC_NORM_SIA262, IDC_NORM_EC2_NA})
            if (dlg.IsDlgButtonChecked(id)) return id;
        return 0;
    }
    bool Sichtbar(int id) const { return dlg.GetDlgItem(id)->IsWindowVisible(); }
    // Types the width and leaves the field for another control.
    void Breite(const std::string& text) {
        auto* edit = dlg.GetControl<ui::Edit>(IDC_BILD_BREITE);
        edit->EnableWindow(true);
        edit->SetFocus();
        edit->SetWindowText("");
        edit->TypeText(text);
        dlg.GetDlgItem(IDC_DRILLWEICH)->SetFocus();
    }
    const std::vector<ui::MessageRecord>& Meldungen() const {
        return ui::MessageService::instance().records();
    }

    ui::ScopedScriptedMessages meldungen_;
    ui::ScopedModalScripts scripts_;
    CKelfData d;
    Umgebung umgebung;
    CKelfDlgParameter dlg;
};

// Every stored code opens with its option and annex, and a click elsewhere keeps it:
// the French and British annexes stay until the annex list itself is changed, and a
// code the slab does not know selects no option and is kept.
TEST_F(Steuerwerte, StoredCodeShowsItsOptionAndSurvivesOtherChanges) {
    struct Fall {
        int norm, radio, anhang;
    };
    const Fall faelle[] = {{0, IDC_NORM_DIN1045_1, 0},
                           {1, IDC_NORM_EC2, 0},
                           {2, IDC_NORM_SIA262, 0},
                           {10, IDC_NORM_EC2_NA, 0},
                           {11, IDC_NORM_EC2_NA, 1},
                           {12, IDC_NORM_EC2_NA, 2},
                           {5, 0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.norm);
        if (dlg.IsWindow()) dlg.DestroyWindow();
        d.Drillweich = 0;
        Oeffne(f.norm);
        EXPECT_EQ(Option(), f.radio);
        EXPECT_EQ(dlg.GetControl<ui::ComboBox>(IDC_ANHANG)->GetCurSel(), f.anhang);
        Klick(IDC_DRILLWEICH);
        EXPECT_EQ(d.Norm, f.norm);
        EXPECT_EQ(d.Drillweich, 1);
    }
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Steuerwerte, ChosenCodeIsStoredWithItsCombinationCodeAndPictures) {
    Oeffne(1);
    struct Fall {
        int radio, norm, bild;
        bool expo;
    };
    const Fall faelle[] = {{IDC_NORM_DIN1045_1, 0, IDC_BILD_DIN1045_1, true},
                           {IDC_NORM_SIA262, 2, IDC_BILD_SIA262, false},
                           {IDC_NORM_EC2_NA, 10, IDC_BILD_NA_DE, false},
                           {IDC_NORM_EC2, 1, IDC_BILD_EC2, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.norm);
        Klick(f.radio);
        EXPECT_EQ(d.Norm, f.norm);
        EXPECT_EQ(d.m_lkData.lknorm, CKelfData::LKCodeAusNorm(f.norm));
        for (const int bild :
             {IDC_BILD_DIN1045_1, IDC_BILD_EC2, IDC_BILD_SIA262, IDC_BILD_NA_DE, IDC_BILD_NA_ANDERE})
            EXPECT_EQ(Sichtbar(bild), bild == f.bild) << bild;
        EXPECT_EQ(dlg.GetDlgItem(IDC_ANHANG)->IsWindowEnabled(), f.norm == 10);
        if (f.norm != 10) {
            EXPECT_EQ(Sichtbar(IDC_EXPOSITIONSKLASSEN), f.expo);
        }
    }
    // The disabled combination rules cannot be chosen; the exact one is stored.
    EXPECT_FALSE(dlg.GetDlgItem(IDC_REGEL_VEREINFACHT)->IsWindowEnabled());
    EXPECT_EQ(d.Bildungsart, 2);
}

// Only the German annex exists: France or Great Britain is refused with a message,
// the list shows Germany again and the code stored is EC2 with the German annex.
TEST_F(Steuerwerte, AnnexTheCodeDoesNotHaveIsRefused) {
    Oeffne(11);
    for (const int anhang : {2, 1}) {
        ui::MessageService::instance().clear();
        Anhang(anhang);
        ASSERT_EQ(Meldungen().size(), 1u);
        EXPECT_NE(Meldungen()[0].text.find("Nationales Anwendungsdokument in Vorbereitung."),
                  std::string::npos);
        EXPECT_EQ(dlg.GetControl<ui::ComboBox>(IDC_ANHANG)->GetCurSel(), 0);
        EXPECT_EQ(d.Norm, 10);
        EXPECT_TRUE(Sichtbar(IDC_BILD_NA_DE));
    }
}

TEST_F(Steuerwerte, PictureWidthTakesADecimalCommaAndClampsTo16) {
    Oeffne(1);
    struct Fall {
        const char* text;
        double breite;
    };
    const Fall faelle[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"16", 16.0},   {"20", 16.0},
                           {"0", 16.0},    {"0,01", 16.0}, {"0,02", 0.02}, {"-3", 16.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        d.BildBreite = 10.0;
        Breite(f.text);
        EXPECT_DOUBLE_EQ(d.BildBreite, f.breite);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_BILD_BREITE), f.text);  // the field keeps what was typed
    }
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Steuerwerte, WidthThatIsNotANumberIsRefused) {
    d.BildBreite = 10.0;
    Oeffne(1);
    for (const char* text : {"abc", "12,5cm", "1e999", ""}) {
        SCOPED_TRACE(text);
        ui::MessageService::instance().clear();
        Breite(text);
        EXPECT_DOUBLE_EQ(d.BildBreite, 10.0);
        ASSERT_EQ(Meldungen().size(), 1u);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_BILD_BREITE), "10.0");
    }
}

// A width still being typed when the chapter is left, or the position taken back, is stored.
TEST_F(Steuerwerte, WidthInProgressIsStoredWithTheChapter) {
    Oeffne(1);
    auto* edit = dlg.GetControl<ui::Edit>(IDC_BILD_BREITE);
    edit->EnableWindow(true);
    edit->SetWindowText("7,5");
    dlg.EndEdit();
    dlg.StoreChapter(kTabSteuerwerte);
    EXPECT_DOUBLE_EQ(d.BildBreite, 7.5);
}

TEST_F(Steuerwerte, PictureSizeEnablesTheWidth) {
    Oeffne(1);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_BILD_BREITE)->IsWindowEnabled());
    Klick(IDC_BILD_SETZEN);
    EXPECT_EQ(d.BildBreiteSetzen, 1);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_BILD_BREITE)->IsWindowEnabled());
    Klick(IDC_BILD_SEITENBREITE);
    EXPECT_EQ(d.BildBreiteSetzen, 0);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_BILD_BREITE)->IsWindowEnabled());
}

TEST_F(Steuerwerte, EnterMovesOnAndNeverClosesTheChapter) {
    Oeffne(1);
    auto* edit = dlg.GetControl<ui::Edit>(IDC_BILD_BREITE);
    edit->EnableWindow(true);
    edit->SetFocus();
    edit->SendKeyDown(ui::VK_RETURN);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_NE(dlg.GetFocus(), edit);
}

TEST_F(Steuerwerte, ExposureClassesAreTakenOnOkOnly) {
    Oeffne(0);
    ui::ModalRunner::instance().QueueScript("ExpoDlg", [](ui::Dialog& dlg) {
        auto& grid = static_cast<ExpoDlg&>(dlg).Grid();
        ASSERT_EQ(grid.GetRowCount(), 7);  // X0, XC, XD, XS, XF, XA, XM
        ASSERT_TRUE(gridtest::CloseComboWithItem(grid, 1, 1, 2));
        dlg.ClickOK();
    });
    Klick(IDC_EXPOSITIONSKLASSEN);
    EXPECT_EQ(d.ExpositionsKlassen.XC, 2);

    ui::ModalRunner::instance().QueueScript("ExpoDlg", [](ui::Dialog& dlg) {
        ASSERT_TRUE(gridtest::CloseComboWithItem(static_cast<ExpoDlg&>(dlg).Grid(), 1, 1, 3));
        dlg.ClickCancel();
    });
    Klick(IDC_EXPOSITIONSKLASSEN);
    EXPECT_EQ(d.ExpositionsKlassen.XC, 2);
}

TEST_F(Steuerwerte, GeneralSettingsGoThroughTheSurroundings) {
    Oeffne(1);
    Klick(IDC_ALLGEMEINES);
    EXPECT_EQ(umgebung.allgemein, 1);
}

}  // namespace
