#include "model/results/ergebnis_feld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>

namespace {

// N = 10 nodes, LF = 3 load cases, LK = 2 combination entries, C = 36.
struct WorkedExample : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(feld.Alloc(10, 3, 2, 36)); }
    CErgebnisFeld feld;
};

TEST_F(WorkedExample, SizeFollowsSlotsTimesRowsTimesComponents) {
    // (3 + 2 + 2) slots x (10 + 5) rows x 36 components = 7 x 15 x 36 = 3780.
    EXPECT_EQ(feld.GetValueCount(), 3780);
    EXPECT_EQ(feld.GetByteSize(), 8 * 3780);
    EXPECT_EQ(feld.ToBytes().size(), 8u * 3780u);
    for (int n = 0; n < feld.GetRowCount(); ++n)
        for (int s = 0; s < feld.GetSlotCount(); ++s)
            for (int c = 0; c < 36; ++c) ASSERT_EQ(feld.Get(n, s, c), 0.0);
}

TEST_F(WorkedExample, IndexRuleOfNodeTwoSlotFourComponentFive) {
    // Slot 4 = LF + 1 is combination entry 1; element 5 + (4 + 2 x 7) x 36 = 653.
    EXPECT_EQ(feld.SlotOfCombination(1), 4);
    ASSERT_TRUE(feld.Set(2, 4, 5, 12.5));
    EXPECT_EQ(feld.GetData()[653], 12.5);
    EXPECT_EQ(feld.Get(2, 4, 5), 12.5);
    // Little-endian IEEE bytes in index order.
    const auto bytes = feld.ToBytes();
    // 12.5 = 0x4029000000000000: lowest byte first.
    const std::uint8_t expected[8] = {0, 0, 0, 0, 0, 0, 0x29, 0x40};
    EXPECT_EQ(std::memcmp(bytes.data() + 8 * 653, expected, 8), 0);
}

TEST_F(WorkedExample, NamedSlotsAndRows) {
    EXPECT_EQ(feld.SlotOfLoadCase(1), 0);
    EXPECT_EQ(feld.SlotOfLoadCase(3), 2);
    EXPECT_EQ(feld.SlotOfCombination(0), 3);  // load-case extremum case
    EXPECT_EQ(feld.SlotCombinationExtremum(), 5);
    EXPECT_EQ(feld.SlotSpare(), 6);
    EXPECT_EQ(feld.RowMaximum(), 11);
    EXPECT_EQ(feld.RowMinimum(), 12);
    // The last cell of the last summary row is the last double of the storage.
    ASSERT_TRUE(feld.Set(14, 6, 35, -1.0));
    EXPECT_EQ(feld.GetData()[3779], -1.0);
}

TEST_F(WorkedExample, OutOfRangeIndicesReadZeroAndRefuseWrites) {
    ASSERT_TRUE(feld.Set(0, 0, 0, 7.0));
    struct Case {
        int node, slot, component;
    };
    const Case bad[] = {
        {-1, 0, 0}, {15, 0, 0}, {1000000, 0, 0},  // node rows are 0 .. N + 4
        {0, -1, 0}, {0, 7, 0},                    // slots are 0 .. LF + LK + 1
        {0, 0, -1}, {0, 0, 36},                   // components are 0 .. 35
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(::testing::Message() << c.node << "," << c.slot << "," << c.component);
        EXPECT_FALSE(feld.IsValidIndex(c.node, c.slot, c.component));
        EXPECT_EQ(feld.Get(c.node, c.slot, c.component), 0.0);
        EXPECT_FALSE(feld.Set(c.node, c.slot, c.component, 99.0));
    }
    // No refused write landed anywhere in the storage.
    for (int i = 1; i < 3780; ++i) ASSERT_EQ(feld.GetData()[i], 0.0) << i;
    EXPECT_EQ(feld.Get(0, 0, 0), 7.0);
}

