#include "platform/vistra/picture_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace vistra {

namespace {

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
    constexpr std::size_t kAfterIhdr = 8 + 4 + 4 + 13 + 4;
    if (png.size() < kAfterIhdr) return;
    const auto ppm = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    std::vector<unsigned char> chunk;
    PutBigEndian(chunk, 9);
    const std::size_t typeAt = chunk.size();
    for (const char c : {'p', 'H', 'Y', 's'}) chunk.push_back(static_cast<unsigned char>(c));
    PutBigEndian(chunk, ppm);
    PutBigEndian(chunk, ppm);
    chunk.push_back(1);  // unit: metre
    const uLong crc = crc32(0L, chunk.data() + typeAt, static_cast<uInt>(chunk.size() - typeAt));
    PutBigEndian(chunk, static_cast<std::uint32_t>(crc));
    png.insert(png.begin() + kAfterIhdr, chunk.begin(), chunk.end());
}

Status Finish(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_finish(surface);
    const cairo_status_t st = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS)
        return Status::Error("Grafik konnte nicht geschrieben werden: " + path + " (" +
                             cairo_status_to_string(st) + ")");
    return Status::Ok();
}

}  // namespace

PictureFormat FormatOfPath(const std::string& path) {
    const auto dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return PictureFormat::Png;
}

Status WritePictureFile(const std::string& path, int width, int height, double dpi,
                        const std::function<void(cairo_t*)>& draw) {
    if (width < 1 || height < 1 || width > 20000 || height > 20000)
        return Status::Error("Ungültige Bildgröße " + std::to_string(width) + " x " + std::to_string(height));
    if (!(dpi >= 10.0 && dpi <= 2400.0)) return Status::Error("Ungültige Auflösung");
    const PictureFormat format = FormatOfPath(path);
    if (format != PictureFormat::Png) {
        const double wpt = width * 0.75, hpt = height * 0.75;
        cairo_surface_t* surface = format == PictureFormat::Svg
                                       ? cairo_svg_surface_create(path.c_str(), wpt, hpt)
                                       : cairo_pdf_surface_create(path.c_str(), wpt, hpt);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, 0.75, 0.75);
        draw(cr);
        cairo_destroy(cr);
        return Finish(surface, path);
    }
    const double k = dpi / 96.0;
    const int pw = std::max(1, static_cast<int>(std::lround(width * k)));
    const int ph = std::max(1, static_cast<int>(std::lround(height * k)));
    if (static_cast<double>(pw) * ph > 400e6) return Status::Error("Bild zu groß");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, k, k);
    draw(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> png;
    const cairo_status_t st = cairo_surface_write_to_png_stream(surface, Append, &png);
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) return Status::Error(std::string("PNG: ") + cairo_status_to_string(st));
    AddResolution(png, dpi);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) return Status::Error("Grafik konnte nicht geschrieben werden: " + path);
    return Status::Ok();
}

}  // namespace vistra
