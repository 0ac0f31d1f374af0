/*
 * Turns a drawing callback into a picture on disk, in the format that the path's extension
 * selects. WritePictureFile checks size and resolution, opens a side file and lets DrawInto fill
 * it; Commit follows only when DrawInto succeeds. SVG and PDF stream out of cairo through
 * WriteSide, and Finish collects their errors. A PNG is built whole in memory, by CompactPng when
 * a palette is wanted and suits the picture, otherwise by cairo, and is then written in one piece;
 * on both ways AddResolution runs once.
 */
#include "platform/vistra/picture_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/os/side_file.h"

namespace vistra {

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's byte order. 3780
// (0x0EC4) becomes 00 00 0E C4.
void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>((v >> s) & 0xFF));
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Inserts a pHYs chunk (pixels per metre) right after the IHDR chunk of a PNG stream.
void AddResolution(std::vector<unsigned char>& png, double dpi) {
    // Signature, then IHDR's length, type, 13 data bytes and CRC: 33 bytes. IHDR must stay the
    // first chunk and pHYs must precede IDAT, so this offset suits cairo's stream and CompactPng's
    // alike. A shorter stream is left untouched.
    constexpr std::size_t kAfterIhdr = 8 + 4 + 4 + 13 + 4;
    if (png.size() < kAfterIhdr) return;
    // An inch is 0.0254 m: 96 dpi gives 3779.53, stored as 3780 for both axes.
    const auto ppm = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    std::vector<unsigned char> chunk;
    PutBigEndian(chunk, 9);
    const std::size_t typeAt = chunk.size();
    for (const char c : {'p', 'H', 'Y', 's'}) chunk.push_back(static_cast<unsigned char>(c));
    PutBigEndian(chunk, ppm);
    PutBigEndian(chunk, ppm);
    chunk.push_back(1);  // unit: metre
    // The CRC covers type and data but not the length field, hence the start at typeAt.
    const uLong crc = crc32(0L, chunk.data() + typeAt, static_cast<uInt>(chunk.size() - typeAt));
    PutBigEndian(chunk, static_cast<std::uint32_t>(crc));
    png.insert(png.begin() + kAfterIhdr, chunk.begin(), chunk.end());
}

void PutChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, png.data() + typeAt, static_cast<uInt>(png.size() - typeAt));
    PutBigEndian(png, static_cast<std::uint32_t>(crc));
}

constexpr double kPaletteAnteil = 0.95;  // share of the pixels the palette must hold exactly

