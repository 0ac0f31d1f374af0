/*
 * Reads the size and resolution out of a picture file's headers, without decoding any pixels, and
 * writes the file into RTF as a \pict group. ProbePicture picks a format by the leading bytes and
 * fills a PictureInfo; its size in centimetres is what FitPicture scales, and PictureGroup needs
 * both the same PictureInfo and the same bytes, because the data offset and pixel counts refer to
 * them. Each probe checks lengths before it reads a field, since the byte readers check nothing
 * themselves.
 */
#include "platform/rtfx/rtf_picture.h"

#include <algorithm>
#include <cmath>

namespace rtfx {
namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kDefaultDpi = 96.0;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kWmfPlaceableKey = 0x9AC6CDD7;

// The caller must have checked that at + 4 bytes exist. Each byte is widened to 32 unsigned bits
// before the shift, so a top byte of 0x80 or more does not run into the sign of an int.
std::uint32_t Be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}
std::uint16_t Be16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}
// Reinterprets the same 32 bits as signed: FF FF FF FF is -1. Metafile bounds and BMP heights may
// be negative.
std::int32_t LeI32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(Le32(b, at));
}
std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::int16_t LeI16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int16_t>(Le16(b, at));
}

bool StartsWith(std::span<const std::uint8_t> b, std::initializer_list<std::uint8_t> head) {
    if (b.size() < head.size()) return false;
    return std::equal(head.begin(), head.end(), b.begin());
}

// Needs the pixel counts already in `info`. The negated comparison also sends zero, negative and
// NaN resolutions to the default. 192 pixels at 96 dpi are 2 inches, so 5.08 cm.
void SetRasterSize(PictureInfo& info, double dpiX, double dpiY) {
    if (!(dpiX > 1.0)) dpiX = kDefaultDpi;
    if (!(dpiY > 1.0)) dpiY = kDefaultDpi;
    info.widthCm = info.pixelWidth / dpiX * kCmPerInch;
    info.heightCm = info.pixelHeight / dpiY * kCmPerInch;
}

// The 33 bytes are the 8-byte signature and the complete header chunk: 4 for the length, 4 for the
// type, 13 of data and 4 of checksum.
std::optional<PictureInfo> ProbePng(std::span<const std::uint8_t> b, std::string& error) {
    // Signature, then the IHDR chunk: length 13, type, width, height (big-endian).
    if (b.size() < 33 || Be32(b, 8) != 13 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) {
        error = "PNG without image header";
        return std::nullopt;
    }
    PictureInfo info;
    info.kind = PictureKind::Png;
    const std::uint32_t w = Be32(b, 16);
    const std::uint32_t h = Be32(b, 20);
    // The upper bound keeps both values within the signed 32-bit fields they are cast to below.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
        error = "PNG with an empty or impossible size";
        return std::nullopt;
    }
    info.pixelWidth = static_cast<std::int32_t>(w);
    info.pixelHeight = static_cast<std::int32_t>(h);
    double dpiX = 0.0, dpiY = 0.0;
    // The resolution chunk, when present, comes before the image data.
    std::size_t at = 8;
    // Every chunk has 12 bytes around its data, hence the step of 12 + len. The length is compared
    // with what is left rather than added to `at`, so a huge value ends the walk. Running out of
    // chunks is no error: the size is known and the default resolution applies.
    while (at + 12 <= b.size()) {
        const std::uint32_t len = Be32(b, at);
        if (len > b.size() - at - 12) break;
        if (std::equal(b.begin() + at + 4, b.begin() + at + 8, "IDAT")) break;
        // Unit 1 means pixels per metre: 11811 × 0.0254 is about 300 dpi. With any other unit the
        // two numbers give only a pixel shape, and the default resolution stays.
        if (std::equal(b.begin() + at + 4, b.begin() + at + 8, "pHYs") && len == 9 && b[at + 16] == 1) {
            constexpr double kMetresPerInch = 0.0254;
            dpiX = Be32(b, at + 8) * kMetresPerInch;
            dpiY = Be32(b, at + 12) * kMetresPerInch;
        }
        at += 12 + len;
    }
    SetRasterSize(info, dpiX, dpiY);
    return info;
}

