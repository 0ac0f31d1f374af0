// The file form of the document library: round trips, the file head,
// fingerprints, hostile and broken files, and saves that fail part-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/os/folders.h"
#include "platform/qxdom/base64.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxdom/zpack.h"
#include "tests/platform/os/ein_prozessor.h"
#include "tests/platform/qxdom/file_errors.h"

namespace {

namespace fs = std::filesystem;
using Digest = std::array<std::uint8_t, 16>;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

Digest Fingerprint(QXDOM_HANDLE element) {
    Digest d{};
    EXPECT_EQ(QXDOM_GetFingerPrint(element, d.data()), 1);
    return d;
}

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

const double kDoubles[] = {0.1,
                           1.0 / 3.0,
                           -0.0,
                           2.5,
                           123456789.123456789,
                           1e22,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::infinity()};

const char* const kTexts[] = {"",
                              "a<b>&\"c'd",
                              "Zeile 1\nZeile 2\r\n\tTab",
                              "Übergang rot/blau µ ²",
                              "  vorn und hinten  ",
                              "Steuer\x01zeichen",
                              "%d %s %lf"};

// The packed form of `data` made with zlib alone, as the library must write it: the length as 8 bytes
// little-endian, then one level-1 zlib stream; above one block, blocks of kPackBlock bytes each
// deflated afresh (ending byte-aligned, the last with the final block) behind a level-1 header and
// followed by the Adler-32 of all bytes.
std::vector<std::uint8_t> ReferencePack(const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out(8);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(std::uint64_t{data.size()} >> (8 * i));
    const std::size_t block = qxdom::kPackBlock;
    if (data.size() <= block) {
        uLongf n = compressBound(data.size());
        out.resize(8 + n);
        EXPECT_EQ(compress2(out.data() + 8, &n, data.data(), data.size(), Z_BEST_SPEED), Z_OK);
        out.resize(8 + n);
        return out;
    }
    out.push_back(0x78);
    out.push_back(0x01);
    for (std::size_t von = 0; von < data.size(); von += block) {
        const std::size_t n = std::min(block, data.size() - von);
        const bool last = von + n == data.size();
        z_stream zs{};
        EXPECT_EQ(deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
        std::vector<std::uint8_t> piece(deflateBound(&zs, n) + 16);
        zs.next_in = const_cast<Bytef*>(data.data() + von);
        zs.avail_in = static_cast<uInt>(n);
        zs.next_out = piece.data();
        zs.avail_out = static_cast<uInt>(piece.size());
        EXPECT_EQ(deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH), last ? Z_STREAM_END : Z_OK);
        out.insert(out.end(), piece.begin(), piece.end() - zs.avail_out);
        deflateEnd(&zs);
    }
    const uLong sum = adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size()));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(sum >> shift));
    return out;
}

std::vector<std::uint8_t> Pattern(std::size_t n, unsigned seed) {
    std::vector<std::uint8_t> v(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : v) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return v;
}

std::string Numbered(char letter, std::size_t i) {
    std::string name(1, letter);
    name += std::to_string(i);
    return name;
}

// A document with every attribute kind, repeated and nested children.
void Fill(QXDOM_HANDLE doc) {
    const auto root = QXDOM_GetRootElement(doc);
    QXDOM_SetString(root, "progname", "KELF");
    QXDOM_SetString(root, "modulename", "Platte");
    QXDOM_SetString(root, "version", "2.50");
    const auto input = QXDOM_AddChildElement(root, "input");
    for (int i = 0; i < 3; ++i) {
        const auto p = QXDOM_AddChildElement(input, "PunktDaten");
        QXDOM_SetInt(p, "nr", i - 1);
        QXDOM_SetDouble(p, "x", kDoubles[i]);
        const auto sub = QXDOM_AddChildElement(p, "sub");
        QXDOM_SetString(sub, "t", kTexts[i]);
    }
    QXDOM_AddChildElement(input, "LinienDaten");
    QXDOM_AddChildElement(input, "PunktDaten");  // a repeated name after another name
    const auto vals = QXDOM_AddChildElement(root, "werte");
    for (std::size_t i = 0; i < std::size(kDoubles); ++i)
        QXDOM_SetDouble(vals, Numbered('d', i), kDoubles[i]);
    for (std::size_t i = 0; i < std::size(kTexts); ++i) QXDOM_SetString(vals, Numbered('t', i), kTexts[i]);
    QXDOM_SetInt(vals, "imin", std::numeric_limits<int>::min());
    QXDOM_SetInt(vals, "imax", std::numeric_limits<int>::max());
    const auto res = QXDOM_AddChildElement(root, "result");
    const auto packed = Pattern(10000, 1);
    const auto plain = Pattern(4097, 2);
    QXDOM_SetBinData(res, "packed", packed.size(), packed.data(), 1);
    QXDOM_SetBinData(res, "plain", plain.size(), plain.data(), 0);
    QXDOM_SetBinData(res, "empty", 0, nullptr, 1);
    QXDOM_SetBinData(res, "emptyPlain", 0, nullptr, 0);
    std::vector<std::uint8_t> zeros(100000, 0);
    QXDOM_SetBinData(res, "zeros", zeros.size(), zeros.data(), 1);
}

// Compares two subtrees node by node: names, attribute names, kinds and exact values.
void ExpectSameTree(QXDOM_HANDLE a, QXDOM_HANDLE b) {
    ASSERT_EQ(QXDOM_GetElementName(a), QXDOM_GetElementName(b));
    auto ha = QXDOM_GetFirstAttrHandle(a);
    auto hb = QXDOM_GetFirstAttrHandle(b);
    for (; ha && hb; ha = QXDOM_GetNextAttrHandle(ha), hb = QXDOM_GetNextAttrHandle(hb)) {
        const std::string name = QXDOM_GetAttrNameByHandle(ha);
        SCOPED_TRACE(QXDOM_GetElementName(a) + "/" + name);
        ASSERT_EQ(name, QXDOM_GetAttrNameByHandle(hb));
        const int kind = QXDOM_GetAttrKindByHandle(ha);
        ASSERT_EQ(kind, QXDOM_GetAttrKindByHandle(hb));
        switch (kind) {
            case QXDOM_ATTR_INT:
                EXPECT_EQ(QXDOM_GetIntByHandle(ha), QXDOM_GetIntByHandle(hb));
                break;
            case QXDOM_ATTR_DOUBLE:
                EXPECT_EQ(Bits(QXDOM_GetDoubleByHandle(ha)), Bits(QXDOM_GetDoubleByHandle(hb)));
                break;
            case QXDOM_ATTR_STRING:
                EXPECT_EQ(QXDOM_GetStringByHandle(ha), QXDOM_GetStringByHandle(hb));
                break;
            case QXDOM_ATTR_BINARY: {
                const std::size_t n = QXDOM_GetBinDataLengthByHandle(ha);
                ASSERT_EQ(n, QXDOM_GetBinDataLengthByHandle(hb));
                std::vector<std::uint8_t> va(n), vb(n);
                QXDOM_GetBinDataByHandle(ha, va.data(), n);
                QXDOM_GetBinDataByHandle(hb, vb.data(), n);
                EXPECT_EQ(va, vb);
                break;
            }
            default:
                ADD_FAILURE() << "unknown kind " << kind;
        }
    }
    EXPECT_EQ(ha, 0u);
    EXPECT_EQ(hb, 0u);
    ASSERT_EQ(QXDOM_GetChildCount(a), QXDOM_GetChildCount(b));
    for (auto ca = QXDOM_FindFirstChild(a, ""), cb = QXDOM_FindFirstChild(b, ""); ca && cb;
         ca = QXDOM_FindNextChild(ca, ""), cb = QXDOM_FindNextChild(cb, ""))
        ExpectSameTree(ca, cb);
}

