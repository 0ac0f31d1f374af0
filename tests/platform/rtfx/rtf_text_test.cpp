// Encoding of texts, number formats, header blocks and pictures for RTF.

#include "platform/rtfx/rtf_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtfx/rtf_document.h"
#include "platform/rtfx/rtf_picture.h"
#include "platform/rtfx/rtf_piece.h"
#include "platform/rtfx/rtfx.h"
#include "tests/platform/rtfx/picture_fixtures.h"

namespace {

using namespace rtfx;

std::string Rtf(std::string_view text, bool greek = true) {
    std::string out;
    AppendRtfText(out, text, greek);
    return out;
}

TEST(RtfText, CallerTextIsEncodedForCodePage1252WithUnicodeEscapes) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\\'fc\\'dfe"},                                                    // ü ß: code page 1252
        {"\xE2\x82\xAC 5", "\\'80 5"},                                        // € is 0x80 in 1252
        {"\xCF\x83 \xE2\x89\xA4 \xE2\x88\x85", "\\u963? \\u8804? \\u8709?"},  // σ ≤ ∅: not in 1252
        {"\xEF\xBF\xBD", "\\u-3?"},                                           // above 0x7FFF: negative
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // beyond 16 bits: surrogate pair
        {"a\xFC"
         "b",
         "a\\'fcb"},                                               // a stray 8-bit byte keeps its letter
        {"\\b fett\\b0  {\\sub xx}", "\\b fett\\b0  {\\sub xx}"},  // control words pass
        {"a\tb", "a\\tab b"},
        {"\\'e4", "\\'e4"},  // already encoded
    };
    for (const auto& c : cases) EXPECT_EQ(Rtf(c.in), c.out) << c.in;
}

TEST(RtfText, GreekFontRunsBecomeUnicodeLettersAndLeaveTheFontAlone) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"{\\f2 t}\\sub cd", "{\\u964?}\\sub cd"},               // tau
        {"{\\f2 D} u{\\sub i}", "{\\u916?} u{\\sub i}"},         // Delta
        {"{\\f2 D}{\\sub \\f2 a}", "{\\u916?}{\\sub \\u945?}"},  // alpha in a subscript
        {"{\\f2 b}{\\sub R} = 1", "{\\u946?}{\\sub R} = 1"},     // the group ends the run
        {"{\\f2 \\'b3 1}", "{\\u8805? 1}"},                      // ≥ as a hex byte; digits stay
        {"{\\f2 Þ} V", "{\\u8658?} V"},                          // ⇒ written as its code-page byte 0xDE
        {"{\\f2 ⇒}", "{\\u8658?}"},                              // already Unicode: kept
        {"\\b\\f2 1", "\\b 1"},                                  // dropping the switch keeps "\b" apart
        {"\\f2 a\\f0 a", "\\u945?\\f0 a"},                       // another font ends the run
        {"\\f2 a\\plain a", "\\u945?\\plain a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Rtf(c.in), c.out) << c.in;
    EXPECT_EQ(Rtf("{\\f2 t}", false), "{\\f2 t}");  // raw RTF keeps its fonts
}

TEST(RtfText, StrayBracesCannotBreakTheDocument) {
    std::string out;
    EXPECT_FALSE(AppendRtfText(out, "a}b", true).balanced);
    EXPECT_EQ(out, "a\\}b");
    out.clear();
    EXPECT_FALSE(AppendRtfText(out, "{\\b a", true).balanced);
    EXPECT_EQ(out, "{\\b a}");
    EXPECT_TRUE(IsBalancedRtf("{\\page}{a\\{}"));
    EXPECT_FALSE(IsBalancedRtf("}{"));
    EXPECT_FALSE(IsBalancedRtf("{\\b"));
    EXPECT_TRUE(IsBalancedRtf("{\\bin3 }}}}"));  // binary data is no brace
    // A length that wraps the size type, or binary data the text does not hold, is refused
    // (it used to send the scan round in circles).
    EXPECT_FALSE(IsBalancedRtf("{\\bin18446744073709551591 x}"));
    EXPECT_FALSE(IsBalancedRtf("{\\bin99999999999999999999999999 x}"));
    EXPECT_FALSE(IsBalancedRtf("{\\bin9 ab}"));
    EXPECT_TRUE(IsBalancedRtf("{\\bin0 }"));
}

