/*
 * Gives each position test its own project folder, registered program data and known settings, so
 * that documents can be written, read back and checked without a user. SetUp registers the version
 * and name that a written document carries; NewDocument then builds a document in that folder with
 * header, "info" and "input". Messages shown through a connected sink can be read from Messages(),
 * and TearDown takes back the dialog hook of the variable list.
 */
#pragma once
// A position of the slab module in a private project folder, with a fresh
// registry and scripted message boxes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/position/base_data.h"
#include "common/settings/prog_db.h"
#include "common/settings/reg_settings.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

// The smallest module built on the base: no elements of its own.
class TestPosition : public CBaseData {
public:
    bool CheckPlausibility(std::vector<std::string>& messages, int) override {
        messages.clear();
        return true;
    }
};

class PositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project_.valid());
        // A folder given from outside is kept; otherwise the settings go into the project folder.
        // This has to be decided before the settings are written below.
        if (const char* home = std::getenv("KELF_CONFIG_HOME"); home == nullptr || *home == '\0') {
            std::filesystem::create_directories(project_.path() / "config");
            setenv("KELF_CONFIG_HOME", (project_.path() / "config").string().c_str(), 1);
        }
        settings::ProgDBEntry entry;
        entry.progId = "KELF";
        entry.progName = "Hochbaudeckenplatte";
        entry.progVersion = kModuleVersion;
        settings::theProgDB().Add("KELF", "", entry);
        // Tests change such flags, so they are set anew before each one.
        SetFlag("bWemo", 0);
        SetFlag("bAlwaysWemoTab", 0);
        SetFlag("bLTWarning", 1);
    }
    void TearDown() override { CVarDefList::SetUnavailableValuesDialog(nullptr); }

    static void SetFlag(const char* name, int value) {
        settings::theRegSettings().WriteLong("", name, value);
    }

    // A new position document in the project folder with the common elements.
    QXDOM_HANDLE NewDocument(const std::string& name) {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc(Path(name));
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_SetString(root, "progname", "KELF");
        QXDOM_SetString(root, "modulename", "");
        QXDOM_SetString(root, "version", "13.00");
        QXDOM_AddChildElement(root, "info");
        QXDOM_AddChildElement(root, "input");
        return doc;
    }
    std::string Path(const std::string& name) const { return (project_.path() / name).string(); }
    static const std::vector<ui::MessageRecord>& Messages() {
        return ui::MessageService::instance().records();
    }

    // Documents carry this as "13.00"; a document version above it counts as newer.
    static constexpr double kModuleVersion = 13.0;
    os::PrivateTempFolder project_{"kelf-position-test"};
    ui::ScopedScriptedMessages messages_;
};