const std::vector<qxdom_test::FileError>& Boxes() {
    return qxdom_test::FileErrors();
}

class QxdomFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.valid()) << tmp.error(); }
    fs::path file(const std::string& name) const { return tmp.path() / name; }
    os::PrivateTempFolder tmp{"qxdom-test"};
    qxdom_test::RecordedFileErrors messages;
};

TEST_F(QxdomFile, RoundTripKeepsEveryKindOrderAndValue) {
    const auto doc = QXDOM_CreateDoc(file("a.qxx").string());
    Fill(doc);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1) << QXDOM_GetLastError();
    const auto back = QXDOM_OpenDoc(file("a.qxx").string());
    ASSERT_NE(back, 0u) << QXDOM_GetLastError();
    ExpectSameTree(QXDOM_GetRootElement(doc), QXDOM_GetRootElement(back));
    EXPECT_EQ(Fingerprint(QXDOM_GetRootElement(doc)), Fingerprint(QXDOM_GetRootElement(back)));
    // Saving what was read gives the same bytes.
    ASSERT_EQ(QXDOM_SaveDocAs(back, file("b.qxx").string()), 1);
    EXPECT_EQ(ReadFile(file("a.qxx")), ReadFile(file("b.qxx")));
    EXPECT_EQ(QXDOM_GetCompleteFileName(back), file("b.qxx").string());
    QXDOM_CloseDoc(doc);
    QXDOM_CloseDoc(back);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(QxdomFile, PackingFlagPacksWhereItPays) {
    // Base64 makes 4 characters of 3 bytes; packed zeros shrink to almost nothing;
    // noise cannot be packed and is stored plain (still byte-exact).
    constexpr std::size_t kBytes = 3u << 20;
    const std::vector<std::uint8_t> zeros(kBytes, 0);
    const auto noise = Pattern(kBytes, 9);
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>* data;
        int pack;
        bool small;  // file far below the Base64 size of the data
    };
    const Case cases[] = {
        {"zeros packed", &zeros, 1, true},
        {"zeros plain", &zeros, 0, false},
        {"noise packed", &noise, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = file(std::string(c.name) + ".qxx");
        const auto doc = QXDOM_CreateDoc(p.string());
        QXDOM_SetBinData(QXDOM_GetRootElement(doc), "data", c.data->size(), c.data->data(), c.pack);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
        const auto size = fs::file_size(p);
        if (c.small)
            EXPECT_LT(size, kBytes / 100);
        else
            EXPECT_GE(size, kBytes / 3 * 4);
        const auto back = QXDOM_OpenDoc(p.string());
        EXPECT_EQ(QXDOM_GetBinDataVector(QXDOM_GetRootElement(back), "data"), *c.data);
        QXDOM_CloseDoc(back);
    }
}

// A large array set to be packed is held in its packed form until it is read: its length, its
// bytes through every reader, the fingerprint and the saved file are those of the same array set
// plain or read back from the file, also after it has been read and saved again.
TEST_F(QxdomFile, LargePackedArrayReadsAndSavesAsItsBytes) {
    constexpr std::size_t n = (9u << 20) + 777;
    std::vector<std::uint8_t> data(n, 0);
    const auto noise = Pattern(n, 5);
    for (std::size_t i = 0; i < n; ++i)
        if ((i / 512) % 4 == 1) data[i] = noise[i];
    const auto packedDoc = QXDOM_CreateDoc(file("gepackt.qxx").string());
    const auto plainDoc = QXDOM_CreateDoc(file("plain.qxx").string());
    const auto e = QXDOM_GetRootElement(packedDoc);
    ASSERT_EQ(QXDOM_SetBinData(e, "data", n, data.data(), 1), 1);
    ASSERT_EQ(QXDOM_SetBinData(QXDOM_GetRootElement(plainDoc), "data", n, data.data(), 0), 1);
    EXPECT_EQ(QXDOM_GetBinDataLength(e, "data"), n);
    EXPECT_EQ(QXDOM_GetBinDataLengthByHandle(QXDOM_GetFirstAttrHandle(e)), n);
    EXPECT_EQ(Fingerprint(e), Fingerprint(QXDOM_GetRootElement(plainDoc)));
    ASSERT_EQ(QXDOM_SaveDoc(packedDoc), 1) << QXDOM_GetLastError();
    EXPECT_LT(fs::file_size(file("gepackt.qxx")), n / 2);  // written packed

    const auto back = QXDOM_OpenDoc(file("gepackt.qxx").string());
    ASSERT_NE(back, 0u) << QXDOM_GetLastError();
    EXPECT_TRUE(QXDOM_GetBinDataVector(QXDOM_GetRootElement(back), "data") == data);
    std::vector<std::uint8_t> kopie(n + 1, 0xAB);
    EXPECT_EQ(QXDOM_GetBinDataByHandle(QXDOM_GetFirstAttrHandle(e), kopie.data(), kopie.size()), n);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), kopie.begin()));
    EXPECT_EQ(QXDOM_GetBinData(e, "data", kopie.data(), 10), 10u);
    EXPECT_TRUE(QXDOM_GetBinDataVector(e, "data") == data);
    EXPECT_EQ(Fingerprint(e), Fingerprint(QXDOM_GetRootElement(back)));
    ASSERT_EQ(QXDOM_SaveDocAs(packedDoc, file("wieder.qxx").string()), 1);
    EXPECT_EQ(ReadFile(file("gepackt.qxx")), ReadFile(file("wieder.qxx")));
    QXDOM_CloseDoc(back);
    QXDOM_CloseDoc(packedDoc);
    QXDOM_CloseDoc(plainDoc);
}

// Base64 as RFC 4648 spells it (its test vectors), and every byte value in every place of a group
// against a character-by-character encoding; refused: a character outside the alphabet in any
// place of a group, "=" before the end, a length that is no multiple of four.
TEST(QxdomBase64, EncodesAndDecodesAsTheStandardSpellsIt) {
    const std::pair<const char*, const char*> vektoren[] = {{"", ""},
                                                            {"f", "Zg=="},
                                                            {"fo", "Zm8="},
                                                            {"foo", "Zm9v"},
                                                            {"foob", "Zm9vYg=="},
                                                            {"fooba", "Zm9vYmE="},
                                                            {"foobar", "Zm9vYmFy"}};
    for (const auto& [klar, kodiert] : vektoren) {
        std::string text;
        qxdom::AppendBase64(text, reinterpret_cast<const std::uint8_t*>(klar), std::strlen(klar));
        EXPECT_EQ(text, kodiert);
        const auto back = qxdom::DecodeBase64(kodiert);
        ASSERT_TRUE(back.has_value()) << kodiert;
        EXPECT_EQ(std::string(back->begin(), back->end()), klar);
    }
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    for (int a = 0; a < 256; ++a)
        for (const int b : {0, 1, 127, 128, 255, a})
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                       static_cast<std::uint8_t>(255 - a)});
    std::string zeichenweise;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t v =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (const int shift : {18, 12, 6, 0}) zeichenweise += alphabet[(v >> shift) & 63];
    }
    std::string text;
    qxdom::AppendBase64(text, bytes.data(), bytes.size());
    EXPECT_EQ(text, zeichenweise);
    const auto back = qxdom::DecodeBase64(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()));
    for (int c = 0; c < 256; ++c) {
        if (std::strchr(alphabet, c) != nullptr && c != 0) continue;
        for (std::size_t stelle = 0; stelle < 8; ++stelle) {
            std::string kaputt = "QUJDRA==";
            if (stelle < 4) kaputt = "QUJDREVG";
            kaputt[stelle] = static_cast<char>(c);
            if (c == '=' && stelle >= 6) continue;  // padding where it belongs
            EXPECT_FALSE(qxdom::DecodeBase64(kaputt).has_value()) << c << " " << stelle;
        }
    }
    EXPECT_FALSE(qxdom::DecodeBase64("QUJDRA=").has_value());
}

