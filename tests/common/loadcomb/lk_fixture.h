#pragma once
// Shared helpers of the load-combination settings tests: a document with an
// "input" element, the warnings the settings kept, and quick action set-up. The
// settings never show a box themselves: every test ends with none shown.

#include <gtest/gtest.h>

#include "common/loadcomb/lk_data.h"
#include "platform/ui/message_service.h"

class LKFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc = QXDOM_CreateDoc("");
        input = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "input");
    }
    void TearDown() override {
        QXDOM_CloseDoc(doc);
        EXPECT_TRUE(ui::MessageService::instance().records().empty());
    }

    // Whether `lk` warned with a text holding `part` since the test began; every
    // warning is marked as one.
    bool Said(CLKData& lk, const std::string& part) {
        for (PositionsMeldung& m : lk.NimmMeldungen()) said_.push_back(std::move(m));
        for (const PositionsMeldung& m : said_) {
            EXPECT_EQ(m.art, MeldungsArt::Warnung) << m.text;
            if (m.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Whether `lk` warned at all since the test began.
    bool SaidAnything(CLKData& lk) { return Said(lk, ""); }
    static LKEinwirkung Action(int einw, int groupEntry, int group, int category) {
        LKEinwirkung a;
        a.einw = einw;
        a.indexGruppe = groupEntry;
        a.indexGruppeHHHH = group;
        a.indexKategorie = category;
        return a;
    }

    ui::ScopedScriptedMessages messages;
    std::vector<PositionsMeldung> said_;
    QXDOM_HANDLE doc = 0;
    QXDOM_HANDLE input = 0;
};