// Walks the marker segments from just after the two-byte start marker until a frame header gives
// the size. A resolution segment counts only if it comes before that frame, because the walk stops
// there.
std::optional<PictureInfo> ProbeJpeg(std::span<const std::uint8_t> b, std::string& error) {
    PictureInfo info;
    info.kind = PictureKind::Jpeg;
    double dpiX = 0.0, dpiY = 0.0;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) break;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint16_t len = Be16(b, at + 2);
        // The stored length includes its own two bytes but not the marker, so less than 2 is
        // impossible and the next segment starts at at + 2 + len.
        if (len < 2 || at + 2 + len > b.size()) break;
        const std::size_t seg = at + 4;
        // Five bytes are compared, the fifth being the zero that ends the literal.
        if (marker == 0xE0 && len >= 16 && std::equal(b.begin() + seg, b.begin() + seg + 5, "JFIF")) {
            const std::uint8_t units = b[seg + 7];
            const double dx = Be16(b, seg + 8), dy = Be16(b, seg + 10);
            if (units == 1) dpiX = dx, dpiY = dy;
            // Unit 2 is dots per centimetre: 118 becomes about 299.7 dpi. Unit 0 is only an aspect
            // ratio and leaves the default in force.
            if (units == 2) dpiX = dx * kCmPerInch, dpiY = dy * kCmPerInch;
        }
        // The three values left out lie in the frame range but mark Huffman tables, a reserved
        // extension and arithmetic-coding conditions, none of which holds a size.
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame && len >= 7) {
            // The height comes before the width here, after one byte of sample precision.
            info.pixelHeight = Be16(b, seg + 1);
            info.pixelWidth = Be16(b, seg + 3);
            break;
        }
        at += 2 + len;
    }
    if (info.pixelWidth <= 0 || info.pixelHeight <= 0) {
        error = "JPEG without a frame size";
        return std::nullopt;
    }
    SetRasterSize(info, dpiX, dpiY);
    return info;
}

std::optional<PictureInfo> ProbeBmp(std::span<const std::uint8_t> b, std::string& error) {
    constexpr std::size_t kFileHeader = 14;
    if (b.size() < kFileHeader + 40) {
        error = "BMP too short";
        return std::nullopt;
    }
    const std::uint32_t headerSize = Le32(b, 14);
    if (headerSize < 40 || kFileHeader + headerSize > b.size()) {
        error = "BMP with an unsupported header";
        return std::nullopt;
    }
    PictureInfo info;
    info.kind = PictureKind::Bmp;
    const std::int32_t w = LeI32(b, 18);
    const std::int32_t h = LeI32(b, 22);
    info.bitsPerPixel = Le16(b, 28);
    // A negative height is allowed and means rows stored from the top down. INT32_MIN is refused
    // because std::abs below could not represent its positive value.
    if (w <= 0 || h == 0 || h == INT32_MIN || info.bitsPerPixel == 0) {
        error = "BMP with an empty size";
        return std::nullopt;
    }
    const std::uint32_t offBits = Le32(b, 10);
    if (offBits > b.size() || offBits < kFileHeader + headerSize) {
        error = "BMP with its pixel data outside the file";
        return std::nullopt;
    }
    // The RTF bitmap is the packed form: header, colour table and pixels back to back.
    const std::uint32_t compression = Le32(b, 30);
    // A count of 0 stands for the full palette up to 8 bits per pixel, 256 colours at 8, and for
    // no palette above that. The 64-bit type keeps colours * 4 from wrapping.
    const std::uint64_t colours =
        Le32(b, 46) != 0 ? Le32(b, 46) : (info.bitsPerPixel <= 8 ? 1u << info.bitsPerPixel : 0u);
    // Only the 40-byte header has its channel masks after it, three or four of 4 bytes each;
    // longer headers contain them.
    const std::uint64_t masks = headerSize == 40 ? (compression == 3 ? 12 : compression == 6 ? 16 : 0) : 0;
    // An exact match is needed because the bytes are embedded from the header on, with no field
    // left to say where the pixels begin. 24-bit: 14 + 40 = 54. 8-bit with a full palette: 54 +
    // 1024 = 1078.
    if (offBits != kFileHeader + headerSize + colours * 4 + masks) {
        error = "BMP whose pixel data does not follow its colour table";
        return std::nullopt;
    }
    info.pixelWidth = w;
    info.pixelHeight = std::abs(h);
    info.dataOffset = kFileHeader;
    constexpr double kMetresPerInch = 0.0254;
    SetRasterSize(info, LeI32(b, 38) * kMetresPerInch, LeI32(b, 42) * kMetresPerInch);
    return info;
}

