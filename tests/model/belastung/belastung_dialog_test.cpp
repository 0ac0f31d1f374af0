// The delete question driven headless: presets from the selection, a box
// unchecked before OK, and Cancel.
#include <gtest/gtest.h>

#include "model/belastung/kelf_dlg_loeschen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_runner.h"

namespace {

using kelf::belastung::LoeschVorgaben;

// The script is queued before DoModal because the modal run plays it in place of a user; its
// expectations therefore see the boxes as filled from auswahl, before any click.
TEST(DlgLoeschen, PresetsShownAndUncheckedKindStaysAlive) {
    CKelfDlgLoeschen dlg;
    dlg.auswahl = LoeschVorgaben({9, 18, 13});  // two points and a load
    ui::ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_PUNKTE)->GetCheck(), 1);
        EXPECT_EQ(d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_LASTEN)->GetCheck(), 1);
        EXPECT_EQ(d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_LINIEN)->GetCheck(), 0);
        EXPECT_EQ(d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_JA)->GetCheck(), 0);
        EXPECT_EQ(d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_NEIN)->GetCheck(), 1);
        // Clicking a checked box clears it, so lasten goes from 1 to 0 on OK while the untouched
        // punkte stays 1.
        d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_LASTEN)->Click();
        d.ClickOK();
    });
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.auswahl.punkte, 1);
    EXPECT_EQ(dlg.auswahl.lasten, 0);
    // mitZugeordneten runs against the button names: 1 belongs to IDC_NEIN, the preset, and 0 to
    // IDC_JA, as the next test shows.
    EXPECT_EQ(dlg.auswahl.mitZugeordneten, 1);
}

TEST(DlgLoeschen, YesIsAnExplicitChoiceAndCancelReportsCancel) {
    CKelfDlgLoeschen ja;
    ja.auswahl = LoeschVorgaben({10});
    ui::ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [](ui::Dialog& d) {
        d.GetControl<ui::Button>(CKelfDlgLoeschen::IDC_JA)->Click();
        d.ClickOK();
    });
    ASSERT_EQ(ja.DoModal(), ui::IDOK);
    EXPECT_EQ(ja.auswahl.mitZugeordneten, 0);
    EXPECT_EQ(ja.auswahl.linien, 1);

    CKelfDlgLoeschen nein;
    nein.auswahl = LoeschVorgaben({10});
    // Only the return value is checked after Cancel; nothing is asserted here about what auswahl
    // then holds.
    ui::ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [](ui::Dialog& d) { d.ClickCancel(); });
    EXPECT_EQ(nein.DoModal(), ui::IDCANCEL);
}

}  // namespace
