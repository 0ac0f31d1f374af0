// Localisation: the German text is the identity; calls can be recorded.
#include "platform/tramo/tramo.h"

#include <gtest/gtest.h>

namespace {

TEST(Tramo, IdentityRecordingAndCatalogue) {
    tramo::ClearRecordedCalls();
    tramo::SetRecording(true);
    EXPECT_EQ(TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CSystemDlg", "Lastfall %d: %s"),
              "Lastfall %d: %s");
    // The address of a plain int stands in for the dialog window, and the call is recorded under
    // that same module and class.
    int dialog = 0;
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CSystemDlg", &dialog);
    tramo::SetRecording(false);
    EXPECT_EQ(TRAMO_Translate("Vomo Ausgabe", "morv_o_kelf", "X", "nicht aufgezeichnet"),
              "nicht aufgezeichnet");

    // Two entries, not three: the call made after SetRecording(false) left no entry, though its
    // text still came back unchanged. The ASSERT on the size guards the indexing below.
    const auto calls = tramo::RecordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].dialog);
    EXPECT_EQ(calls[0].module, "morv_i_kelf");
    EXPECT_EQ(calls[0].className, "CSystemDlg");
    EXPECT_EQ(calls[0].text, "Lastfall %d: %s");
    EXPECT_TRUE(calls[1].dialog);
    EXPECT_EQ(calls[1].category, "Vomo Eingabe");

    tramo::AddTranslation("morv_i_kelf", "Platte", "Slab");
    tramo::AddTranslation("", "Fehler", "Error");
    EXPECT_EQ(TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "C", "Platte"), "Slab");
    EXPECT_EQ(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "C", "Platte"), "Platte");  // other module
    EXPECT_EQ(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "C", "Fehler"), "Error");   // any module
    // The key that gave "Slab" a moment ago falls back to its own text. Catalogue and recorded
    // calls outlive the test body, so both are emptied before it ends.
    tramo::ClearCatalogue();
    EXPECT_EQ(TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "C", "Platte"), "Platte");
    tramo::ClearRecordedCalls();
    EXPECT_TRUE(tramo::RecordedCalls().empty());
}

}  // namespace
