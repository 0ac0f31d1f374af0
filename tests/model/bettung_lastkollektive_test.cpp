// Combination set-up of the bedded slab: refusals leave the settings usable.

#include "model/bettung_lastkollektive.h"

#include <gtest/gtest.h>

#include "model/kelf_data.h"
#include "model/results/fem_diagnose.h"
#include "platform/ui/message_service.h"

TEST(Lastkollektive, RefusedWithoutLoadCasesOrWithoutActions) {
    fem::Diagnosen meldungen;
    CKelfData m;
    // -1 can't be a real count, so finding it again at the end proves that neither refusal wrote
    // to anzahl.
    int anzahl = -1;
    m.AnzahlLastfaelle = 0;
    EXPECT_EQ(kelf::UpdateLastkollektive(m, m.m_lkData, anzahl, meldungen),
              kelf::LastkollektiveStatus::KeineLastfaelle);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Bitte zuerst im Kapitel Belastung Lastfälle definieren.");
    // The two refusals differ here: without load cases BettungsKombination stays 0, while the
    // missing assignment below is refused only after it has become 1.
    EXPECT_EQ(m.BettungsKombination, 0);

    m.AnzahlLastfaelle = 2;
    // Each pair is a load case and its action; action 0 means not assigned, which is what causes
    // this refusal.
    m.m_lkData.lastfaelle = {{1, 0}, {2, 0}};
    m.m_lkData.results.resize(3);
    EXPECT_EQ(kelf::UpdateLastkollektive(m, m.m_lkData, anzahl, meldungen),
              kelf::LastkollektiveStatus::KeineZuordnung);
    // The same list is passed to both calls and is appended to, so the second refusal is found at
    // index 1.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, "Bitte alle Lastfälle zu Einwirkungen zuordnen");
    EXPECT_EQ(m.BettungsKombination, 1);
    EXPECT_EQ(m.m_lkData.results.size(), 3u);  // the old combinations stay
    EXPECT_EQ(anzahl, -1);
}

TEST(Lastkollektive, GeneratesCombinationsWithTheBeddingKinds) {
    fem::Diagnosen meldungen;
    CKelfData m;
    m.Norm = 1;  // EC 2
    m.AnzahlLastfaelle = 2;
    m.m_lkData.lastfaelle = {{1, 1}, {2, 2}};
    int anzahl = -1;
    EXPECT_EQ(kelf::UpdateLastkollektive(m, m.m_lkData, anzahl, meldungen), kelf::LastkollektiveStatus::Ok);
    EXPECT_EQ(m.BettungsKombination, 1);
    EXPECT_EQ(m.m_lkData.lknorm, 3);
    // The count is compared with the stored results rather than a fixed number, so the test holds
    // however many combinations the rules yield, as long as there is at least one.
    EXPECT_EQ(anzahl, static_cast<int>(m.m_lkData.results.size()));
    EXPECT_GT(anzahl, 0);
}

// What the generation warns of joins the run's diagnostics, marked as a warning; nothing is
// shown and the position's own sink hears of it neither, but keeps hearing the settings after.
TEST(Lastkollektive, TheGenerationsWarningsAreDiagnostics) {
    ui::ScopedScriptedMessages boxes;
    fem::Diagnosen meldungen;
    std::vector<PositionsMeldung> position;
    CKelfData m;
    m.m_melde = [&position](const PositionsMeldung& p) { position.push_back(p); };
    m.Norm = 1;
    m.AnzahlLastfaelle = 2;
    m.m_lkData.lastfaelle = {{1, 1}, {2, 2}};
    LKEinwirkung staendig;
    staendig.einw = 1;
    // Two entries with the same einw of 1 trigger the duplicate warning. The run still returns Ok
    // but yields no combinations, so callers must look at anzahl as well as the status.
    m.m_lkData.einwirkungen = {staendig, staendig};
    int anzahl = -1;
    EXPECT_EQ(kelf::UpdateLastkollektive(m, m.m_lkData, anzahl, meldungen), kelf::LastkollektiveStatus::Ok);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Einwirkung 1 ist mehrfach definiert worden");
    EXPECT_EQ(meldungen[0].schwere, fem::Schwere::Warnung);
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(position.empty());
    EXPECT_TRUE(ui::MessageService::instance().records().empty());

    // Mode 0 is not allowed and makes the settings report through m_melde. Since position was
    // empty until now, the single entry shows that the sink is connected after the run.
    m.m_lkData.SetModus(0);
    ASSERT_EQ(position.size(), 1u);
    EXPECT_EQ(position[0].text, "CLKData::SetModus unzulässiger Modus vorgegeben");
}
