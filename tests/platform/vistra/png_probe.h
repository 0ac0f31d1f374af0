#pragma once
// Reads back a PNG written by the graphs and answers the colour at a pixel,
// for tests that check what a picture shows.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace vistra_test {

struct Rgb8 {
    int r = -1, g = -1, b = -1;
    bool operator==(const Rgb8&) const = default;
    bool Near(const Rgb8& o, int tol) const {
        return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
    }
};

inline Rgb8 FromWin(std::int32_t c) {
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

class PngProbe {
public:
    explicit PngProbe(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {
        cairo_surface_flush(surface_);
    }
    ~PngProbe() { cairo_surface_destroy(surface_); }
    PngProbe(const PngProbe&) = delete;
    PngProbe& operator=(const PngProbe&) = delete;

    bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface_); }
    int Height() const { return cairo_image_surface_get_height(surface_); }
    // Colour at the pixel that covers (x, y), alpha ignored; (-1, -1, -1) outside.
    Rgb8 At(double x, double y) const {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (!Ok() || x < 0 || y < 0 || ix >= Width() || iy >= Height()) return {};
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + iy * cairo_image_surface_get_stride(surface_);
        const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[ix];
        return {static_cast<int>((px >> 16) & 0xFF), static_cast<int>((px >> 8) & 0xFF),
                static_cast<int>(px & 0xFF)};
    }

private:
    cairo_surface_t* surface_;
};

// Colour where the world point (x, y) lands in a picture the graph wrote with the options.
template <typename Graph, typename Options>
Rgb8 AtWorld(const PngProbe& probe, const Graph& g, const Options& o, double x, double y) {
    const auto p = g.View(o.width, o.height).ToPixel({x, y});
    return probe.At(p.x * o.dpi / 96.0, p.y * o.dpi / 96.0);
}

}  // namespace vistra_test
