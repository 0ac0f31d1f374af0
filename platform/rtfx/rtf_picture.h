#pragma once
// Pictures for RTF: recognising a picture file by its bytes, its own size, the
// size it gets in the document, and its "{\pict …}" group.
//
// Raster pictures (PNG, JPEG) are embedded as they are; a BMP file goes in as
// a device-independent bitmap (its file header left off). EMF and placeable WMF
// pass through as metafiles. The own size of a raster picture is its pixel
// count at its stored resolution (96 dpi when it stores none); a metafile's is
// its frame (EMF, 0.01 mm) or its bounding box and units per inch (WMF).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rtfx {

enum class PictureKind { Png, Jpeg, Bmp, Emf, Wmf };

struct PictureInfo {
    PictureKind kind = PictureKind::Png;
    std::int32_t pixelWidth = 0;  // raster: pixels; metafile: 0.01 mm
    std::int32_t pixelHeight = 0;
    double widthCm = 0.0;  // own size
    double heightCm = 0.0;
    std::uint16_t bitsPerPixel = 0;  // BMP only
    std::size_t dataOffset = 0;      // bytes before the picture data proper (file headers left off)
};

// Recognises the picture; nullopt with `error` set when the bytes are no picture
// of a known kind or are damaged.
std::optional<PictureInfo> ProbePicture(std::span<const std::uint8_t> bytes, std::string& error);

struct SizeCm {
    double width = 0.0;
    double height = 0.0;
};

// The size a picture of own size `own` gets for the requested width and height
// (rules in rtfx.h), never wider than `maxWidthCm` nor taller than `maxHeightCm`
// (limits of 0 or below do not apply).
SizeCm FitPicture(SizeCm own, double widthCm, double heightCm, double maxWidthCm, double maxHeightCm = 0.0);

// "{\pict…}" with the bytes as binary data (\binN), shown at `size`.
std::string PictureGroup(std::span<const std::uint8_t> bytes, const PictureInfo& info, SizeCm size);

// Centimetres to twips (1/1440 inch).
long CmToTwips(double cm);

}  // namespace rtfx