// A picture of few colours (coloured bands, lines, text) as an 8-bit palette PNG: the 256 most
// frequent colours form the palette and every other colour (the blended pixels along edges, a
// few per cent) takes its nearest entry. A quarter of the RGB bytes and long runs: such a picture
// is a fifth to a tenth of the RGB file, written at a fast zlib level.
std::optional<std::vector<unsigned char>> CompactPng(cairo_surface_t* surface, double dpi) {
    // Pending drawing has to reach the pixel buffer before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* daten = cairo_image_surface_get_data(surface);
    if (daten == nullptr || w < 1 || h < 1) return std::nullopt;
    // Rows are `stride` bytes apart, which may exceed 4·w. The top byte of RGB24 is unused and
    // masked off, so that equal colours compare equal.
    const auto pixel = [&](int x, int y) {
        std::uint32_t v = 0;
        std::memcpy(&v,
                    daten + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                        static_cast<std::size_t>(x) * 4,
                    4);
        return v & 0xFFFFFFu;  // RGB24: 0x00RRGGBB in native order
    };
    // Counted by runs: neighbouring pixels mostly share their colour.
    std::unordered_map<std::uint32_t, std::uint32_t> zahl;
    for (int y = 0; y < h; ++y) {
        std::uint32_t lauf = pixel(0, y), laenge = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            if (c != lauf) {
                zahl[lauf] += laenge;
                lauf = c;
                laenge = 0;
            }
            ++laenge;
        }
        zahl[lauf] += laenge;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> farben(zahl.begin(), zahl.end());  // colour, count
    // Most frequent first, ties by colour value: the map's iteration order then has no influence
    // on the palette or on the bytes of the file.
    std::sort(farben.begin(), farben.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (farben.size() > 256) {
        // Shaded surfaces (3D) have no few colours: they keep their full colours.
        std::uint64_t abgedeckt = 0;
        for (std::size_t i = 0; i < 256; ++i) abgedeckt += farben[i].second;
        // With 1000 x 1000 pixels the first 256 colours must cover at least 950000; below that the
        // result is empty and the caller writes full RGB.
        if (static_cast<double>(abgedeckt) < kPaletteAnteil * static_cast<double>(w) * h) return std::nullopt;
        farben.resize(256);
    }
    std::unordered_map<std::uint32_t, unsigned char> index;
    for (std::size_t i = 0; i < farben.size(); ++i) index[farben[i].first] = static_cast<unsigned char>(i);
    // Nearest by squared distance in RGB, searched linearly. 0x101010 lies 3·16² = 768 from black
    // and 3·239² = 171363 from white, so of these two it takes black. On a tie the earlier entry
    // stays.
    const auto naechste = [&](std::uint32_t c) {
        const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF),
                  b = static_cast<int>(c & 0xFF);
        std::size_t beste = 0;
        long abstand = -1;
        for (std::size_t i = 0; i < farben.size(); ++i) {
            const std::uint32_t p = farben[i].first;
            const long dr = r - static_cast<int>(p >> 16), dg = g - static_cast<int>((p >> 8) & 0xFF),
                       db = b - static_cast<int>(p & 0xFF);
            const long d = dr * dr + dg * dg + db * db;
            if (abstand < 0 || d < abstand) {
                abstand = d;
                beste = i;
            }
        }
        return static_cast<unsigned char>(beste);
    };
    std::vector<unsigned char> roh;
    roh.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) + 1));
    for (int y = 0; y < h; ++y) {
        roh.push_back(0);  // filter: none
        std::uint32_t vorige = 0;
        unsigned char vorigerIndex = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            // A run reuses its index without a lookup. x == 0 has to be tested as well, since the
            // start value 0 of `vorige` is also the colour black.
            if (x == 0 || c != vorige) {
                auto it = index.find(c);
                // A colour outside the palette is searched once and then remembered in `index`;
                // `farben`, which becomes PLTE, doesn't grow with it.
                if (it == index.end()) it = index.emplace(c, naechste(c)).first;
                vorige = c;
                vorigerIndex = it->second;
            }
            roh.push_back(vorigerIndex);
        }
    }
    // `laenge` goes in as the capacity, which compressBound makes large enough for the worst case,
    // and comes back as the packed size.
    uLongf laenge = compressBound(static_cast<uLong>(roh.size()));
    std::vector<unsigned char> gepackt(laenge);
    if (compress2(gepackt.data(), &laenge, roh.data(), static_cast<uLong>(roh.size()), 3) != Z_OK)
        return std::nullopt;
    gepackt.resize(laenge);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    PutBigEndian(ihdr, static_cast<std::uint32_t>(w));
    PutBigEndian(ihdr, static_cast<std::uint32_t>(h));
    for (const unsigned char c : {8, 3, 0, 0, 0}) ihdr.push_back(c);  // 8 bit, palette
    PutChunk(png, "IHDR", ihdr);
    std::vector<unsigned char> plte;
    // Same order as the positions in `index`, each entry as red, green, blue; the pixel bytes in
    // IDAT refer to it. PLTE has to come before IDAT.
    for (const auto& [c, n] : farben)
        for (const int s : {16, 8, 0}) plte.push_back(static_cast<unsigned char>((c >> s) & 0xFF));
    PutChunk(png, "PLTE", plte);
    PutChunk(png, "IDAT", gepackt);
    PutChunk(png, "IEND", {});
    AddResolution(png, dpi);
    return png;
}

Status Finish(cairo_surface_t* surface, const std::string& path) {
    // Finishing writes what cairo still holds back, so a write error may appear only now: the
    // status is read after it and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t st = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS)
        return Status::Error("Grafik konnte nicht geschrieben werden: " + path + " (" +
                             cairo_status_to_string(st) + ")");
    return Status::Ok();
}

}  // namespace

