#include "platform/vistra/field_bands.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vistra {

namespace {

struct Vx {
    double x, y, z, v;
};

// Keeps the part of the polygon where keep(v) holds; the boundary value is `at`.
template <typename Keep>
std::vector<Vx> Clip(const std::vector<Vx>& in, double at, Keep keep) {
    std::vector<Vx> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vx& a = in[i];
        const Vx& b = in[(i + 1) % n];
        const bool ka = keep(a.v), kb = keep(b.v);
        if (ka) out.push_back(a);
        if (ka != kb) {
            const double f = (at - a.v) / (b.v - a.v);
            out.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z), at});
        }
    }
    return out;
}

// Calls piece(band, vertices) for the part of the triangle in each band it reaches.
template <typename Piece>
void Split(const std::vector<Vx>& tri, double vMin, double vMax, int bands, Piece piece) {
    for (const Vx& v : tri)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.v)) return;
    bands = std::max(bands, 1);
    if (vMin > vMax) std::swap(vMin, vMax);
    const double lo = std::min({tri[0].v, tri[1].v, tri[2].v}), hi = std::max({tri[0].v, tri[1].v, tri[2].v});
    const int b0 = BandOf(lo, vMin, vMax, bands), b1 = BandOf(hi, vMin, vMax, bands);
    for (int b = b0; b <= b1; ++b) {
        std::vector<Vx> part = tri;
        if (b0 != b1) {
            const double step = (vMax - vMin) / bands;
            if (b > b0) {
                const double from = vMin + b * step;
                part = Clip(part, from, [from](double v) { return v >= from; });
            }
            if (b < b1) {
                const double to = vMin + (b + 1) * step;
                part = Clip(part, to, [to](double v) { return v < to; });
            }
        }
        if (part.size() >= 3) piece(b, part);
    }
}

}  // namespace

int BandOf(double value, double vMin, double vMax, int bands) {
    bands = std::max(bands, 1);
    if (vMin > vMax) std::swap(vMin, vMax);
    if (!(vMax > vMin) || !std::isfinite(value)) return 0;
    const double f = (value - vMin) / (vMax - vMin) * bands;
    if (f <= 0.0) return 0;
    return std::min(static_cast<int>(f), bands - 1);
}

void SplitIntoBands(std::span<const double, 9> t, double vMin, double vMax, int bands,
                    const std::function<void(int, std::span<const Pt>)>& piece) {
    const std::vector<Vx> tri{{t[0], t[1], 0.0, t[2]}, {t[3], t[4], 0.0, t[5]}, {t[6], t[7], 0.0, t[8]}};
    std::vector<Pt> polygon;
    Split(tri, vMin, vMax, bands, [&](int band, const std::vector<Vx>& part) {
        polygon.clear();
        for (const Vx& v : part) polygon.push_back({v.x, v.y});
        piece(band, polygon);
    });
}

void SplitIntoBands3D(std::span<const double, 12> t, double vMin, double vMax, int bands,
                      const std::function<void(int, std::span<const V3>)>& piece) {
    const std::vector<Vx> tri{{t[0], t[1], t[2], t[3]}, {t[4], t[5], t[6], t[7]}, {t[8], t[9], t[10], t[11]}};
    std::vector<V3> polygon;
    Split(tri, vMin, vMax, bands, [&](int band, const std::vector<Vx>& part) {
        polygon.clear();
        for (const Vx& v : part) polygon.push_back({v.x, v.y, v.z});
        piece(band, polygon);
    });
}

}  // namespace vistra
