// The file fingerprint a save compares with: the same bytes give the same value however they are
// cut into pieces (a save feeds its buffer's flushes, a read the whole file), and a change of any
// one byte, in any lane, or of the length gives another.
#include "platform/qxdom/fingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::uint64_t In(const std::string& s, const std::vector<std::size_t>& schnitte) {
    qxdom::FingerprintStream f;
    std::size_t von = 0;
    for (const std::size_t bis : schnitte) {
        f.add(s.data() + von, bis - von);
        von = bis;
    }
    f.add(s.data() + von, s.size() - von);
    return f.value();
}

TEST(Fingerprint, SameBytesSameValueHoweverCutAnyChangedByteAnotherValue) {
    std::string s(1000, '\0');
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 37 + 11) % 251);
    const std::uint64_t ganz = In(s, {});
    for (const auto& schnitte : std::vector<std::vector<std::size_t>>{
             {1}, {7}, {8}, {9}, {3, 5, 13, 500, 999}, {0, 0, 1000}, {64, 128, 129, 130, 131}})
        EXPECT_EQ(In(s, schnitte), ganz);
    for (std::size_t i = 0; i < 24; ++i) {  // every lane, at the start, in the middle, at the end
        for (const std::size_t stelle : {i, 500 + i, s.size() - 1 - i}) {
            std::string t = s;
            t[stelle] = static_cast<char>(t[stelle] ^ 1);
            EXPECT_NE(In(t, {}), ganz) << stelle;
        }
    }
    // Two bytes of one lane swapped, or a zero byte added at the end.
    std::string t = s;
    std::swap(t[3], t[11]);
    EXPECT_NE(In(t, {}), ganz);
    EXPECT_NE(In(s + std::string(1, '\0'), {}), ganz);
    EXPECT_NE(In(std::string(), {}), In(std::string(1, '\0'), {}));
}

// Changes that leave a weak word hash unchanged: the same bit of two words of one lane flipped
// (one flip undoing the other), words of one lane swapped, zero words added at the end; on a
// stream of many stripes fed in pieces of every kind of length.
TEST(Fingerprint, PairsOfChangesInOneLaneAndLongStreams) {
    std::string s(100000, '\0');
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 131 + 7) % 253);
    const std::uint64_t ganz = In(s, {});
    EXPECT_EQ(In(s, {1, 33, 64, 65, 4097, 50000, 50031, 99999}), ganz);
    for (const std::size_t abstand : {32, 64, 320}) {
        for (const int bit : {0, 7}) {
            std::string t = s;
            for (const std::size_t stelle : {std::size_t{5007}, 5007 + abstand})
                t[stelle] = static_cast<char>(t[stelle] ^ (1 << bit));
            EXPECT_NE(In(t, {}), ganz) << abstand << " " << bit;
        }
        std::string t = s;
        std::swap_ranges(t.begin() + 800, t.begin() + 808,
                         t.begin() + 800 + static_cast<std::ptrdiff_t>(abstand));
        EXPECT_NE(In(t, {}), ganz) << abstand;
    }
    EXPECT_NE(In(s + std::string(8, '\0'), {}), ganz);
    EXPECT_NE(In(s + std::string(32, '\0'), {}), ganz);
}

}  // namespace
