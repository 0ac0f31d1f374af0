#include "common/calcdoc/rtf_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CRtfData, MergeKeepsTheBytesInOrder) {
    CRtfData data;
    data.AddCopy("abc", 3);
    data.AddBlock(0);
    std::memcpy(data.AddBlock(5), "defgh", 5);
    data.Merge();
    ASSERT_EQ(data.GetCount(), 1);
    ASSERT_EQ(data.GetBlockSize(0), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.GetBlock(0)), 8), "abcdefgh");

    CRtfData empty;
    empty.Merge();
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(empty.GetBlockSize(0), 0u);

    CRtfData copy;
    copy.AddCopy("x", 1);
    copy.Copy(data);
    EXPECT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetBlockSize(0), 8u);
    EXPECT_EQ(copy.GetBlock(1), nullptr);
}

TEST(CRtfData, AdvanceMovesTheReadPositionOfOneBlock) {
    CRtfData data;
    data.AddBlock(32);
    data.ResetReadPos(0);
    const std::uint8_t* start = data.GetBlock(0);
    EXPECT_EQ(data.Advance(0, 10), start);
    EXPECT_EQ(data.Advance(0, 10), start + 10);
    data.RemoveAll();
    EXPECT_EQ(data.GetCount(), 0);
    EXPECT_EQ(data.Advance(0, 1), nullptr);
}
