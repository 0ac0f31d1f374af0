#pragma once
// Shared helpers of the load-combination settings tests: a document with an
// "input" element, scripted message boxes, and quick action set-up.

#include <gtest/gtest.h>

#include "common/loadcomb/lk_data.h"
#include "platform/ui/message_service.h"

class LKFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc = QXDOM_CreateDoc("");
        input = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "input");
    }
    void TearDown() override { QXDOM_CloseDoc(doc); }

    static const std::vector<ui::MessageRecord>& Messages() {
        return ui::MessageService::instance().records();
    }
    static bool Shown(const std::string& part) {
        for (const auto& r : Messages())
            if (r.text.find(part) != std::string::npos) return true;
        return false;
    }
    static LKEinwirkung Action(int einw, int groupEntry, int group, int category) {
        LKEinwirkung a;
        a.einw = einw;
        a.indexGruppe = groupEntry;
        a.indexGruppeHHHH = group;
        a.indexKategorie = category;
        return a;
    }

    ui::ScopedScriptedMessages messages;
    QXDOM_HANDLE doc = 0;
    QXDOM_HANDLE input = 0;
};
