#include <gtest/gtest.h>

#include <cstdlib>

#include "common/settings/reg_settings.h"

namespace {

// The process-wide rule every caller asks, on the default account (its own
// program, so no other test has configured another account first).
TEST(IsDeveloperUser, TwoSpellingsOfTheAccount) {
    unsetenv("DUDIRIVA");
    EXPECT_FALSE(settings::IsDeveloperUser());
    for (const char* v : {"KELFDEV", "Kelfdev"}) {
        setenv("DUDIRIVA", v, 1);
        EXPECT_TRUE(settings::IsDeveloperUser()) << v;
    }
    setenv("DUDIRIVA", "kelfdev", 1);
    EXPECT_FALSE(settings::IsDeveloperUser());
    unsetenv("DUDIRIVA");
}

}  // namespace