// Long Base64 texts are decoded in slices side by side: the bytes are those of a plain decoding
// (each group of four characters to three bytes, RFC 4648) whatever the length and padding, and a
// character outside the alphabet or an inner "=" is refused in any slice, the last one included.
TEST(QxdomBase64, LongTextsDecodeInSlicesAsAWhole) {
    for (const std::size_t n :
         {std::size_t{6} << 20, (std::size_t{6} << 20) + 1, (std::size_t{6} << 20) + 2}) {
        const auto data = Pattern(n, 11);
        std::string text;
        qxdom::AppendBase64(text, data.data(), data.size());
        const auto back = qxdom::DecodeBase64(text);
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_TRUE(std::equal(data.begin(), data.end(), back->begin(), back->end())) << n;
        for (const std::size_t stelle : {std::size_t{5}, text.size() / 2 + 1, text.size() - 9}) {
            for (const char falsch : {'!', '='}) {
                std::string kaputt = text;
                kaputt[stelle] = falsch;
                EXPECT_FALSE(qxdom::DecodeBase64(kaputt).has_value()) << n << " " << stelle << falsch;
            }
        }
    }
}

// Arrays of several MiB are packed in blocks side by side; the result must still be one zlib
// stream that any inflater reads (checked here by zlib's own one-call reader, which also checks
// the Adler-32 trailer), the same bytes on every run, and hardly larger than one stream.
TEST(QxdomPack, LargeArraysPackToOneStreamAnyReaderUnpacks) {
    // A result-like array: runs of zero, repeated values and noisy mantissas; a length that is no
    // multiple of the block size, and one just above a single block.
    for (const std::size_t n : {std::size_t{(5u << 20) + 12345}, std::size_t{(1u << 20) + 1}}) {
        SCOPED_TRACE(n);
        std::vector<std::uint8_t> data(n, 0);
        const auto noise = Pattern(n, 3);
        for (std::size_t i = 0; i < n; ++i)
            if ((i / 4096) % 3 == 1)
                data[i] = noise[i];
            else if ((i / 4096) % 3 == 2)
                data[i] = static_cast<std::uint8_t>(i % 7);
        const qxdom::ByteBuffer packed = qxdom::Pack(data.data(), data.size());
        ASSERT_GT(packed.size(), 8u);
        EXPECT_EQ(qxdom::DeclaredUnpackedSize(packed.data(), packed.size()), n);

        std::vector<std::uint8_t> plain(n + 1);
        uLongf plainSize = plain.size();
        ASSERT_EQ(uncompress(plain.data(), &plainSize, packed.data() + 8, packed.size() - 8), Z_OK);
        plain.resize(plainSize);
        EXPECT_TRUE(plain == data);
        const auto back = qxdom::Unpack(packed.data(), packed.size(), n);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(std::equal(back->begin(), back->end(), data.begin(), data.end()));

        const qxdom::ByteBuffer again = qxdom::Pack(data.data(), data.size());
        EXPECT_TRUE(again == packed);
        const std::vector<std::uint8_t> referenz = ReferencePack(data);
        EXPECT_TRUE(std::equal(packed.begin(), packed.end(), referenz.begin(), referenz.end()))
            << "not the bytes of blocks each deflated afresh";
        {
            const ostest::EinProzessor einer;
            const qxdom::ByteBuffer einzeln = qxdom::Pack(data.data(), data.size());
            EXPECT_TRUE(einzeln == packed) << "one processor packs other bytes";
        }
        uLongf single = compressBound(n);
        std::vector<std::uint8_t> one(single);
        ASSERT_EQ(compress2(one.data(), &single, data.data(), n, Z_BEST_SPEED), Z_OK);
        EXPECT_LT(packed.size() - 8, single + single / 50);
    }
}

// Packing on threads of its own hands over the bytes Pack makes, piece by piece or joined; an array
// that does not pack says so and gets its bytes back; one dropped while it is packed stops.
TEST(QxdomPack, PackingOnThreadsOfItsOwnMakesPacksBytes) {
    const std::size_t n = 6 * qxdom::kPackBlock + 999;
    std::vector<std::uint8_t> data(n, 0);
    const auto noise = Pattern(n, 11);
    for (std::size_t i = 0; i < n; ++i)
        if ((i / 700) % 3 == 0) data[i] = noise[i];
    const qxdom::ByteBuffer packed = qxdom::Pack(data.data(), n);
    {
        qxdom::BackgroundPack p(data.data(), n);
        EXPECT_EQ(p.Size(), n);
        EXPECT_TRUE(p.Smaller());
        std::vector<std::uint8_t> pieces;
        EXPECT_TRUE(p.ForEachPiece(
            [&](const std::uint8_t* d, std::size_t k) { pieces.insert(pieces.end(), d, d + k); }));
        EXPECT_TRUE(std::equal(pieces.begin(), pieces.end(), packed.begin(), packed.end()));
        EXPECT_TRUE(p.Joined() == packed);
    }
    {
        const auto rauschen = Pattern(n, 12);
        std::vector<std::uint8_t> kopie = rauschen;
        qxdom::BackgroundPack p(kopie.data(), n);
        std::fill(kopie.begin(), kopie.end(), 0);  // no longer needed once it is set
        EXPECT_FALSE(p.Smaller());
        const qxdom::ByteBuffer back = p.TakeBytes();
        EXPECT_TRUE(std::equal(back.begin(), back.end(), rauschen.begin(), rauschen.end()));
    }
    { qxdom::BackgroundPack dropped(data.data(), n); }
}

