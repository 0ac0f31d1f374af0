// The output assistant driven through its dialog: the code list its answers
// give, the picture settings, the raster spacings, and no file anywhere.
#include "chapters/ausgabe/kelf_ausgabeassistent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "chapters/ausgabe/kelf_dlg_ausgabe.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;
using Codes = std::vector<std::int32_t>;

// Fixture for the tests below: an output dialog on a small model, run inside an empty temporary
// folder. A test queues the answers for the assistant, clicks its button in the output dialog, and
// then compares the model and the dialog's state.
class Ausgabeassistent : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever the assistant did in the current folder would show here.
        alterOrdner = fs::current_path();
        fs::current_path(ordner.path());
        d.AnzahlLastfaelle = 2;
        d.Kollektive = {{"", "Extremum", 0}, {"1.35*1", "GZT", 1}};
        // Differs from the 1.0 that the preset answers write, so a test can tell a spacing that
        // was kept from one that was set.
        d.Raster_x = d.Raster_y = 2.0;
        dlg.SetData(&d);
        ASSERT_TRUE(dlg.Create(nullptr));
        // Passing false carries the model into the dialog's controls. A test that changes the
        // number of load cases afterwards has to repeat this call.
        dlg.ExchangeModel(false);
    }
    void TearDown() override {
        // EXPECT rather than ASSERT: a failure must not return early, or the process would stay in
        // the temporary folder for the following tests.
        EXPECT_TRUE(fs::is_empty(ordner.path()));
        fs::current_path(alterOrdner);
    }
    // Runs the assistant with the answers `setzen` gives through the controls.
    void Assistent(std::function<void(ui::Dialog&)> setzen) {
        // The script has to be queued before the click, since the click runs the modal assistant.
        // When Click returns, the answers are already applied and the model can be checked.
        ui::ModalRunner::instance().QueueScript("CKelfAusgabeassistent", [setzen](ui::Dialog& a) {
            setzen(a);
            a.ClickOK();
        });
        dlg.GetControl<ui::Button>(IDC_AUSGABEASSISTENT)->Click();
    }
    static void Klick(ui::Dialog& a, int id) { a.GetControl<ui::Button>(id)->Click(); }

    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    os::PrivateTempFolder ordner{"assistent"};
    fs::path alterOrdner;
    CKelfData d;
    CKelfDlgAusgabe dlg;
};

TEST_F(Ausgabeassistent, PresetAnswersGiveTheirCodeList) {
    Assistent([](ui::Dialog&) {});
    Codes erwartet{100000, 110000, 120000, 130000, 140000, 150000, 150002, 150003, 150005, 150006, 150009,
                   150010, 151001, 190000, 300000, 390000, 400000, 400002, 400003, 400005, 400008, 500000};
    // Six chapters with five codes each; 510000, for example, adds 510000, 510002, 510003, 510006
    // and 511000. The vectors are compared element by element, so the ascending order counts too.
    for (std::int32_t a = 510000; a <= 560000; a += 10000)
        for (std::int32_t c : {a, a + 2, a + 3, a + 6, a + 1000}) erwartet.push_back(c);
    EXPECT_EQ(d.AusgabeCodes, erwartet);
    EXPECT_TRUE(dlg.Baum().GetCheck(dlg.Item(511000)));
    EXPECT_EQ(dlg.Bildfuellend, 1);
    EXPECT_EQ(d.Darstellung.DrawTyp, 2);
    EXPECT_DOUBLE_EQ(d.Raster_x, 1.0);
    EXPECT_DOUBLE_EQ(d.Raster_y, 1.0);
    // Picture records for the 2D items, filled by the structure.
    EXPECT_EQ(d.Ausgabe2D.size(), 7u);
    ASSERT_EQ(d.Ausgabe2D.count(400003), 1u);
    EXPECT_DOUBLE_EQ(d.Ausgabe2D.at(400003).ErgFaktor, -1.0);
    EXPECT_TRUE(d.Ausgabe3D.empty());
    EXPECT_DOUBLE_EQ(d.Darstellung.ErgFaktor, -1.0);
}

