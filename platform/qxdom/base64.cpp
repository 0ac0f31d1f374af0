#include "platform/qxdom/base64.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "platform/qxdom/side_by_side.h"

namespace qxdom {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

// Two characters at a time, for twelve bits: the pairs of characters of every 12-bit value, and the
// 12-bit value of every pair of bytes (index: first + 256 · second; −1 where either byte is outside
// the alphabet). Half the look-ups of one character at a time; results and refusals the same.
constexpr std::array<char, 2 * 4096> MakePairTable() {
    std::array<char, 2 * 4096> table{};
    for (int v = 0; v < 4096; ++v) {
        table[static_cast<std::size_t>(2 * v)] = kAlphabet[v >> 6];
        table[static_cast<std::size_t>(2 * v + 1)] = kAlphabet[v & 63];
    }
    return table;
}
constexpr auto kPairs = MakePairTable();

std::array<std::int16_t, 65536> MakePairDecodeTable() {
    std::array<std::int16_t, 65536> table{};
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const int a = kDecode[static_cast<std::size_t>(first)];
            const int b = kDecode[static_cast<std::size_t>(second)];
            table[static_cast<std::size_t>(first + 256 * second)] =
                static_cast<std::int16_t>((a | b) < 0 ? -1 : (a << 6) | b);
        }
    }
    return table;
}

// Made on first use, not by the compiler: 65,536 entries exceed the constant-evaluation steps some
// compilers allow.
using PairValues = std::array<std::int16_t, 65536>;
const PairValues& PairValueTable() {
    static const PairValues table = MakePairDecodeTable();
    return table;
}

int PairValue(const PairValues& table, const char* p) {
    return table[static_cast<unsigned char>(p[0]) + 256u * static_cast<unsigned char>(p[1])];
}

// Text from this many characters on is decoded on several threads.
constexpr std::size_t kParallelAb = std::size_t{4} << 20;

// `groups` whole groups of four characters into three bytes each; false at any character outside
// the alphabet ("=" included).
bool DecodeGroups(const char* text, std::size_t groups, std::uint8_t* out) {
    const PairValues& table = PairValueTable();
    for (std::size_t g = 0; g < groups; ++g, text += 4, out += 3) {
        const int hi = PairValue(table, text);
        const int lo = PairValue(table, text + 2);
        if ((hi | lo) < 0) return false;
        const auto v = static_cast<std::uint32_t>((hi << 12) | lo);
        out[0] = static_cast<std::uint8_t>(v >> 16);
        out[1] = static_cast<std::uint8_t>(v >> 8);
        out[2] = static_cast<std::uint8_t>(v);
    }
    return true;
}

}  // namespace

void AppendBase64(std::string& out, const std::uint8_t* data, std::size_t size) {
    const std::size_t start = out.size();
    out.resize(start + Base64Length(size));
    EncodeBase64(data, size, out.data() + start);
}

void EncodeBase64(const std::uint8_t* data, std::size_t size, char* p) {
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3, p += 4) {
        const std::uint32_t v =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        std::memcpy(p, kPairs.data() + 2 * (v >> 12), 2);
        std::memcpy(p + 2, kPairs.data() + 2 * (v & 0xFFF), 2);
    }
    const std::size_t rest = size - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{data[i]} << 16;
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = '=';
        *p++ = '=';
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = kAlphabet[(v >> 6) & 63];
        *p++ = '=';
    }
}

std::optional<ByteBuffer> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    ByteBuffer out(text.size() / 4 * 3 - pad);
    if (text.empty()) return out;
    // Every group but the last is whole; "=" is allowed only in the last.
    const std::size_t ganze = text.size() / 4 - 1;
    bool ok = true;
    if (ganze * 4 < kParallelAb) {
        ok = DecodeGroups(text.data(), ganze, out.data());
    } else {
        // Large arrays (result sets of a slab) are decoded in slices side by side: the groups are
        // independent, so the bytes are the same whatever the number of threads.
        constexpr std::size_t kScheibe = std::size_t{1} << 18;  // groups per slice: 1 MiB of text
        std::atomic<bool> gut{true};
        ForEachSideBySide((ganze + kScheibe - 1) / kScheibe, [&](std::size_t t) {
            const std::size_t von = t * kScheibe;
            const std::size_t bis = std::min(ganze, von + kScheibe);
            if (!DecodeGroups(text.data() + 4 * von, bis - von, out.data() + 3 * von)) gut = false;
        });
        ok = gut;
    }
    if (!ok) return std::nullopt;

    const char* last = text.data() + 4 * ganze;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const unsigned char c = static_cast<unsigned char>(last[k]);
        int d = kDecode[c];
        if (d < 0) {
            if (!(c == '=' && k >= 4 - pad)) return std::nullopt;
            d = 0;
        }
        v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Bits below the last full byte must be zero in canonical Base64.
    if (pad == 2 && (v & 0xFFFF) != 0) return std::nullopt;
    if (pad == 1 && (v & 0xFF) != 0) return std::nullopt;
    std::uint8_t* o = out.data() + 3 * ganze;
    *o++ = static_cast<std::uint8_t>(v >> 16);
    if (pad < 2) *o++ = static_cast<std::uint8_t>(v >> 8);
    if (pad < 1) *o = static_cast<std::uint8_t>(v);
    return out;
}

}  // namespace qxdom