// A stream of blocks packed side by side is unpacked side by side; whatever is not cut exactly
// that way is unpacked front to back, so a reader gets the same bytes (or the same refusal) as
// from zlib's own reader for every stream: streams whose blocks refer back across the marks
// between them, marks inside stored data, a final block before the last mark, damage anywhere.
TEST(QxdomPack, EveryStreamUnpacksAsZlibReadsIt) {
    const std::size_t block = qxdom::kPackBlock;
    const std::size_t n = 3 * block + 4321;
    std::vector<std::uint8_t> data(n, 0);
    const auto noise = Pattern(n, 7);
    for (std::size_t i = 0; i < n; ++i)
        if ((i / 3000) % 2 == 1) data[i] = noise[i % 1000];  // repeats within the window, across blocks
    auto header = [&](std::vector<std::uint8_t> stream) {
        std::vector<std::uint8_t> out(8);
        for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(std::uint64_t{n} >> (8 * i));
        out.insert(out.end(), stream.begin(), stream.end());
        return out;
    };
    // One zlib stream flushed byte-aligned every block, its window kept: its blocks refer back.
    auto flushedStream = [&](const std::vector<std::uint8_t>& bytes) {
        z_stream zs{};
        EXPECT_EQ(deflateInit(&zs, Z_BEST_SPEED), Z_OK);
        std::vector<std::uint8_t> out(compressBound(n) + 4096);
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        for (std::size_t von = 0; von < n; von += block) {
            zs.next_in = const_cast<Bytef*>(bytes.data() + von);
            zs.avail_in = static_cast<uInt>(std::min(block, n - von));
            deflate(&zs, von + block >= n ? Z_FINISH : Z_SYNC_FLUSH);
        }
        out.resize(out.size() - zs.avail_out);
        deflateEnd(&zs);
        return out;
    };
    // Blocks deflated afresh as Pack makes them, but the first one ending as the final block (with
    // a mark after it): a reader stops after it and takes the mark for the checksum.
    std::vector<std::uint8_t> finalFirst = ReferencePack(data);
    {
        z_stream zs{};
        EXPECT_EQ(deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
        std::vector<std::uint8_t> first(deflateBound(&zs, block) + 16);
        zs.next_in = const_cast<Bytef*>(data.data());
        zs.avail_in = static_cast<uInt>(block);
        zs.next_out = first.data();
        zs.avail_out = static_cast<uInt>(first.size());
        EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
        first.resize(first.size() - zs.avail_out);
        first.insert(first.end(), {0x00, 0x00, 0xFF, 0xFF});
        deflateEnd(&zs);
        const std::size_t ersteMarke =
            static_cast<std::size_t>(
                std::search(finalFirst.begin() + 10, finalFirst.end(), first.end() - 4, first.end()) -
                finalFirst.begin()) +
            4;
        finalFirst.erase(finalFirst.begin() + 10,
                         finalFirst.begin() + static_cast<std::ptrdiff_t>(ersteMarke));
        finalFirst.insert(finalFirst.begin() + 10, first.begin(), first.end());
    }
    std::vector<std::uint8_t> marked = Pattern(n, 8);  // does not pack: stored blocks
    for (std::size_t i = 1000; i + 4 < n; i += 100000) std::memcpy(marked.data() + i, "\0\0\xff\xff", 4);

    const qxdom::ByteBuffer own = qxdom::Pack(data.data(), n);
    const qxdom::ByteBuffer ownMarked = qxdom::Pack(marked.data(), n);
    struct Fall {
        const char* name;
        std::vector<std::uint8_t> packed;
        const std::vector<std::uint8_t>* bytes;  // what zlib reads; null: refused, by zlib too
    };
    std::vector<Fall> faelle = {
        {"side by side", {own.begin(), own.end()}, &data},
        {"marks in stored data", {ownMarked.begin(), ownMarked.end()}, &marked},
        {"blocks referring back", header(flushedStream(data)), &data},
        {"final block first", finalFirst, nullptr},
        {"cut short", {own.begin(), own.end() - 3}, nullptr},
    };
    // Damage in the first, a middle and the last block and in the checksum: whatever zlib makes of it.
    for (const std::size_t stelle : {std::size_t{20}, own.size() / 2, own.size() - 300, own.size() - 2}) {
        std::vector<std::uint8_t> kaputt(own.begin(), own.end());
        kaputt[stelle] ^= 0x10;
        faelle.push_back({"damaged", kaputt, nullptr});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        uLongf zlibSize = n + 1;
        std::vector<std::uint8_t> zlib(zlibSize);
        const bool zlibLiest =
            uncompress(zlib.data(), &zlibSize, f.packed.data() + 8, f.packed.size() - 8) == Z_OK &&
            zlibSize == n;
        zlib.resize(zlibSize);
        if (std::string(f.name) != "damaged") {
            EXPECT_EQ(zlibLiest, f.bytes != nullptr);
        }
        if (f.bytes != nullptr) {
            EXPECT_TRUE(zlib == *f.bytes);
        }
        const auto back = qxdom::Unpack(f.packed.data(), f.packed.size(), n);
        EXPECT_EQ(back.has_value(), zlibLiest);
        EXPECT_EQ(qxdom::UnpacksWhole(f.packed.data(), f.packed.size(), n), zlibLiest);
        if (back && zlibLiest) {
            EXPECT_TRUE(std::equal(back->begin(), back->end(), zlib.begin(), zlib.end()));
        }
    }
}

// A save packs and encodes its binary attributes side by side: many small packed arrays in
// elements of their own, arrays around the size of one packing block, one that does not pay to pack
// and a long plain one. Saved by a thread that may use one processor and by one that may use all,
// the files are the same byte for byte; a small packed array is written as one level-1 zlib stream
// of its bytes behind their length (as zlib's one-call packer makes it), the long plain one as the
// Base64 of its bytes in one piece, and every array reads back as it was set.
TEST_F(QxdomFile, SaveWritesTheSameBytesOnOneProcessorAsOnAll) {
    auto halfNoise = [](std::size_t n, unsigned seed) {
        std::vector<std::uint8_t> v(n, 0);
        const auto noise = Pattern(n, seed);
        for (std::size_t i = 0; i < n; ++i)
            if ((i / 256) % 2 == 1) v[i] = noise[i];
        return v;
    };
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> arrays;
    auto put = [&](QXDOM_HANDLE e, const std::string& name, std::vector<std::uint8_t> data, int pack) {
        ASSERT_EQ(QXDOM_SetBinData(e, name, data.size(), data.data(), pack), 1);
        arrays.emplace_back(name, std::move(data));
    };
    // Set and saved by a thread that may use one processor, then by one that may use all (a large
    // array is then packed by helper threads while the document is set and saved).
    auto make = [&](const std::string& name) {
        arrays.clear();
        const auto doc = QXDOM_CreateDoc(file(name).string());
        const auto root = QXDOM_GetRootElement(doc);
        for (int k = 0; k < 12; ++k)
            put(QXDOM_AddChildElement(root, "Feld"), "werte" + std::to_string(k),
                halfNoise(150000 + 977 * k, k), 1);
        const std::size_t block = qxdom::kPackBlock;
        put(root, "klein", halfNoise(3000, 20), 1);
        put(root, "mittel", halfNoise(300000, 25), 1);
        put(root, "block", halfNoise(block, 21), 1);
        put(root, "ueberBlock", halfNoise(block + 1, 22), 1);
        put(root, "gross", halfNoise(9 * block + 5, 30), 1);  // packed on threads of its own
        put(root, "rauschen", Pattern(200000, 23), 1);        // packing does not pay: written plain
        put(root, "rauschenGross", Pattern(400000, 26), 1);   // neither
        QXDOM_SetBinData(root, "ersetzt", 500000, halfNoise(500000, 27).data(), 1);
        put(root, "ersetzt", halfNoise(500000, 28), 1);  // set again
        QXDOM_SetBinData(root, "geloescht", 500000, halfNoise(500000, 29).data(), 1);
        QXDOM_DeleteAttr(root, "geloescht");
        put(root, "lang", Pattern((5u << 20) + 2, 24), 0);
        EXPECT_EQ(QXDOM_SaveDoc(doc), 1) << QXDOM_GetLastError();
        QXDOM_CloseDoc(doc);
    };
    {
        const ostest::EinProzessor einer;
        ASSERT_TRUE(einer.Gesetzt());
        make("eins.qxx");
    }
    make("alle.qxx");
    const std::string text = ReadFile(file("eins.qxx"));
    EXPECT_TRUE(text == ReadFile(file("alle.qxx"))) << "one processor and all save different files";

    auto attributeText = [&](const std::string& name) {
        const std::string kopf = " " + name + "=\"";
        const auto von = text.find(kopf);
        if (von == std::string::npos) return std::string();
        const auto anfang = von + kopf.size();
        return text.substr(anfang, text.find('"', anfang) - anfang);
    };
    // Packed arrays as zlib alone packs them, whichever way they were packed; those that do not pay
    // plain.
    for (const auto& [name, data] : arrays) {
        if (name == "lang") continue;
        SCOPED_TRACE(name);
        std::string erwartet;
        if (name.starts_with("rauschen")) {
            qxdom::AppendBase64(erwartet, data.data(), data.size());
        } else {
            const std::vector<std::uint8_t> packed = ReferencePack(data);
            qxdom::AppendBase64(erwartet, packed.data(), packed.size());
        }
        EXPECT_TRUE(attributeText(name) == erwartet);
    }
    EXPECT_EQ(text.find(" geloescht=\""), std::string::npos);
    {
        const auto& lang = arrays.back().second;
        std::string erwartet;
        qxdom::AppendBase64(erwartet, lang.data(), lang.size());
        EXPECT_TRUE(attributeText("lang") == erwartet);
    }

    const auto back = QXDOM_OpenDoc(file("alle.qxx").string());
    ASSERT_NE(back, 0u) << QXDOM_GetLastError();
    const auto r = QXDOM_GetRootElement(back);
    QXDOM_HANDLE feld = QXDOM_FindFirstChild(r, "Feld");
    for (const auto& [name, data] : arrays) {
        const bool inFeld = name.starts_with("werte");
        EXPECT_TRUE(QXDOM_GetBinDataVector(inFeld ? feld : r, name) == data) << name;
        if (inFeld) feld = QXDOM_FindNextChild(feld, "Feld");
    }
    QXDOM_CloseDoc(back);
}

// A large array is packed on threads of its own after it is set: read, fingerprinted, set again,
// deleted or closed with its document while that runs, it behaves as one packed at once.
TEST_F(QxdomFile, LargeArrayBeingPackedReadsAsSet) {
    const std::size_t n = 9 * qxdom::kPackBlock + 77;
    std::vector<std::uint8_t> data(n, 0);
    const auto noise = Pattern(n, 31);
    for (std::size_t i = 0; i < n; ++i)
        if ((i / 512) % 2 == 0) data[i] = noise[i];
    const auto doc = QXDOM_CreateDoc(file("g.qxx").string());
    const auto root = QXDOM_GetRootElement(doc);
    const auto plainDoc = QXDOM_CreateDoc(file("p.qxx").string());
    const auto plainRoot = QXDOM_GetRootElement(plainDoc);
    ASSERT_EQ(QXDOM_SetBinData(plainRoot, "a", n, data.data(), 0), 1);

    ASSERT_EQ(QXDOM_SetBinData(root, "a", n, data.data(), 1), 1);
    EXPECT_EQ(QXDOM_GetBinDataLength(root, "a"), n);
    EXPECT_EQ(Fingerprint(root), Fingerprint(plainRoot));  // packing is storage only

    ASSERT_EQ(QXDOM_SetBinData(root, "b", n, data.data(), 1), 1);
    std::vector<std::uint8_t> back(n);
    EXPECT_EQ(QXDOM_GetBinData(root, "b", back.data(), n), n);
    EXPECT_TRUE(back == data);

    ASSERT_EQ(QXDOM_SetBinData(root, "c", n, data.data(), 1), 1);
    ASSERT_EQ(QXDOM_SetInt(root, "c", 7), 1);
    ASSERT_EQ(QXDOM_SetBinData(root, "d", n, data.data(), 1), 1);
    ASSERT_EQ(QXDOM_DeleteAttr(root, "d"), 1);
    {
        std::vector<std::uint8_t> kopie = data;
        ASSERT_EQ(QXDOM_SetBinData(root, "e", n, kopie.data(), 1), 1);
        std::fill(kopie.begin(), kopie.end(), 0xAB);  // the caller's bytes are its own again
    }

    ASSERT_EQ(QXDOM_SaveDoc(doc), 1) << QXDOM_GetLastError();
    ASSERT_EQ(QXDOM_SaveDocAs(doc, file("g2.qxx").string()), 1) << QXDOM_GetLastError();
    EXPECT_TRUE(ReadFile(file("g.qxx")) == ReadFile(file("g2.qxx")));
    const auto other = QXDOM_CreateDoc(file("o.qxx").string());
    ASSERT_EQ(QXDOM_SetBinData(QXDOM_GetRootElement(other), "a", n, data.data(), 1), 1);
    QXDOM_CloseDoc(other);  // closed while its array is being packed
    QXDOM_CloseDoc(doc);
    QXDOM_CloseDoc(plainDoc);

    const auto reread = QXDOM_OpenDoc(file("g.qxx").string());
    ASSERT_NE(reread, 0u) << QXDOM_GetLastError();
    const auto r = QXDOM_GetRootElement(reread);
    for (const char* name : {"a", "b", "e"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QXDOM_GetAttrKind(r, name), QXDOM_ATTR_BINARY);
        EXPECT_TRUE(QXDOM_GetBinDataVector(r, name) == data);
    }
    EXPECT_EQ(QXDOM_GetInt(r, "c"), 7);
    EXPECT_EQ(QXDOM_HasAttr(r, "d"), 0);
    const std::vector<std::uint8_t> referenz = ReferencePack(data);
    std::string erwartet;
    qxdom::AppendBase64(erwartet, referenz.data(), referenz.size());
    EXPECT_NE(ReadFile(file("g.qxx")).find(" e=\"" + erwartet + "\""), std::string::npos);
    QXDOM_CloseDoc(reread);
}

TEST_F(QxdomFile, HeadHoldsProgramAndModuleInFirst128Bytes) {
    const auto doc = QXDOM_CreateDoc(file("h.qxx").string());
    const auto root = QXDOM_GetRootElement(doc);
    QXDOM_SetDouble(root, "version", 2.5);  // set before the head attributes on purpose
    QXDOM_AddChildElement(root, "input");
    QXDOM_SetString(root, "modulename", "Platte");
    QXDOM_SetString(root, "progname", "KELF");
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    const std::string head = ReadFile(file("h.qxx")).substr(0, 128);
    EXPECT_EQ(head.find("<root progname=\"KELF\" modulename=\"Platte\""), 0u) << head;
}

TEST_F(QxdomFile, RelativePathBecomesComplete) {
    const fs::path old = fs::current_path();
    fs::current_path(tmp.path());
    const auto doc = QXDOM_CreateDoc("pos.qxx");
    fs::current_path(old);
    EXPECT_EQ(QXDOM_GetCompleteFileName(doc), (tmp.path() / "pos.qxx").string());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    EXPECT_TRUE(fs::exists(tmp.path() / "pos.qxx"));
    QXDOM_CloseDoc(doc);
}

TEST_F(QxdomFile, UnnamedDocumentNeedsSaveAs) {
    const auto doc = QXDOM_CreateDoc("");
    EXPECT_EQ(QXDOM_SaveDoc(doc), 0);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(QXDOM_SaveDocAs(doc, file("named.qxx").string()), 1);
    EXPECT_EQ(QXDOM_GetCompleteFileName(doc), file("named.qxx").string());
    QXDOM_CloseDoc(doc);
}

TEST_F(QxdomFile, HandWrittenFileReadsAsText) {
    WriteFile(file("hand.qxx"),
              "<?xml version=\"1.0\"?>\n<root version=\"2.50\" modulename=\"Platte\" progname=\"KELF\">\n"
              "  <!-- comment --><input nPage=\"3\" freeText=\"Decke &amp; Dach\">text is ignored</input>\n"
              "</root>\n");
    const auto doc = QXDOM_OpenDoc(file("hand.qxx").string());
    ASSERT_NE(doc, 0u) << QXDOM_GetLastError();
    const auto root = QXDOM_GetRootElement(doc);
    EXPECT_EQ(QXDOM_GetDouble(root, "version"), 2.5);
    const auto input = QXDOM_FindFirstChild(root, "input");
    EXPECT_EQ(QXDOM_GetInt(input, "nPage"), 3);
    EXPECT_EQ(QXDOM_GetString(input, "freeText"), "Decke & Dach");
    EXPECT_EQ(QXDOM_GetAttrKind(input, "nPage"), QXDOM_ATTR_STRING);
    // Saved again, the head attributes lead.
    ASSERT_EQ(QXDOM_SaveDocAs(doc, file("again.qxx").string()), 1);
    EXPECT_EQ(
        ReadFile(file("again.qxx")).find("<root progname=\"KELF\" modulename=\"Platte\" version=\"2.50\""),
        0u);
    QXDOM_CloseDoc(doc);
}

TEST_F(QxdomFile, FingerprintChangesWithAnyChangeAndNotWithout) {
    // Each mutation is applied to a fresh copy of the same document.
    using Mutation = void (*)(QXDOM_HANDLE root);
    const std::pair<const char*, Mutation> mutations[] = {
        {"int value",
         [](QXDOM_HANDLE r) {
             QXDOM_SetInt(QXDOM_FindFirstChild(QXDOM_FindFirstChild(r, "input"), "PunktDaten"), "nr", 5);
         }},
        {"int to equal double",
         [](QXDOM_HANDLE r) {
             QXDOM_SetDouble(QXDOM_FindFirstChild(QXDOM_FindFirstChild(r, "input"), "PunktDaten"), "nr",
                             -1.0);
         }},
        {"last bit of a double",
         [](QXDOM_HANDLE r) {
             QXDOM_SetDouble(QXDOM_FindFirstChild(r, "werte"), "d0", std::nextafter(0.1, 1.0));
         }},
        {"text", [](QXDOM_HANDLE r) { QXDOM_SetString(r, "version", "2.51"); }},
        {"one binary byte",
         [](QXDOM_HANDLE r) {
             const auto res = QXDOM_FindFirstChild(r, "result");
             auto v = QXDOM_GetBinDataVector(res, "packed");
             v[5000] ^= 1;
             QXDOM_SetBinData(res, "packed", v.size(), v.data(), 1);
         }},
        {"attribute added", [](QXDOM_HANDLE r) { QXDOM_SetString(r, "neu", ""); }},
        {"attribute deleted",
         [](QXDOM_HANDLE r) { QXDOM_DeleteAttr(QXDOM_FindFirstChild(r, "werte"), "t0"); }},
        {"empty child added",
         [](QXDOM_HANDLE r) { QXDOM_AddChildElement(QXDOM_FindFirstChild(r, "input"), "x"); }},
        {"child deleted",
         [](QXDOM_HANDLE r) {
             QXDOM_DeleteElement(QXDOM_FindFirstChild(QXDOM_FindFirstChild(r, "input"), "LinienDaten"));
         }},
        {"deep text",
         [](QXDOM_HANDLE r) {
             QXDOM_SetString(QXDOM_FindFirstChild(
                                 QXDOM_FindFirstChild(QXDOM_FindFirstChild(r, "input"), "PunktDaten"), "sub"),
                             "t", " ");
         }},
    };
    const auto base = QXDOM_CreateDoc("");
    Fill(base);
    const Digest baseDigest = Fingerprint(QXDOM_GetRootElement(base));
    {
        const auto same = QXDOM_CreateDoc("");
        Fill(same);
        EXPECT_EQ(Fingerprint(QXDOM_GetRootElement(same)), baseDigest);
        // Packing is storage only: the same bytes stored plain give the same fingerprint.
        const auto res = QXDOM_FindFirstChild(QXDOM_GetRootElement(same), "result");
        const auto v = QXDOM_GetBinDataVector(res, "packed");
        QXDOM_SetBinData(res, "packed", v.size(), v.data(), 0);
        EXPECT_EQ(Fingerprint(QXDOM_GetRootElement(same)), baseDigest);
        QXDOM_CloseDoc(same);
    }
    for (const auto& [what, mutate] : mutations) {
        SCOPED_TRACE(what);
        const auto doc = QXDOM_CreateDoc("");
        Fill(doc);
        mutate(QXDOM_GetRootElement(doc));
        EXPECT_NE(Fingerprint(QXDOM_GetRootElement(doc)), baseDigest);
        QXDOM_CloseDoc(doc);
    }
    // Children in another order differ.
    const auto a = QXDOM_CreateDoc("");
    const auto b = QXDOM_CreateDoc("");
    QXDOM_AddChildElement(QXDOM_GetRootElement(a), "x");
    QXDOM_AddChildElement(QXDOM_GetRootElement(a), "y");
    QXDOM_AddChildElement(QXDOM_GetRootElement(b), "y");
    QXDOM_AddChildElement(QXDOM_GetRootElement(b), "x");
    EXPECT_NE(Fingerprint(QXDOM_GetRootElement(a)), Fingerprint(QXDOM_GetRootElement(b)));
    // Nesting is part of the content: <x><y/></x> is not <x/><y/>.
    const auto c = QXDOM_CreateDoc("");
    QXDOM_AddChildElement(QXDOM_AddChildElement(QXDOM_GetRootElement(c), "x"), "y");
    EXPECT_NE(Fingerprint(QXDOM_GetRootElement(a)), Fingerprint(QXDOM_GetRootElement(c)));
    for (auto h : {base, a, b, c}) QXDOM_CloseDoc(h);

    Digest none{};
    none.fill(0xAB);
    EXPECT_EQ(QXDOM_GetFingerPrint(0, none.data()), 0);
    EXPECT_EQ(none, Digest{});
}

// Leaving named elements out is as if they were not there, wherever they stand, and leaves the rest
// counted: a tree without them keeps its plain fingerprint.
TEST_F(QxdomFile, FingerprintWithoutNamedElementsIsThatOfTheTreeWithoutThem) {
    const auto mit = QXDOM_CreateDoc("");
    const auto ohne = QXDOM_CreateDoc("");
    for (const auto doc : {mit, ohne}) {
        const QXDOM_HANDLE x = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "x");
        QXDOM_SetInt(x, "n", 1);
        QXDOM_AddChildElement(x, "y");
    }
    const QXDOM_HANDLE x = QXDOM_FindFirstChild(QXDOM_GetRootElement(mit), "x");
    QXDOM_SetInt(QXDOM_AddChildElement(x, "hinten"), "z", 2);
    QXDOM_AddChildElement(QXDOM_GetRootElement(mit), "hinten");
    const std::vector<std::string> weg{"hinten"};
    Digest d{}, e{};
    ASSERT_EQ(QXDOM_GetFingerPrintWithout(QXDOM_GetRootElement(mit), weg, d.data()), 1);
    EXPECT_EQ(d, Fingerprint(QXDOM_GetRootElement(ohne)));
    EXPECT_NE(Fingerprint(QXDOM_GetRootElement(mit)), Fingerprint(QXDOM_GetRootElement(ohne)));
    ASSERT_EQ(QXDOM_GetFingerPrintWithout(QXDOM_GetRootElement(ohne), weg, e.data()), 1);
    EXPECT_EQ(e, Fingerprint(QXDOM_GetRootElement(ohne)));
    // What is not left out still counts.
    QXDOM_SetInt(x, "n", 3);
    ASSERT_EQ(QXDOM_GetFingerPrintWithout(QXDOM_GetRootElement(mit), weg, d.data()), 1);
    EXPECT_NE(d, Fingerprint(QXDOM_GetRootElement(ohne)));
    for (const auto doc : {mit, ohne}) QXDOM_CloseDoc(doc);
}