std::optional<PictureInfo> ProbeEmf(std::span<const std::uint8_t> b, std::string& error) {
    // EMR_HEADER: type, size, bounds (device units), frame (0.01 mm), signature, …,
    // device size in pixels (at 72), in millimetres (at 80).
    if (b.size() < 88 || Le32(b, 0) != 1 || Le32(b, 40) != kEmfSignature || Le32(b, 4) < 88 ||
        Le32(b, 4) > b.size()) {
        error = "not an enhanced metafile";
        return std::nullopt;
    }
    PictureInfo info;
    info.kind = PictureKind::Emf;
    // Taken in 64 bits, since the difference of two 32-bit coordinates can exceed 32 bits.
    const std::int64_t fw = std::int64_t{LeI32(b, 32)} - LeI32(b, 24);
    const std::int64_t fh = std::int64_t{LeI32(b, 36)} - LeI32(b, 28);
    if (fw > 0 && fh > 0) {
        info.pixelWidth = static_cast<std::int32_t>(std::min<std::int64_t>(fw, INT32_MAX));
        info.pixelHeight = static_cast<std::int32_t>(std::min<std::int64_t>(fh, INT32_MAX));
    } else {
        // No frame: the bounds in device pixels, at the device's pixel size.
        const double bw = static_cast<double>(LeI32(b, 16)) - LeI32(b, 8);
        const double bh = static_cast<double>(LeI32(b, 20)) - LeI32(b, 12);
        const double pxW = LeI32(b, 72), pxH = LeI32(b, 76), mmW = LeI32(b, 80), mmH = LeI32(b, 84);
        if (!(bw > 0 && bh > 0)) {
            error = "enhanced metafile with an empty frame";
            return std::nullopt;
        }
        // The device's millimetres per pixel, or 25.4 / 96, about 0.265 mm, when the header gives
        // no usable device size.
        const double mmPerPxX = pxW > 0 && mmW > 0 ? mmW / pxW : kCmPerInch * 10.0 / kDefaultDpi;
        const double mmPerPxY = pxH > 0 && mmH > 0 ? mmH / pxH : kCmPerInch * 10.0 / kDefaultDpi;
        // Times 100 turns millimetres into the 0.01 mm unit. The cap of 2.0e9 keeps the rounded
        // value inside an int32.
        info.pixelWidth = static_cast<std::int32_t>(std::lround(std::min(bw * mmPerPxX * 100.0, 2.0e9)));
        info.pixelHeight = static_cast<std::int32_t>(std::lround(std::min(bh * mmPerPxY * 100.0, 2.0e9)));
    }
    info.widthCm = info.pixelWidth / 1000.0;
    info.heightCm = info.pixelHeight / 1000.0;
    return info;
}

std::optional<PictureInfo> ProbeWmf(std::span<const std::uint8_t> b, std::string& error) {
    // Placeable header: key, handle, bounding box (4 × int16), units per inch.
    constexpr std::size_t kPlaceableHeader = 22;
    if (b.size() < kPlaceableHeader + 18) {
        error = "metafile too short";
        return std::nullopt;
    }
    // Subtracted as doubles; a box whose right or bottom edge does not lie beyond the opposite one
    // is refused below.
    const double w = static_cast<double>(LeI16(b, 10)) - LeI16(b, 6);
    const double h = static_cast<double>(LeI16(b, 12)) - LeI16(b, 8);
    const double unitsPerInch = Le16(b, 14);
    if (!(w > 0 && h > 0 && unitsPerInch > 0)) {
        error = "metafile with an empty bounding box";
        return std::nullopt;
    }
    PictureInfo info;
    info.kind = PictureKind::Wmf;
    info.dataOffset = kPlaceableHeader;
    info.widthCm = w / unitsPerInch * kCmPerInch;
    info.heightCm = h / unitsPerInch * kCmPerInch;
    // 1000 units of 0.01 mm make a centimetre: a box 2880 wide at 1440 units per inch is 5.08 cm
    // and gives 5080.
    info.pixelWidth = static_cast<std::int32_t>(std::lround(info.widthCm * 1000.0));
    info.pixelHeight = static_cast<std::int32_t>(std::lround(info.heightCm * 1000.0));
    return info;
}