TEST(RtfText, NumberCells) {
    struct Case {
        const char* format;
        double value;
        int defaultDecimals;
        const char* out;
    } cases[] = {
        {"@2", 3.14159, 2, "3.14"},
        {"@0", 1234.7, 2, "1235"},
        {"@2", -0.001, 2, "0.00"},  // no "-0.00"
        {"@2", -1.006, 2, "-1.01"},
        {"\\b @0", 12, 0, "\\b 12"},
        {"@1 kN", 2.26, 2, "2.3 kN"},
        {"", 1.5, 2, "1.50"},
        {"@", 7, 0, "7"},
        {"@2", 1e20, 2, "100000000000000000000.00"},
        {"@2", std::nan(""), 2, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.format, c.value, c.defaultDecimals), c.out) << c.format;
}

TEST(RtfText, HeaderBlock) {
    const std::string block =
        rtfx::HeaderBlock({"Name=QX-Kelf", "Titel=Platte", "Version=V 1.00", "@T=frei", "nologo"});
    EXPECT_EQ(block.size(), std::string("Name=QX-Kelf_Titel=Platte_Version=V 1.00_@T=frei_nologo__").size());
    const HeaderFields h = ParseHeaderBlock(block);
    EXPECT_EQ(h.name, "QX-Kelf");
    EXPECT_EQ(h.title, "Platte");
    EXPECT_EQ(h.version, "V 1.00");
    EXPECT_EQ(h.freeText, "frei");
    EXPECT_TRUE(h.noLogo);
    // The empty entry ends the block; what follows is not read.
    const HeaderFields cut = ParseHeaderBlock(std::string("nologo\0\0Name=X\0\0", 17));
    EXPECT_TRUE(cut.noLogo);
    EXPECT_EQ(cut.name, "");
}

// The head of a JPEG file: start, JFIF marker at `dpi`, frame header, end.
rtfx_test::Bytes JpegHead(std::uint16_t width, std::uint16_t height, std::uint16_t dpi) {
    const auto hi = [](std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); };
    const auto lo = [](std::uint16_t v) { return static_cast<std::uint8_t>(v); };
    return {0xFF, 0xD8,       0xFF,       0xE0,      0,         16,      'J', 'F',  'I',  'F',  0,   1,
            1,    1,          hi(dpi),    lo(dpi),   hi(dpi),   lo(dpi), 0,   0,    0xFF, 0xC0, 0,   11,
            8,    hi(height), lo(height), hi(width), lo(width), 1,       1,   0x11, 0,    0xFF, 0xD9};
}

// A placeable metafile: its 22-byte head (box in units of `unitsPerInch`) and an empty metafile.
rtfx_test::Bytes PlaceableWmf(std::int16_t right, std::int16_t bottom, std::uint16_t unitsPerInch) {
    rtfx_test::Bytes b;
    rtfx_test::PutLe32(b, 0x9AC6CDD7);
    rtfx_test::PutLe16(b, 0);
    for (std::int16_t v : {std::int16_t{0}, std::int16_t{0}, right, bottom})
        rtfx_test::PutLe16(b, static_cast<std::uint16_t>(v));
    rtfx_test::PutLe16(b, unitsPerInch);
    rtfx_test::PutLe32(b, 0);
    rtfx_test::PutLe16(b, 0);  // checksum (not checked)
    for (std::uint16_t v : {1, 9, 0x300, 12, 0, 0, 3, 0, 0})
        rtfx_test::PutLe16(b, v);  // header; end record follows
    rtfx_test::PutLe32(b, 3);
    rtfx_test::PutLe16(b, 0);
    return b;
}

