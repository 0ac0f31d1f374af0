// The file fingerprint a save compares with: the same bytes give the same value however they are
// cut into pieces (a save feeds its buffer's flushes, a read the whole file), and a change of any
// one byte, in any lane, or of the length gives another.
#include "platform/qxdom/fingerprint.h"

#include <gtest/gtest.h>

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

}  // namespace