TEST_F(QxdomFile, FileFingerprintIsMd5OfTheBytes) {
    WriteFile(file("abc.txt"), "abc");
    Digest d{};
    ASSERT_EQ(QXDOM_GetFingerPrintOfFile(file("abc.txt").string(), d.data()), 1);
    // RFC 1321, test suite: MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
    const Digest expected = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                             0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(d, expected);
    WriteFile(file("abc.txt"), "abd");
    ASSERT_EQ(QXDOM_GetFingerPrintOfFile(file("abc.txt").string(), d.data()), 1);
    EXPECT_NE(d, expected);
    EXPECT_EQ(QXDOM_GetFingerPrintOfFile(file("missing").string(), d.data()), 0);
    EXPECT_EQ(d, Digest{});
}

std::string PackedBase64(const std::vector<std::uint8_t>& data, std::uint64_t declared) {
    uLongf size = compressBound(data.size());
    std::vector<std::uint8_t> out(8 + size);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(declared >> (8 * i));
    compress(out.data() + 8, &size, data.data(), data.size());
    out.resize(8 + size);
    std::string text;
    qxdom::AppendBase64(text, out.data(), out.size());
    return text;
}

TEST_F(QxdomFile, BrokenAndHostileFilesOpenAsZeroWithAMessage) {
    // A good file to cut short.
    const auto good = QXDOM_CreateDoc(file("good.qxx").string());
    Fill(good);
    ASSERT_EQ(QXDOM_SaveDoc(good), 1);
    QXDOM_CloseDoc(good);
    const std::string whole = ReadFile(file("good.qxx"));

    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";

    const std::vector<std::uint8_t> tenMegZeros(10 << 20, 0);
    struct Case {
        const char* name;
        std::string content;  // nullopt-like: "<missing>" means no file
    };
    const Case cases[] = {
        {"missing", "<missing>"},
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut in the head", whole.substr(0, 20)},
        {"not xml", "Dies ist keine Position.\n"},
        {"binary junk", std::string("\x00\x01\xff\xfe<\x00", 6)},
        {"two roots", "<root/><root/>"},
        {"deep nesting", "<root>" + deep + "</root>"},
        {"invalid base64", "<root data=\"!!!!\" qx:kinds=\"b\"/>"},
        {"base64 with bad length", "<root data=\"QUJD=\" qx:kinds=\"b\"/>"},
        {"packed length lies high",
         "<root data=\"" + PackedBase64({1, 2, 3}, 1ull << 40) + "\" qx:kinds=\"z\"/>"},
        {"packed bomb", "<root data=\"" + PackedBase64(tenMegZeros, 10) + "\" qx:kinds=\"z\"/>"},
        {"packed damaged", "<root data=\"AwAAAAAAAAB4nAAAAA==\" qx:kinds=\"z\"/>"},
        {"bad int", "<root n=\"12x\" qx:kinds=\"i\"/>"},
        {"bad double", "<root n=\"\" qx:kinds=\"d\"/>"},
        {"more kinds than attributes", "<root n=\"1\" qx:kinds=\"ii\"/>"},
        {"unknown kind", "<root n=\"1\" qx:kinds=\"q\"/>"},
        {"duplicate attribute", "<root a=\"1\" a=\"2\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = file(std::string(c.name) + ".qxx");
        if (c.content != "<missing>") WriteFile(p, c.content);
        qxdom_test::FileErrors().clear();
        EXPECT_EQ(QXDOM_OpenDoc(p.string()), 0u);
        ASSERT_EQ(Boxes().size(), 1u);
        const auto& box = Boxes().front();
        EXPECT_NE(box.text.find(p.string()), std::string::npos) << box.text;
        EXPECT_FALSE(QXDOM_GetLastError().empty());
    }
    // A packed attribute that is exactly as long as it says is fine.
    WriteFile(file("ok.qxx"), "<root data=\"" + PackedBase64({1, 2, 3}, 3) + "\" qx:kinds=\"z\"/>");
    const auto ok = QXDOM_OpenDoc(file("ok.qxx").string());
    ASSERT_NE(ok, 0u) << QXDOM_GetLastError();
    EXPECT_EQ(QXDOM_GetBinDataVector(QXDOM_GetRootElement(ok), "data"), (std::vector<std::uint8_t>{1, 2, 3}));
    QXDOM_CloseDoc(ok);
}

// A full disk, as the process sees it: files may grow to `bytes` and no further, a write beyond
// fails (EFBIG) instead of stopping the process. The old limit and signal come back at the end.
class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        ok_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~DateiGrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        ::signal(SIGXFSZ, signal_);
    }
    DateiGrenze(const DateiGrenze&) = delete;
    DateiGrenze& operator=(const DateiGrenze&) = delete;
    bool Ok() const { return ok_; }