TEST(RtfPicture, KindsAndOwnSizes) {
    using rtfx_test::MakeBmp;
    using rtfx_test::MakeEmf;
    using rtfx_test::MakePng;
    struct Case {
        const char* what;
        rtfx_test::Bytes bytes;
        PictureKind kind;
        double widthCm, heightCm;  // own size: pixels / dpi × 2.54, or the metafile frame
    } cases[] = {
        {"PNG at 96 dpi (none stored)", MakePng(96, 48, 1, 2, 3), PictureKind::Png, 2.54, 1.27},
        {"PNG at 300 dpi", MakePng(300, 600, 1, 2, 3, 300.0), PictureKind::Png, 2.54, 5.08},
        {"BMP at 3780 px/m", MakeBmp(96, 96, 1, 2, 3), PictureKind::Bmp, 96 / (3780 * 0.0254) * 2.54,
         96 / (3780 * 0.0254) * 2.54},
        {"EMF with a 50 mm frame", MakeEmf(8, 50), PictureKind::Emf, 5.0, 5.0},
        {"JPEG at 72 dpi", JpegHead(144, 72, 72), PictureKind::Jpeg, 5.08, 2.54},
        {"WMF of 2 × 1 inch", PlaceableWmf(2880, 1440, 1440), PictureKind::Wmf, 5.08, 2.54},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto info = ProbePicture(c.bytes, error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_EQ(info->kind, c.kind) << c.what;
        EXPECT_NEAR(info->widthCm, c.widthCm, 0.01) << c.what;
        EXPECT_NEAR(info->heightCm, c.heightCm, 0.01) << c.what;
    }
    std::string error;
    EXPECT_FALSE(ProbePicture(rtfx_test::Bytes{'G', 'I', 'F', '8', '9', 'a'}, error));
    EXPECT_FALSE(error.empty());
    rtfx_test::Bytes truncated = MakePng(4, 4, 0, 0, 0);
    truncated.resize(20);
    EXPECT_FALSE(ProbePicture(truncated, error));
    rtfx_test::Bytes badEmf = MakeEmf(4, 10);
    badEmf[4] = 0xFF;  // header size beyond the file
    badEmf[5] = 0xFF;
    EXPECT_FALSE(ProbePicture(badEmf, error));
}

TEST(RtfPicture, FittingToTheRequestedSize) {
    const SizeCm own{10.0, 5.0};
    struct Case {
        double w, h, maxWidth;
        double outW, outH;
    } cases[] = {
        {4.0, 0.0, 17.0, 4.0, 2.0},     // width given: height follows the aspect ratio
        {0.0, 2.0, 17.0, 4.0, 2.0},     // height given
        {16.0, 22.7, 17.0, 16.0, 8.0},  // box: the narrower side decides
        {0.0, 22.7, 17.0, 17.0, 8.5},   // ... and the column width bounds it
        {30.0, 0.0, 17.0, 17.0, 8.5},   // never wider than the column or cell
        {5.9, 5.9, 5.9, 5.9, 2.95},     // a cell picture of the cell's inner width
        {0.0, 0.0, 17.0, 10.0, 5.0},    // own size
        {0.0, 0.0, 6.0, 6.0, 3.0},      // own size, but not wider than the cell
        {0.0, 60.0, 0.0, 48.0, 24.0},   // never taller than a page holds
        {-1.5, 8.0, 17.0, 1.5, 0.75},   // negative: an upper limit
        {-20.0, 0.0, 17.0, 10.0, 5.0},  // a limit that is not reached changes nothing
        {std::nan(""), 0.0, 17.0, 10.0, 5.0},
    };
    for (const auto& c : cases) {
        const SizeCm s = FitPicture(own, c.w, c.h, c.maxWidth, 24.0);
        EXPECT_NEAR(s.width, c.outW, 1e-9) << c.w << " x " << c.h;
        EXPECT_NEAR(s.height, c.outH, 1e-9) << c.w << " x " << c.h;
    }
}

TEST(RtfPiece, TablesAreReadAndReferencesRenumbered) {
    const std::string src =
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier "
        "New;}{\\f1\\fswiss\\fprq2\\fcharset0 "
        "Liberation Sans{\\*\\falt Arial};}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red18\\green52\\blue86;}\n"
        "{\\stylesheet{\\s0\\f1 Normal;}{\\s7\\sbasedon0\\cf2 Zitat;}{\\*\\cs9\\b Betont;}}\n"
        "{\\info{\\title t}}{\\*\\generator x}\\paperw11906\\margl1000\n"
        "\\sectd\\pgwsxn11906{\\header\\pard Kopf\\par}\\pard\\plain\\s7\\f0\\cf2 Text\\sectd\\sbknone\\par "
        "\\pard\\plain letzte Zeile}";
    std::string error;
    const auto piece = ParseRtfPiece(src, error);
    ASSERT_TRUE(piece) << error;
    ASSERT_EQ(piece->fonts.size(), 2u);
    EXPECT_EQ(piece->fonts[1].name, "Liberation Sans");
    EXPECT_EQ(piece->fonts[1].family, "fswiss");
    ASSERT_EQ(piece->colours.size(), 3u);
    EXPECT_TRUE(piece->colours[0].isAuto);
    EXPECT_EQ(piece->colours[2].blue, 86);
    ASSERT_EQ(piece->styles.size(), 3u);
    EXPECT_EQ(piece->styles[1].name, "Zitat");
    EXPECT_EQ(piece->styles[2].kind, "cs");
    EXPECT_EQ(piece->defaultFont, 1);
    // Page set-up, the page head and the header destinations stay behind.
    EXPECT_EQ(piece->body.find("Kopf"), std::string::npos);
    EXPECT_EQ(piece->body.find("paperw"), std::string::npos);
    EXPECT_EQ(piece->body.find("title"), std::string::npos);

    RenumberMaps maps;
    maps.fonts = {{0, 4}, {1, 0}};
    maps.colours = {{2, 6}};
    maps.styles = {{7, 8}};
    maps.fontAfterPlain = 0;
    bool open = false;
    const std::string out = RenumberRtf(piece->body, maps, open);
    EXPECT_EQ(out, "\\pard\\plain\\f0\\s8\\f4\\cf6 Text\\par \\pard\\plain\\f0 letzte Zeile");
    EXPECT_TRUE(open);  // the last paragraph has no end of its own

    // Raw 8-bit text in a piece (not allowed in RTF, written all the same) is encoded on the way in.
    EXPECT_EQ(RenumberRtf("gr\xC3\xBC\xC3\x9F \xFC\\par", {}, open), "gr\\'fc\\'df \\'fc\\par");

    EXPECT_FALSE(ParseRtfPiece("<html>", error));
}

// A piece's head rows get the document's numbered bookmarks in their first cell (one per row, the
// rows that use the head definition again too); body rows get none, and the piece's own bookmarks
// of that name go (their numbers start at 1 again in every piece).
TEST(RtfPiece, HeadRowsOfAPieceAreMarkedWithTheDocumentsNumbers) {
    const std::string body =
        "\\trowd\\trhdr\\cellx900\n\\pard\\intbl{\\*\\bkmkstart K1}{\\*\\bkmkend K1}Kopf\\cell\\row\n"
        "\\pard\\intbl Einheit\\cell\\row\n"
        "\\trowd\\cellx900\n\\pard\\intbl 1.00\\cell\\row\n\\pard\\intbl 2.00\\cell\\row\n\\pard\\par";
    std::size_t zaehler = 6;
    bool open = false;
    const std::string out = RenumberRtf(body, {}, open, {"K", &zaehler});
    EXPECT_EQ(zaehler, 8u);
    EXPECT_EQ(out,
              "\\trowd\\trhdr\\cellx900\n\\pard\\intbl{\\*\\bkmkstart K7}{\\*\\bkmkend K7}{}Kopf\\cell\\row\n"
              "\\pard\\intbl {\\*\\bkmkstart K8}{\\*\\bkmkend K8}Einheit\\cell\\row\n"
              "\\trowd\\cellx900\n\\pard\\intbl 1.00\\cell\\row\n\\pard\\intbl 2.00\\cell\\row\n\\pard\\par");
    // Without a counter the piece stays as it was.
    EXPECT_EQ(RenumberRtf(body, {}, open), body);
}

}  // namespace