// NaN and infinity become 0, which FitPicture treats as a side not asked for.
double Sanitised(double v) {
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

// The first match decides: a probe that fails returns its own error and no other format is tried.
// `error` is left untouched on success.
std::optional<PictureInfo> ProbePicture(std::span<const std::uint8_t> b, std::string& error) {
    if (StartsWith(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return ProbePng(b, error);
    if (StartsWith(b, {0xFF, 0xD8, 0xFF})) return ProbeJpeg(b, error);
    if (StartsWith(b, {'B', 'M'})) return ProbeBmp(b, error);
    if (b.size() >= 4 && Le32(b, 0) == 1) return ProbeEmf(b, error);
    if (b.size() >= 4 && Le32(b, 0) == kWmfPlaceableKey) return ProbeWmf(b, error);
    error = b.empty() ? "empty picture file" : "not a picture of a known kind (PNG, JPEG, BMP, EMF, WMF)";
    return std::nullopt;
}

// One scale serves both sides, so the proportions hold. A positive request is a target and may
// enlarge, a negative one is an upper limit that only shrinks, and 0 asks for nothing. An own size
// without a positive width and height comes back unchanged, which also avoids dividing by zero.
SizeCm FitPicture(SizeCm own, double widthCm, double heightCm, double maxWidthCm, double maxHeightCm) {
    widthCm = Sanitised(widthCm);
    heightCm = Sanitised(heightCm);
    if (!(own.width > 0.0) || !(own.height > 0.0)) return own;
    double scale = 1.0;
    bool fitted = false;
    auto fit = [&](double target, double ownSide) {
        const double s = target / ownSide;
        // The first target replaces the starting scale of 1, otherwise nothing could grow; the
        // second can only lower it. Own size 10 × 5 with targets 20 and 8: 2, then 1.6, giving 16
        // × 8.
        scale = fitted ? std::min(scale, s) : s;
        fitted = true;
    };
    if (widthCm > 0.0) fit(widthCm, own.width);
    if (heightCm > 0.0) fit(heightCm, own.height);
    if (widthCm < 0.0) scale = std::min(scale, -widthCm / own.width);
    if (heightCm < 0.0) scale = std::min(scale, -heightCm / own.height);
    // The page limits come last and so override the requests: with a maximum width of 12 that
    // example falls to scale 1.2, giving 12 × 6.
    if (maxWidthCm > 0.0) scale = std::min(scale, maxWidthCm / own.width);
    if (maxHeightCm > 0.0) scale = std::min(scale, maxHeightCm / own.height);
    return {own.width * scale, own.height * scale};
}

long CmToTwips(double cm) {
    return std::lround(cm * 1440.0 / 2.54);
}

std::string PictureGroup(std::span<const std::uint8_t> bytes, const PictureInfo& info, SizeCm size) {
    std::string out = "{\\pict";
    switch (info.kind) {
        case PictureKind::Png:
            out += "\\pngblip";
            break;
        case PictureKind::Jpeg:
            out += "\\jpegblip";
            break;
        case PictureKind::Emf:
            out += "\\emfblip";
            break;
        case PictureKind::Wmf:
            out += "\\wmetafile8";
            break;
        case PictureKind::Bmp: {
            // Bitmap rows are padded to whole 4-byte units: 10 pixels of 24 bits are 30 bytes and
            // give 32.
            const long rowBytes = ((long{info.pixelWidth} * info.bitsPerPixel + 31) / 32) * 4;
            out += "\\dibitmap0\\wbmbitspixel" + std::to_string(info.bitsPerPixel) +
                   "\\wbmplanes1\\wbmwidthbytes" + std::to_string(rowBytes);
            break;
        }
    }
    out += "\\picw" + std::to_string(info.pixelWidth) + "\\pich" + std::to_string(info.pixelHeight);
    out += "\\picwgoal" + std::to_string(CmToTwips(size.width)) + "\\pichgoal" +
           std::to_string(CmToTwips(size.height));
    // The bytes as they are (\binN): hexadecimal digits would double a report that is mostly
    // pictures, and the readers take binary picture data just as well.
    const auto data = bytes.subspan(std::min(info.dataOffset, bytes.size()));
    // The count must be exactly the number of bytes appended, as a reader skips by it and not by
    // looking for the brace. The blank ends the control word and is not counted.
    out += "\\bin" + std::to_string(data.size()) + ' ';
    out.reserve(out.size() + data.size() + 1);
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
    out += '}';
    return out;
}

}  // namespace rtfx
