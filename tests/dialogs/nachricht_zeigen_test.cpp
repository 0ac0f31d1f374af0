// What a helper returns instead of showing it reaches the screen as the helper's own box did:
// the same text, caption and sign.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/diagnosen_zeigen.h"
#include "foundation/util/shell_documents.h"

TEST(NachrichtZeigen, AFailedStartOrMissingDocumentIsShownWithItsCaptionAndSign) {
    ui::ScopedScriptedMessages messages;
    EXPECT_FALSE(kelf::Gestartet(util::StartProcess(std::vector<std::string>{"/no/such/kelf-program"})));
    EXPECT_FALSE(kelf::Gestartet(util::PrintFile("/no/such/bericht.rtf")));
    EXPECT_TRUE(kelf::Gestartet(util::StartResult{}));
    kelf::ZeigeNachricht({});

    const auto& records = ui::MessageService::instance().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].caption, "Error");
    EXPECT_EQ(records[0].icon, ui::MsgIcon::Information);
    EXPECT_FALSE(records[0].text.empty());
    EXPECT_EQ(records[1].text, "Datei '/no/such/bericht.rtf' nicht gefunden!");
    EXPECT_EQ(records[1].caption, "");
    EXPECT_EQ(records[1].icon, ui::MsgIcon::None);
}
