#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

// The checks stored in a position document, read from the document the module has open: the
// example with a crack check, a deflection check and robustness reinforcement names all three, the
// one without any none, and no document none.
TEST(ModuleLibrary, StoredChecksOfAnOpenDocument) {
    void* lib = dlopen(KELF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using OpenFn = std::uint32_t (*)(const char*);
    using CloseFn = int (*)(std::uint32_t);
    using ChecksFn = const char* (*)(std::uint32_t);
    auto open = reinterpret_cast<OpenFn>(dlsym(lib, "kelfDocOpen"));
    auto close = reinterpret_cast<CloseFn>(dlsym(lib, "kelfDocClose"));
    auto checks = reinterpret_cast<ChecksFn>(dlsym(lib, "kelfDocStoredChecks"));
    ASSERT_TRUE(open && close && checks);
    const std::string beispiele = std::string(std::getenv("KELF_SOURCE_DIR")) + "/examples/";
    const struct {
        const char* datei;
        const char* nachweise;
    } faelle[] = {
        {"deckenplatte.qxx", "Rissnachweis\nVerformungsnachweis\nRobustheitsbewehrung\n"},
        {"platte.qxx", ""},
    };
    for (const auto& f : faelle) {
        const std::uint32_t doc = open((beispiele + f.datei).c_str());
        ASSERT_NE(doc, 0u) << f.datei;
        EXPECT_EQ(std::string(checks(doc)), f.nachweise) << f.datei;
        close(doc);
    }
    EXPECT_EQ(std::string(checks(0)), "");
    dlclose(lib);
}
