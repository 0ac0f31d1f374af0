#include "platform/ui/message_service.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(MessageService, ScriptedAnswersAreTakenInOrderAndRecorded) {
    ScopedScriptedMessages scripted;
    auto& s = MessageService::instance();
    s.queueAnswer(MsgAnswer::No);
    s.queueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(s.show("Weiter?", "Frage", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
    EXPECT_EQ(s.show("Speichern?", "", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(s.show("Fertig."), MsgAnswer::Ok);  // queue empty: default
    ASSERT_EQ(s.records().size(), 3u);
    EXPECT_EQ(s.records()[0].text, "Weiter?");
    EXPECT_EQ(s.records()[0].caption, "Frage");
    EXPECT_EQ(s.records()[0].icon, MsgIcon::Question);
    EXPECT_EQ(s.records()[1].answer, MsgAnswer::Cancel);
}

TEST(MessageService, AnswerThatIsNoButtonOfTheBoxFallsBackToDefault) {
    ScopedScriptedMessages scripted;
    auto& s = MessageService::instance();
    s.queueAnswer(MsgAnswer::Yes);  // an OK box has no "Yes"
    EXPECT_EQ(s.show("Hinweis", "", MsgButtons::Ok), MsgAnswer::Ok);
    EXPECT_EQ(s.pendingAnswers(), 0u);
}

TEST(MessageService, CommandLineTakesTheStatedDefault) {
    auto& s = MessageService::instance();
    s.clear();
    s.setMode(MessageService::Mode::CommandLine);
    EXPECT_EQ(s.show("Kürzere Elementgröße verwenden?", "Frage", MsgButtons::YesNo, MsgIcon::Question,
                     MsgAnswer::No),
              MsgAnswer::No);
    EXPECT_EQ(s.show("x", "", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Retry), MsgAnswer::Yes);
    s.clear();
}

// A host that runs for long answers boxes without end: only the latest are kept.
TEST(MessageService, KeepsOnlyTheLatestBoxes) {
    ScopedScriptedMessages scripted;
    auto& s = MessageService::instance();
    const std::size_t n = MessageService::kMaxRecords + 250;
    for (std::size_t i = 0; i < n; ++i) s.show("Box " + std::to_string(i));
    ASSERT_EQ(s.records().size(), MessageService::kMaxRecords);
    EXPECT_EQ(s.records().front().text, "Box 250");
    EXPECT_EQ(s.records().back().text, "Box " + std::to_string(n - 1));
}