private:
    rlimit alt_{};
    sighandler_t signal_ = SIG_DFL;
    bool ok_ = false;
};

TEST_F(QxdomFile, FailedSaveLeavesTheOldFileWhole) {
    const fs::path p = file("pos.qxx");
    const auto doc = QXDOM_CreateDoc(p.string());
    Fill(doc);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    const std::string before = ReadFile(p);

    QXDOM_SetString(QXDOM_GetRootElement(doc), "version", "9.99");
    const std::vector<std::uint8_t> big(1 << 20, 7);
    QXDOM_SetBinData(QXDOM_GetRootElement(doc), "big", big.size(), big.data(), 0);
    for (const rlim_t failAfter : {rlim_t{0}, rlim_t{100}, rlim_t(before.size())}) {
        SCOPED_TRACE(failAfter);
        qxdom_test::FileErrors().clear();
        {
            const DateiGrenze grenze(failAfter);
            ASSERT_TRUE(grenze.Ok());
            EXPECT_EQ(QXDOM_SaveDoc(doc), 0);
        }
        EXPECT_EQ(ReadFile(p), before);
        EXPECT_EQ(Boxes().size(), 1u);
        // No temporary file is left behind.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(tmp.path())) ++files;
        EXPECT_EQ(files, 1);
    }
    // Without the fault the save goes through.
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    const auto back = QXDOM_OpenDoc(p.string());
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(back), "version"), "9.99");
    QXDOM_CloseDoc(back);
    QXDOM_CloseDoc(doc);
}

