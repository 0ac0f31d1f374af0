#include <gtest/gtest.h>

#include "model/kelf_data.h"

TEST(KelfDocument, Placeholder) {
    CKelfData d;
    EXPECT_EQ(d.AnzahlKollektive(), 0);
}
