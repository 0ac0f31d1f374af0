// kelfCreateRTF as a host calls it: by its plain name from the module library,
// on a position document the library opened.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/folders.h"

namespace {

namespace fs = std::filesystem;

class ModulBericht : public ::testing::Test {
protected:
    void SetUp() override {
        lib_ = dlopen(KELF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib_, nullptr) << dlerror();
        open_ = reinterpret_cast<Open>(dlsym(lib_, "kelfDocOpen"));
        close_ = reinterpret_cast<Close>(dlsym(lib_, "kelfDocClose"));
        rtf_ = reinterpret_cast<Rtf>(dlsym(lib_, "kelfCreateRTF"));
        fehler_ = reinterpret_cast<Fehler>(dlsym(lib_, "kelfCreateRTFError"));
        ASSERT_TRUE(open_ && close_ && rtf_ && fehler_);
        ASSERT_TRUE(ordner_.valid());
        fs::create_directory(ordner_.path() / "Projekt A");
        pos_ = ordner_.path() / "Projekt A" / "Decke EG.qxx";
        // The two-field example's system, without results.
        fs::copy_file(fs::path(std::getenv("KELF_SOURCE_DIR")) / "examples" / "aufbau" / "platte-system.qxx",
                      pos_);
    }
    void TearDown() override {
        if (lib_ != nullptr) dlclose(lib_);
    }

    using Open = std::uint32_t (*)(const char*);
    using Close = int (*)(std::uint32_t);
    using Rtf = int (*)(std::uint32_t, int);
    using Fehler = const char* (*)();
    void* lib_ = nullptr;
    Open open_ = nullptr;
    Close close_ = nullptr;
    Rtf rtf_ = nullptr;
    Fehler fehler_ = nullptr;
    os::PrivateTempFolder ordner_{"kelf-modul-bericht"};
    fs::path pos_;
};

TEST_F(ModulBericht, WritesBesideThePositionKeepingTheCaseOfItsPath) {
    const std::uint32_t doc = open_(pos_.c_str());
    ASSERT_NE(doc, 0u);
    // Flag 0 only reads.
    EXPECT_EQ(rtf_(doc, 0), 0);
    EXPECT_FALSE(fs::exists(ordner_.path() / "Projekt A" / "Decke EG.rtf"));
    // The position is not calculated: written, without the result chapters, and said so.
    EXPECT_EQ(rtf_(doc, 1), 1) << fehler_();
    EXPECT_TRUE(fs::exists(ordner_.path() / "Projekt A" / "Decke EG.rtf"));
    EXPECT_NE(std::string(fehler_()).find("nicht berechnet"), std::string::npos) << fehler_();
    close_(doc);
}

TEST_F(ModulBericht, AnUnwritableFolderIsAFailureThatLeavesNoFile) {
    const std::uint32_t doc = open_(pos_.c_str());
    ASSERT_NE(doc, 0u);
    fs::remove_all(ordner_.path() / "Projekt A");
    EXPECT_EQ(rtf_(doc, 1), 3);
    EXPECT_NE(std::string(fehler_()), "");
    EXPECT_FALSE(fs::exists(ordner_.path() / "Projekt A"));
    close_(doc);
}

}  // namespace
