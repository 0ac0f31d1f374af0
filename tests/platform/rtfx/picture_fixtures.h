#pragma once
// Small valid pictures built in the test: a PNG (zlib-compressed), an EMF with
// one bitmap record (so that a PDF made from it holds a raster image) and a
// 24-bit BMP. Sizes are pixels; fields are written little- or big-endian as
// each format wants, one by one.

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace rtfx_test {

using Bytes = std::vector<std::uint8_t>;

inline void PutBe32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
inline void PutLe32(Bytes& b, std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
inline void PutLe16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutPngChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBe32(png, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    PutBe32(png, static_cast<std::uint32_t>(crc32(0L, typed.data(), static_cast<uInt>(typed.size()))));
}

// An RGB picture of one colour; `dpi` > 0 adds a resolution chunk.
inline Bytes MakePng(std::uint32_t width, std::uint32_t height, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b, double dpi = 0.0) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    PutBe32(ihdr, width);
    PutBe32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    PutPngChunk(png, "IHDR", ihdr);
    if (dpi > 0.0) {
        Bytes phys;
        const auto perMetre = static_cast<std::uint32_t>(dpi / 0.0254 + 0.5);
        PutBe32(phys, perMetre);
        PutBe32(phys, perMetre);
        phys.push_back(1);
        PutPngChunk(png, "pHYs", phys);
    }
    Bytes raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);  // filter type none
        for (std::uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), {r, g, b});
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    PutPngChunk(png, "IDAT", packed);
    PutPngChunk(png, "IEND", {});
    return png;
}

// BITMAPINFOHEADER and bottom-up 24-bit pixels of one colour.
inline Bytes MakeDib(std::int32_t width, std::int32_t height, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b) {
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    Bytes dib;
    PutLe32(dib, 40);
    PutLe32(dib, static_cast<std::uint32_t>(width));
    PutLe32(dib, static_cast<std::uint32_t>(height));
    PutLe16(dib, 1);
    PutLe16(dib, 24);
    PutLe32(dib, 0);  // no compression
    PutLe32(dib, rowBytes * static_cast<std::uint32_t>(height));
    PutLe32(dib, 3780);  // 96 dpi in pixels per metre
    PutLe32(dib, 3780);
    PutLe32(dib, 0);
    PutLe32(dib, 0);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) dib.insert(dib.end(), {b, g, r});
        for (std::uint32_t k = static_cast<std::uint32_t>(width) * 3; k < rowBytes; ++k) dib.push_back(0);
    }
    return dib;
}

inline Bytes MakeBmp(std::int32_t width, std::int32_t height, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b) {
    const Bytes dib = MakeDib(width, height, r, g, b);
    Bytes bmp = {'B', 'M'};
    PutLe32(bmp, static_cast<std::uint32_t>(14 + dib.size()));
    PutLe32(bmp, 0);
    PutLe32(bmp, 14 + 40);
    bmp.insert(bmp.end(), dib.begin(), dib.end());
    return bmp;
}

// Header, one StretchDIBits record drawing a `px` × `px` bitmap over the frame,
// end record. The frame is `frameMm` millimetres square.
inline Bytes MakeEmf(std::int32_t px, std::int32_t frameMm) {
    const Bytes dib = MakeDib(px, px, 0, 0, 255);
    constexpr std::uint32_t kHeaderSize = 88, kStretchFixed = 80, kEofSize = 20;
    const std::int32_t devicePx = frameMm * 4;  // drawn at about 100 dpi
    Bytes rec;
    PutLe32(rec, 81);  // EMR_STRETCHDIBITS
    PutLe32(rec, static_cast<std::uint32_t>(kStretchFixed + dib.size()));
    for (std::int32_t v : {0, 0, devicePx - 1, devicePx - 1})
        PutLe32(rec, static_cast<std::uint32_t>(v));  // bounds
    for (std::int32_t v : {0, 0, 0, 0, px, px})
        PutLe32(rec, static_cast<std::uint32_t>(v));            // dest x,y src x,y,cx,cy
    PutLe32(rec, kStretchFixed);                                // bitmap info offset
    PutLe32(rec, 40);                                           // and size
    PutLe32(rec, kStretchFixed + 40);                           // bits offset
    PutLe32(rec, static_cast<std::uint32_t>(dib.size() - 40));  // and size
    PutLe32(rec, 0);                                            // DIB_RGB_COLORS
    PutLe32(rec, 0x00CC0020);                                   // SRCCOPY
    PutLe32(rec, static_cast<std::uint32_t>(devicePx));
    PutLe32(rec, static_cast<std::uint32_t>(devicePx));
    rec.insert(rec.end(), dib.begin(), dib.end());

    Bytes emf;
    PutLe32(emf, 1);  // EMR_HEADER
    PutLe32(emf, kHeaderSize);
    for (std::int32_t v : {0, 0, devicePx - 1, devicePx - 1}) PutLe32(emf, static_cast<std::uint32_t>(v));
    for (std::int32_t v : {0, 0, frameMm * 100, frameMm * 100}) PutLe32(emf, static_cast<std::uint32_t>(v));
    PutLe32(emf, 0x464D4520);  // " EMF"
    PutLe32(emf, 0x10000);
    PutLe32(emf, static_cast<std::uint32_t>(kHeaderSize + rec.size() + kEofSize));
    PutLe32(emf, 3);  // records
    PutLe16(emf, 1);  // handles
    PutLe16(emf, 0);
    PutLe32(emf, 0);  // no description
    PutLe32(emf, 0);
    PutLe32(emf, 0);     // no palette
    PutLe32(emf, 1000);  // reference device: pixels
    PutLe32(emf, 1000);
    PutLe32(emf, 250);  // and millimetres
    PutLe32(emf, 250);
    emf.insert(emf.end(), rec.begin(), rec.end());
    PutLe32(emf, 14);  // EMR_EOF
    PutLe32(emf, kEofSize);
    PutLe32(emf, 0);
    PutLe32(emf, 16);
    PutLe32(emf, kEofSize);
    return emf;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace rtfx_test
