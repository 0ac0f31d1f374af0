// The selection list of points, lines and plates, and the check of a typed number list.
#include <gtest/gtest.h>

#include "chapters/auswahlliste/kelf_auflager_liste.h"
#include "chapters/auswahlliste/objekt_liste.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using namespace kelf::auswahl;

// Points 3, 5, 7, 12, lines 1 and 2, plates 1 and 4 and hole 2 in plate 1.
void Modell(CKelfData& d) {
    // The numbers have gaps, so a list position never equals the number of its point: position 2
    // is point 7. Mixing up the two would show in the results.
    for (const int n : {3, 5, 7, 12}) {
        CKelfPunkt p;
        p.PunktNummer = n;
        d.Punkte.AddTail(p);
    }
    for (const int n : {1, 2}) {
        CKelfLinie l;
        l.LinienNummer = n;
        d.Linien.AddTail(l);
    }
    CKelfRegion platte;
    platte.RegionsNummer = 1;
    // The position of the plate is kept because the hole refers to its plate by it, so the plate
    // has to be added first. That reference is what sets hole 2 apart from a plate.
    const auto pos = d.Regionen.AddTail(platte);
    CKelfRegion loch;
    loch.RegionsNummer = 2;
    loch.LochinRegion = pos;
    d.Regionen.AddTail(loch);
    CKelfRegion zweite;
    zweite.RegionsNummer = 4;
    d.Regionen.AddTail(zweite);
}

class Auswahlliste : public ::testing::Test {
protected:
    // Runs the dialog; `klicks` are the items the user clicks before OK (or Cancel when `ok` is false).
    int Lauf(int art, const std::string& start, std::vector<int> klicks, bool ok = true) {
        // The script is queued before DoModal, which then runs it in place of a user. It notes
        // title, items and selection before the first click, so `startAuswahl_` shows what the
        // start list alone selected.
        ui::ModalRunner::instance().QueueScript("CKelfAuflagerListe", [&, klicks, ok](ui::Dialog& dlg) {
            auto* liste = dlg.GetControl<ui::ListBox>(IDC_AUSWAHL_LISTE);
            ASSERT_NE(liste, nullptr);
            titel_ = dlg.GetWindowText();
            items_.clear();
            for (int i = 0; i < liste->GetCount(); ++i) items_.push_back(liste->GetText(i));
            startAuswahl_ = liste->GetSelItems();
            // A click toggles an item: it selects a free one and clears a selected one.
            for (const int i : klicks) liste->ClickItem(i);
            ok ? dlg.ClickOK() : dlg.ClickCancel();
        });
        // Model, kind and start list must be set before DoModal, since the dialog fills and
        // preselects its list from them.
        dlg_.SetData(&model_);
        dlg_.Art = art;
        dlg_.Liste = start;
        return dlg_.DoModal();
    }
    ui::ScopedModalScripts scripts_;
    void SetUp() override { Modell(model_); }
    CKelfData model_;
    CKelfAuflagerListe dlg_;
    std::string titel_;
    std::vector<std::string> items_;
    std::vector<int> startAuswahl_;
};

TEST_F(Auswahlliste, PickedPointsComeBackAsCommaList) {
    ASSERT_EQ(Lauf(CKelfAuflagerListe::kPunkte, "", {0, 2, 3}), ui::IDOK);
    EXPECT_EQ(titel_, "Punkteliste");
    EXPECT_EQ(items_, (std::vector<std::string>{"Punkt3", "Punkt5", "Punkt7", "Punkt12"}));
    EXPECT_EQ(dlg_.Liste, "3,7,12");
}

TEST_F(Auswahlliste, StartListSelectsItsObjectsAndIgnoresUnknownNumbers) {
    // A stored list ends in a comma; 99 names no point.
    ASSERT_EQ(Lauf(CKelfAuflagerListe::kPunkte, "5,99,12,", {}), ui::IDOK);
    // Positions, not numbers: point 5 stands at 1 and point 12 at 3. The result below loses both
    // the unknown 99 and the trailing comma.
    EXPECT_EQ(startAuswahl_, (std::vector<int>{1, 3}));
    EXPECT_EQ(dlg_.Liste, "5,12");
}