// A save never replaces a file that another program saved since it was read: the other's file
// stays byte for byte, this document goes beside it under a side name, and the message names
// both. A file only touched (same bytes, new time) is no change.
TEST_F(QxdomFile, SaveKeepsAFileAnotherProgramChangedAndPutsItsOwnBeside) {
    const fs::path p = file("pos.qxx");
    const auto erst = QXDOM_CreateDoc(p.string());
    Fill(erst);
    ASSERT_EQ(QXDOM_SaveDoc(erst), 1);
    QXDOM_CloseDoc(erst);

    const auto doc = QXDOM_OpenDoc(p.string());
    ASSERT_NE(doc, 0u);
    QXDOM_SetString(QXDOM_GetRootElement(doc), "version", "eigene");
    // Touched only: the save goes through, also after a save of its own (whose stamp holds the
    // fingerprint of what it wrote).
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);

    const auto anderer = QXDOM_OpenDoc(p.string());
    QXDOM_SetString(QXDOM_GetRootElement(anderer), "version", "fremde");
    ASSERT_EQ(QXDOM_SaveDoc(anderer), 1);
    const std::string fremd = ReadFile(p);

    qxdom_test::FileErrors().clear();
    QXDOM_SetString(QXDOM_GetRootElement(doc), "dicke", "26.5");
    EXPECT_EQ(QXDOM_SaveDoc(doc), 0);
    EXPECT_EQ(ReadFile(p), fremd);
    const fs::path seite = file("pos (eigene Fassung 1).qxx");
    ASSERT_TRUE(fs::exists(seite));
    const auto eigen = QXDOM_OpenDoc(seite.string());
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(eigen), "version"), "eigene");
    EXPECT_EQ(QXDOM_GetString(QXDOM_GetRootElement(eigen), "dicke"), "26.5");
    QXDOM_CloseDoc(eigen);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("von einem anderen Programm geändert"), std::string::npos)
        << Boxes()[0].text;
    EXPECT_NE(Boxes()[0].text.find(seite.string()), std::string::npos) << Boxes()[0].text;
    // The other program's document saves on, as it read the file last.
    QXDOM_SetString(QXDOM_GetRootElement(anderer), "version", "fremde 2");
    EXPECT_EQ(QXDOM_SaveDoc(anderer), 1);
    QXDOM_CloseDoc(anderer);
    QXDOM_CloseDoc(doc);
}