// Compares without regard to case, so "plan.PDF" is a PDF. No dot, or a last dot in a directory
// name ("v1.2/plan" gives "2/plan"), ends in PNG.
PictureFormat FormatOfPath(const std::string& path) {
    const auto dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return PictureFormat::Png;
}

namespace {

// A failed write comes back to cairo as an error, which stays on the surface until Finish turns it
// into a message.
cairo_status_t WriteSide(void* closure, const unsigned char* data, unsigned int length) {
    auto* datei = static_cast<os::SideFile*>(closure);
    return datei->Write(std::string_view(reinterpret_cast<const char*>(data), length))
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// Draws into the side file in `format`; `path` names the picture in messages.
Status DrawInto(os::SideFile& datei, const std::string& path, PictureFormat format, int width, int height,
                double dpi, const std::function<void(cairo_t*)>& draw, bool compact) {
    if (format != PictureFormat::Png) {
        // Cairo takes these sizes in points, 800 pixels being 600 pt; the same factor on the
        // context lets `draw` keep to logical pixels. `dpi` and `compact` have no effect in this
        // branch.
        const double wpt = width * 0.75, hpt = height * 0.75;
        cairo_surface_t* surface = format == PictureFormat::Svg
                                       ? cairo_svg_surface_create_for_stream(WriteSide, &datei, wpt, hpt)
                                       : cairo_pdf_surface_create_for_stream(WriteSide, &datei, wpt, hpt);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, 0.75, 0.75);
        draw(cr);
        cairo_destroy(cr);
        return Finish(surface, path);
    }
    const double k = dpi / 96.0;
    // At 192 dpi k is 2 and 800 pixels become 1600; one pixel at 10 dpi would round to 0 and is
    // raised to 1.
    const int pw = std::max(1, static_cast<int>(std::lround(width * k)));
    const int ph = std::max(1, static_cast<int>(std::lround(height * k)));
    // Multiplied as double because the product can exceed int: 20000 at 2400 dpi is 500000 pixels
    // a side.
    if (static_cast<double>(pw) * ph > 400e6) return Status::Error("Bild zu groß");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, k, k);
    draw(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> png;
    if (auto kompakt = compact ? CompactPng(surface, dpi) : std::nullopt) {
        png = std::move(*kompakt);
        cairo_surface_destroy(surface);
    } else {
        const cairo_status_t st = cairo_surface_write_to_png_stream(surface, Append, &png);
        cairo_surface_destroy(surface);
        if (st != CAIRO_STATUS_SUCCESS)
            return Status::Error(std::string("PNG: ") + cairo_status_to_string(st));
        AddResolution(png, dpi);
    }
    if (!datei.Write(std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
        return Status::Error("Grafik konnte nicht geschrieben werden: " + path + " (" + datei.error() + ")");
    return Status::Ok();
}

}  // namespace

Status WritePictureFile(const std::string& path, int width, int height, double dpi,
                        const std::function<void(cairo_t*)>& draw, bool compact) {
    if (width < 1 || height < 1 || width > 20000 || height > 20000)
        return Status::Error("Ungültige Bildgröße " + std::to_string(width) + " x " + std::to_string(height));
    // Written as a negated range so that NaN is refused too.
    if (!(dpi >= 10.0 && dpi <= 2400.0)) return Status::Error("Ungültige Auflösung");
    // Drawn into a side file and renamed when whole: a full disk or a failed drawing keeps the
    // previous picture instead of leaving half of one under its name.
    os::SideFile datei(path);
    if (!datei.valid())
        return Status::Error("Grafik konnte nicht geschrieben werden: " + path + " (" + datei.error() + ")");
    Status s = DrawInto(datei, path, FormatOfPath(path), width, height, dpi, draw, compact);
    if (s.ok && !datei.Commit())
        s = Status::Error("Grafik konnte nicht geschrieben werden: " + path + " (" + datei.error() + ")");
    return s;
}

}  // namespace vistra
