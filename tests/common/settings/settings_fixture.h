/*
 * Builds temporary folders for a test and points the program at them through environment
 * variables. SetUp sends each variable through Set, which notes its former value, and TearDown
 * restores what was noted. A derived fixture must call this SetUp before anything that needs the
 * folders.
 */
#pragma once
// A private world for one test: program folder <root>/bin, configuration
// folder <root>/config (a fresh registry), common data folder <root>/common.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

class SettingsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.valid());
        root_ = temp_.path();
        std::filesystem::create_directories(root_ / "bin");
        std::filesystem::create_directories(root_ / "config");
        std::filesystem::create_directories(root_ / "common");
        Set("KELF_PROGRAM_DIR", (root_ / "bin").string());
        Set("KELF_CONFIG_HOME", (root_ / "config").string());
        Set("KELF_COMMON_DATA_DIR", (root_ / "common").string());
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const std::string& value) {
        // Only the first change of a name is noted, so setting it repeatedly still restores the
        // value from before the test. An empty optional means the variable did not exist and is to
        // be unset again.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

    os::PrivateTempFolder temp_{"kelf-settings-test"};
    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> saved_;
    ui::ScopedScriptedMessages messages_;
};