// A saved position stays the one file its names lead to: a hard-linked file keeps its inode (every
// name shows the new content), a symbolic link stays a link to the saved file. A FIFO under the
// name is refused at once instead of waiting for a writer.
TEST_F(QxdomFile, SaveKeepsLinkedFilesOneAndOpenRefusesSpecialFiles) {
    const fs::path p = file("pos.qxx");
    const auto erst = QXDOM_CreateDoc(p.string());
    Fill(erst);
    ASSERT_EQ(QXDOM_SaveDoc(erst), 1);
    QXDOM_CloseDoc(erst);
    const fs::path hart = file("hart.qxx");
    const fs::path weich = file("weich.qxx");
    fs::create_hard_link(p, hart);
    fs::create_symlink(p.filename(), weich);
    for (const fs::path& name : {hart, weich, p}) {
        SCOPED_TRACE(name.filename().string());
        const auto doc = QXDOM_OpenDoc(name.string());
        ASSERT_NE(doc, 0u);
        QXDOM_SetString(QXDOM_GetRootElement(doc), "version", name.filename().string());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
        EXPECT_EQ(fs::hard_link_count(p), 2u);
        EXPECT_TRUE(fs::is_symlink(weich));
        EXPECT_EQ(ReadFile(hart), ReadFile(p));
        EXPECT_EQ(ReadFile(weich), ReadFile(p));
        EXPECT_NE(ReadFile(p).find("version=\"" + name.filename().string() + "\""), std::string::npos);
    }
    int files = 0;  // no temporary copy is left
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(tmp.path())) ++files;
    EXPECT_EQ(files, 3);

    const fs::path fifo = file("fifo.qxx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    qxdom_test::FileErrors().clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(QXDOM_OpenDoc(fifo.string()), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(QXDOM_GetLastError().find("keine reguläre Datei"), std::string::npos) << QXDOM_GetLastError();
}

TEST_F(QxdomFile, SaveIntoMissingFolderFailsCleanly) {
    const auto doc = QXDOM_CreateDoc((tmp.path() / "nicht" / "da.qxx").string());
    EXPECT_EQ(QXDOM_SaveDoc(doc), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes().front().text.find("da.qxx"), std::string::npos);
    QXDOM_CloseDoc(doc);
}

TEST_F(QxdomFile, FilesMoveIntoAndOutOfAttributes) {
    const auto bytes = Pattern(70000, 3);
    WriteFile(file("bild.emf"), std::string(bytes.begin(), bytes.end()));
    const auto doc = QXDOM_CreateDoc(file("pos.qxx").string());
    const auto e = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "BildVerform");
    ASSERT_EQ(QXDOM_StoreFileInAttr(e, "Bild", file("bild.emf").string(), 1), 1);
    EXPECT_EQ(QXDOM_GetBinDataVector(e, "Bild"), bytes);
    ASSERT_EQ(QXDOM_LoadFileFromAttr(e, "Bild", file("copy.emf").string()), 1);
    EXPECT_EQ(ReadFile(file("copy.emf")), ReadFile(file("bild.emf")));
    // A missing source leaves the attribute as it was; a non-binary attribute writes nothing.
    EXPECT_EQ(QXDOM_StoreFileInAttr(e, "Bild", file("fehlt.emf").string(), 1), 0);
    EXPECT_EQ(QXDOM_GetBinDataLength(e, "Bild"), bytes.size());
    QXDOM_SetString(e, "text", "x");
    EXPECT_EQ(QXDOM_LoadFileFromAttr(e, "text", file("t.bin").string()), 0);
    EXPECT_FALSE(fs::exists(file("t.bin")));
    // An empty file gives an empty binary and back.
    WriteFile(file("leer"), "");
    ASSERT_EQ(QXDOM_StoreFileInAttr(e, "leer", file("leer").string(), 1), 1);
    EXPECT_EQ(QXDOM_GetAttrKind(e, "leer"), QXDOM_ATTR_BINARY);
    ASSERT_EQ(QXDOM_LoadFileFromAttr(e, "leer", file("leer2").string()), 1);
    EXPECT_EQ(fs::file_size(file("leer2")), 0u);
    QXDOM_CloseDoc(doc);
}

}  // namespace