TEST_F(Ausgabeassistent, WithoutLoadCasesTheSupportsTakeTheCollectiveChoice) {
    Assistent([](ui::Dialog& a) {
        Klick(a, IDC_ASS_ALLE_LK);
        Klick(a, IDC_ASS_AUFLAGERKRAEFTE);
        Klick(a, IDC_ASS_SCHNITTKRAEFTE);
        Klick(a, IDC_ASS_GEMITTELTE);  // off
        Klick(a, IDC_ASS_BEWEHRUNG);   // off
    });
    // Searches the model's list at each call, so it sees the state after the assistant has closed.
    const auto hat = [&](std::int32_t c) {
        return std::find(d.AusgabeCodes.begin(), d.AusgabeCodes.end(), c) != d.AusgabeCodes.end();
    };
    for (std::int32_t c : {320005, 320009, 320010, 220006, 221001, 260006, 261001}) EXPECT_TRUE(hat(c)) << c;
    // 400000 and 500000 belong to the preset list; they are missing here because of the two
    // answers switched off. The internal forces get no load case codes such as 220009, while the
    // supports above do get 320009 and 320010.
    for (std::int32_t c : {320006, 321000, 321001, 220005, 220009, 220008, 400000, 500000})
        EXPECT_FALSE(hat(c)) << c;
}

TEST_F(Ausgabeassistent, NoPicturesLeaveTheDisplaySettingsAlone) {
    // Not the 2 that a run with pictures writes, so an overwritten value would show.
    d.Darstellung.DrawTyp = 1;
    Assistent([](ui::Dialog& a) {
        Klick(a, IDC_ASS_KEINE_GRAFIK);
        a.GetControl<ui::Edit>(IDC_ASS_RASTER_X)->SetWindowText("0,5");
    });
    for (std::int32_t c : d.AusgabeCodes) EXPECT_FALSE(IstBildEintrag(c)) << c;
    EXPECT_TRUE(d.Ausgabe2D.empty() && d.Ausgabe3D.empty());
    EXPECT_EQ(d.Darstellung.DrawTyp, 1);
    // The 0.5 typed above is not taken over, because the spacings are applied only together with
    // pictures.
    EXPECT_DOUBLE_EQ(d.Raster_x, 2.0);
}

TEST_F(Ausgabeassistent, RasterSpacingsAndAllLoadCases) {
    d.AnzahlLastfaelle = 3;
    dlg.ExchangeModel(false);
    Assistent([](ui::Dialog& a) {
        a.GetControl<ui::Edit>(IDC_ASS_RASTER_X)->SetWindowText("0,5");
        a.GetControl<ui::Edit>(IDC_ASS_RASTER_Y)->SetWindowText("1.5 m");
        Klick(a, IDC_ASS_ALLE_LF);
        Klick(a, IDC_ASS_SCHNITTKRAEFTE);
    });
    EXPECT_DOUBLE_EQ(d.Raster_x, 0.5);
    // Not a number: the previous spacing stays, with a message.
    EXPECT_DOUBLE_EQ(d.Raster_y, 2.0);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_NE(ui::MessageService::instance().records()[0].text.find("1.5 m"), std::string::npos);
    Codes lf;
    // Load case n has the code 220008 + n, so three load cases give 220009 to 220011; 221000 and
    // above belong to the collectives.
    for (std::int32_t c : d.AusgabeCodes)
        if (c > 220008 && c < 221000) lf.push_back(c);
    EXPECT_EQ(lf, (Codes{220009, 220010, 220011}));

    // Accepts a decimal comma and surrounding blanks. Refuses empty text, zero, negative values,
    // nan, a second comma and 1e400, which exceeds the range of a double.
    const std::vector<std::pair<std::string, bool>> texte{{"0,25", true}, {" 3 ", true},   {"", false},
                                                          {"0", false},   {"-1", false},   {"1e400", false},
                                                          {"nan", false}, {"2,5,1", false}};
    for (const auto& [text, gut] : texte) {
        double v = 7.0;
        EXPECT_EQ(RasterAbstandLesen(text, v), gut) << text;
        if (!gut) {
            // A refused text must leave the caller's value untouched; 7.0 serves as the marker.
            EXPECT_DOUBLE_EQ(v, 7.0) << text;
        }
    }
}

TEST_F(Ausgabeassistent, CancelChangesNothing) {
    d.AusgabeCodes = {100000};
    // Queued directly, since the fixture's helper always ends with OK.
    ui::ModalRunner::instance().QueueScript("CKelfAusgabeassistent", [](ui::Dialog& a) { a.ClickCancel(); });
    dlg.GetControl<ui::Button>(IDC_AUSGABEASSISTENT)->Click();
    EXPECT_EQ(d.AusgabeCodes, (Codes{100000}));
    EXPECT_EQ(dlg.Bildfuellend, 0);
}

}  // namespace
