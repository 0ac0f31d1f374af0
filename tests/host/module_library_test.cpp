#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

// The host knows the module only by its file and its unmangled export names.
TEST(ModuleLibrary, LoadsAndExportsItsVersionByPlainName) {
    void* lib = dlopen(KELF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using VersionFn = const char* (*)();
    auto version = reinterpret_cast<VersionFn>(dlsym(lib, "kelfModuleVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()), "0.1");
    dlclose(lib);
}

// The design summary of the calculation is an export too; before any calculation it is empty.
TEST(ModuleLibrary, DesignSummaryIsEmptyBeforeAnyCalculation) {
    void* lib = dlopen(KELF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using DesignFn = const char* (*)(int*);
    auto design = reinterpret_cast<DesignFn>(dlsym(lib, "kelfCalcDesignSummary"));
    ASSERT_NE(design, nullptr);
    int failed = -1;
    EXPECT_EQ(std::string(design(&failed)), "");
    EXPECT_EQ(failed, 0);
    EXPECT_NE(design(nullptr), nullptr);
    dlclose(lib);
}