// The checked-once access: a slot's 36 values and a row's 7 x 36 values lie where the index rule
// puts them, the last row and slot end at the last double, and every index the rule refuses
// gives an empty range.
TEST_F(WorkedExample, SlotAndRowValuesFollowTheIndexRuleAndRefuseBadIndices) {
    const std::span<double> slot = feld.SlotValues(2, 4);
    ASSERT_EQ(slot.size(), 36u);
    EXPECT_EQ(slot.data(), feld.GetData() + 648);  // (4 + 2 x 7) x 36
    slot[5] = 12.5;
    EXPECT_EQ(feld.Get(2, 4, 5), 12.5);
    const std::span<double> row = feld.RowValues(2);
    ASSERT_EQ(row.size(), 7u * 36u);
    EXPECT_EQ(row[4 * 36 + 5], 12.5);
    EXPECT_EQ(feld.SlotValues(14, 6).data() + 35, feld.GetData() + 3779);
    EXPECT_EQ(feld.RowValues(14).data() + 7 * 36 - 1, feld.GetData() + 3779);
    const CErgebnisFeld& lesend = feld;
    EXPECT_EQ(lesend.SlotValues(2, 4).data(), slot.data());
    EXPECT_EQ(lesend.RowValues(2).data(), row.data());

    struct Case {
        int node, slot;
    };
    for (const Case& c : {Case{-1, 0}, Case{15, 0}, Case{0, -1}, Case{0, 7}}) {
        SCOPED_TRACE(::testing::Message() << c.node << "," << c.slot);
        EXPECT_TRUE(feld.SlotValues(c.node, c.slot).empty());
        EXPECT_TRUE(lesend.SlotValues(c.node, c.slot).empty());
    }
    EXPECT_TRUE(feld.RowValues(-1).empty());
    EXPECT_TRUE(feld.RowValues(15).empty());
    feld.Free();
    EXPECT_TRUE(feld.SlotValues(0, 0).empty());
    EXPECT_TRUE(lesend.RowValues(0).empty());
}

TEST_F(WorkedExample, FreeKeepsCountsAndMakesEveryAccessHarmless) {
    ASSERT_TRUE(feld.Set(3, 1, 2, 4.0));
    feld.Free();
    feld.Free();  // twice is harmless
    EXPECT_FALSE(feld.HasData());
    EXPECT_EQ(feld.GetData(), nullptr);
    EXPECT_EQ(feld.Get(3, 1, 2), 0.0);
    EXPECT_FALSE(feld.Set(3, 1, 2, 1.0));
    EXPECT_EQ(feld.GetNodeCount(), 10);
    EXPECT_EQ(feld.GetByteSize(), 8 * 3780);
    EXPECT_TRUE(feld.ToBytes().empty());
}

TEST_F(WorkedExample, AllocAgainReplacesStorageWithZeros) {
    ASSERT_TRUE(feld.Set(1, 1, 1, 3.0));
    ASSERT_TRUE(feld.Alloc(2, 1, 1, 4));  // bedding shape
    EXPECT_EQ(feld.GetValueCount(), (1 + 1 + 2) * (2 + 5) * 4);
    EXPECT_EQ(feld.Get(1, 1, 1), 0.0);
    EXPECT_FALSE(feld.Set(0, 0, 4, 1.0));  // the bedding has 4 components
}

TEST_F(WorkedExample, BytesRoundTripOnlyWithTheExactLength) {
    ASSERT_TRUE(feld.Set(9, 5, 17, 3.25));
    ASSERT_TRUE(feld.Set(11, 4, 0, -0.004));
    const auto bytes = feld.ToBytes();

    CErgebnisFeld copy;
    ASSERT_TRUE(copy.Alloc(10, 3, 2, 36));
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 8);
    EXPECT_FALSE(copy.FromBytes(shorter));
    EXPECT_EQ(copy.Get(9, 5, 17), 0.0);
    ASSERT_TRUE(copy.FromBytes(bytes));
    EXPECT_EQ(copy.Get(9, 5, 17), 3.25);
    EXPECT_EQ(copy.Get(11, 4, 0), -0.004);

    // Stored with other combination counts: the size differs, the read is refused.
    CErgebnisFeld other;
    ASSERT_TRUE(other.Alloc(10, 3, 3, 36));
    EXPECT_FALSE(other.FromBytes(bytes));
}

TEST(ErgebnisFeld, NewArrayHasNoStorage) {
    CErgebnisFeld feld;
    EXPECT_FALSE(feld.HasData());
    EXPECT_EQ(feld.Get(0, 0, 0), 0.0);
    EXPECT_FALSE(feld.Set(0, 0, 0, 1.0));
}

TEST(ErgebnisFeld, NegativeDimensionsAreRefused) {
    CErgebnisFeld feld;
    EXPECT_FALSE(feld.Alloc(-1, 3, 2, 36));
    EXPECT_FALSE(feld.HasData());
    EXPECT_FALSE(feld.Alloc(10, 3, 2, -36));
    EXPECT_FALSE(feld.HasData());
}

TEST(ErgebnisFeld, ByteSizeForCountsWithoutAllocating) {
    // The "Ergebnis" attribute of 2 load cases, 3 combinations, 100 nodes:
    // (2 + 3 + 2) x (100 + 5) x 36 x 8 bytes.
    EXPECT_EQ(CErgebnisFeld::ByteSizeFor(100, 2, 3, 36), 7 * 105 * 36 * 8);
    // 100 000 nodes, 100 load cases, 100 combinations: about 5.8 GB, past 2^31.
    EXPECT_EQ(CErgebnisFeld::ByteSizeFor(100000, 100, 100, 36), std::int64_t{202} * 100005 * 36 * 8);
    EXPECT_EQ(CErgebnisFeld::ByteSizeFor(-1, 2, 3, 36), 0);
}

}  // namespace
