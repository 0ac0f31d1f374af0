#include "platform/vistra/field_bands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vistra {

namespace {

struct Vx {
    double x, y, v;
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
            out.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), at});
        }
    }
    return out;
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
    for (const double d : t)
        if (!std::isfinite(d)) return;
    bands = std::max(bands, 1);
    if (vMin > vMax) std::swap(vMin, vMax);
    const std::vector<Vx> tri{{t[0], t[1], t[2]}, {t[3], t[4], t[5]}, {t[6], t[7], t[8]}};
    const int b0 = BandOf(std::min({t[2], t[5], t[8]}), vMin, vMax, bands);
    const int b1 = BandOf(std::max({t[2], t[5], t[8]}), vMin, vMax, bands);
    std::vector<Pt> polygon;
    for (int b = b0; b <= b1; ++b) {
        std::vector<Vx> part = tri;
        if (b0 != b1) {
            const double step = (vMax - vMin) / bands;
            if (b > b0) {
                const double lo = vMin + b * step;
                part = Clip(part, lo, [lo](double v) { return v >= lo; });
            }
            if (b < b1) {
                const double hi = vMin + (b + 1) * step;
                part = Clip(part, hi, [hi](double v) { return v < hi; });
            }
        }
        if (part.size() < 3) continue;
        polygon.clear();
        for (const Vx& v : part) polygon.push_back({v.x, v.y});
        piece(b, polygon);
    }
}

}  // namespace vistra