TEST_F(Auswahlliste, NothingSelectedIsAnEmptyListAndCancelKeepsTheOldOne) {
    ASSERT_EQ(Lauf(CKelfAuflagerListe::kLinien, "2", {1}), ui::IDOK);  // the click clears line 2
    EXPECT_EQ(titel_, "Linienliste");
    EXPECT_EQ(dlg_.Liste, "");
    ASSERT_EQ(Lauf(CKelfAuflagerListe::kLinien, "1", {1}, false), ui::IDCANCEL);
    EXPECT_EQ(dlg_.Liste, "1");
}

TEST_F(Auswahlliste, PlatesLeaveHolesOutAndAllPlatesNeedsNoUser) {
    ASSERT_EQ(Lauf(CKelfAuflagerListe::kPlatten, "", {1}), ui::IDOK);
    EXPECT_EQ(titel_, "Plattenliste");
    EXPECT_EQ(items_, (std::vector<std::string>{"Platte1", "Platte4"}));
    // Position 1 is plate 4, because hole 2 between the two plates has no entry of its own.
    EXPECT_EQ(dlg_.Liste, "4");

    // No script is queued in this new scope, and the empty records at the end show that the list
    // was filled without a dialog being run.
    ui::ScopedModalScripts ohneSkript;
    dlg_.Art = CKelfAuflagerListe::kAllePlatten;
    dlg_.Liste = "";
    EXPECT_EQ(dlg_.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg_.Liste, "1,4");
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());
}

TEST_F(Auswahlliste, SelectAllButton) {
    // Lauf only clicks list items, so this test queues its own script to reach the button.
    ui::ModalRunner::instance().QueueScript("CKelfAuflagerListe", [](ui::Dialog& dlg) {
        dlg.GetControl<ui::Button>(IDC_ALLE_AUSWAEHLEN)->Click();
        dlg.ClickOK();
    });
    dlg_.SetData(&model_);
    dlg_.Art = CKelfAuflagerListe::kPunkte;
    ASSERT_EQ(dlg_.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg_.Liste, "3,5,7,12");
}

TEST(GetippteListe, ValidListsAreNormalisedBadOnesRefusedWithAMessage) {
    struct Fall {
        const char* text;
        bool gut;
        const char* gespeichert;
    };
    // Blanks around numbers and a single trailing comma are accepted and dropped, and an empty
    // text is a valid empty list. An empty place between, before or after commas is refused, as
    // are 0, other separators and a number too large for a 32-bit int.
    const Fall faelle[] = {
        {"3,7,12", true, "3,7,12"},
        {" 3 , 7 ,12, ", true, "3,7,12"},
        {"", true, ""},
        {"3,,7", false, ""},
        {"7-3", false, ""},
        {",3", false, ""},
        {"3;7", false, ""},
        {"0", false, ""},
        {"x", false, ""},
        {"3,7,,", false, ""},
        {"99999999999", false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Created anew for each case, so the count below is that of this text alone.
        ui::ScopedScriptedMessages meldungen;
        std::string ziel = "alt";
        EXPECT_EQ(UebernehmeGetippteListe(f.text, ziel), f.gut);
        // "alt" is the value from before the call: a refused text must leave the target untouched,
        // while a valid one replaces it, even with an empty list.
        EXPECT_EQ(ziel, f.gut ? std::string(f.gespeichert) : std::string("alt"));
        const auto& records = ui::MessageService::instance().records();
        ASSERT_EQ(records.size(), f.gut ? 0u : 1u);
        if (!f.gut) {
            // The message has to quote the refused text as it was typed.
            EXPECT_NE(records[0].text.find(f.text), std::string::npos);
        }
    }
    // Stored lists stay lenient: the model's reader takes what the strict check refuses.
    EXPECT_EQ(CKelfData::ParseListe("3,7,"), (std::vector<int>{3, 7}));
}

}  // namespace
