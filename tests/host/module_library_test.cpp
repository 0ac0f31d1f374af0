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
