#include "common/diagrams/result_diagram.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "common/diagrams/zero_crossings.h"
#include "platform/vistra/graph2d.h"

namespace kelf::diagramm {

namespace {

constexpr std::int32_t kPositive = 0xFFDAB5;
constexpr std::int32_t kNegative = 0x5A5AFF;
constexpr std::int32_t kGrid = 0xC0C0C0;
constexpr double kTiny = 0.0001;

// "%.*lf" with a decimal point whatever the locale; fewer than 0 decimals count as 0.
std::string Fixed(double v, int digits) {
    std::array<char, 512> buffer{};
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed,
                                 std::clamp(digits, 0, 30));
    return r.ec == std::errc{} ? std::string(buffer.data(), r.ptr) : std::string("?");
}

}  // namespace

int FloatsPerPoint(int type) {
    switch (type) {
        case 0:
            return 2;
        case 1:
            return 7;
        case 2:
        case 3:
            return 3;
        default:
            return 0;
    }
}

int CResultDiagram::PointCount() const {
    const int f = FloatsPerPoint(type);
    return f > 0 ? static_cast<int>(data.size() / static_cast<std::size_t>(f)) : 0;
}

float CResultDiagram::Station(int i) const {
    return data[static_cast<std::size_t>(i * FloatsPerPoint(type))];
}

float CResultDiagram::Value(int i, int k) const {
    return data[static_cast<std::size_t>(i * FloatsPerPoint(type) + 1 + k)];
}

void CResultDiagram::CalcMinMax() {
    if (type == 0 || type == 2 || type == 3) {
        min = 1e10f, max = -1e10f;
        const int values = type == 0 ? 1 : 2;
        for (int i = 0; i < PointCount(); ++i)
            for (int k = 0; k < values; ++k) {
                const float v = Value(i, k);
                if (v < min) min = v, minX = Station(i);
                if (v > max) max = v, maxX = Station(i);
            }
        marks.push_back(minX);
        marks.push_back(maxX);
    }
    if (std::abs(max - min) < kTiny || (min < 0 && max < 0) || (min > 0 && max > 0)) {
        if (max < 0)
            max = 0;
        else
            min = 0;
    }
}

void CResultDiagram::InsertZeroPoints() {
    const int n = PointCount();
    if (type == 0) {
        std::vector<double> x(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            x[static_cast<std::size_t>(i)] = Station(i), v[static_cast<std::size_t>(i)] = Value(i);
        // poi flags follow the points they belong to; missing ones count as 0
        std::vector<int> flags(static_cast<std::size_t>(n), 0);
        std::copy_n(poi.begin(), std::min(poi.size(), flags.size()), flags.begin());
        if (InsertZeroCrossings(x, v, kTiny, &flags) == 0) return;
        data.clear();
        for (std::size_t i = 0; i < x.size(); ++i) {
            data.push_back(static_cast<float>(x[i]));
            data.push_back(static_cast<float>(v[i]));
        }
        if (!poi.empty()) poi = std::move(flags);
    } else if (type == 2 && n > 1) {
        double maxAbs = 0.0, sumDiff = 0.0;
        for (int i = 0; i < n; ++i) {
            maxAbs = std::max({maxAbs, std::abs(static_cast<double>(Value(i, 0))),
                               std::abs(static_cast<double>(Value(i, 1)))});
            sumDiff += std::abs(static_cast<double>(Value(i, 0)) - Value(i, 1));
        }
        if (maxAbs * 0.01 <= sumDiff / n) return;
        for (int i = 0; i < n; ++i) {
            float& v1 = data[static_cast<std::size_t>(i * 3 + 1)];
            float& v2 = data[static_cast<std::size_t>(i * 3 + 2)];
            if (v1 >= 0)
                v1 = 0;
            else
                v2 = 0;
        }
    }
}

void CalcAxisTicks(double a, double b, int count, std::vector<double>& out) {
    out.clear();
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    if (b < a) std::swap(a, b);
    const double d = b - a;
    if (std::abs(d) < 1e-8) {
        out.push_back(a);
        return;
    }
    count = std::min(count, 1000);
    double step = std::pow(10.0, std::trunc(std::log10(d)));
    while (std::trunc(d / step) < count) step /= 2.0;
    const long first = static_cast<long>(std::trunc(a / step - 0.5));
    const long last = static_cast<long>(std::trunc(b / step + 0.5));
    for (long i = first; i <= last; ++i) out.push_back(static_cast<double>(i) * step);
}

void CResultDiagram::Draw(CVistra2D& g) {
    const int n = PointCount();
    if ((type != 0 && type != 2 && type != 3) || n == 0) return;
    const auto y = [this](double v) { return offset + (max - v) * scale; };
    const double xFirst = Station(0), xLast = Station(n - 1);
    const std::string unitText = unit;

    // 1. value ticks
    std::vector<double> ticks;
    if (nTicks > 0) {
        if (nDigits > 0) {
            CalcAxisTicks(min, max, nTicks, ticks);
            std::erase_if(ticks, [this](double t) { return t < min || t > max; });
        } else {
            for (long i = static_cast<long>(std::trunc(min + 0.5)); i <= static_cast<long>(std::trunc(max));
                 ++i)
                ticks.push_back(static_cast<double>(i));
        }
    }
    // 2. marks from the poi flags
    if (!poi.empty()) {
        marks.clear();
        for (int i = 0; i < n && i < static_cast<int>(poi.size()); ++i)
            if (poi[static_cast<std::size_t>(i)] != 0) marks.push_back(Station(i));
    }
    const double dir = mirror != 0.0 ? -1.0 : 1.0;
    // 3. curves
    if (type == 0) {
        const double base = min > 0 ? y(min) : (max < 0 ? y(max) : y(0));
        for (int i = 0; i + 1 < n; ++i) {
            const double x0 = Station(i), x1 = Station(i + 1), p = Value(i), q = Value(i + 1);
            g.SetPen((p + q) / 2 > 0 ? kPositive : kNegative, 0, 0, false);
            const double px[4] = {x0, x0, x1, x1}, py[4] = {base, y(p), y(q), base};
            g.DrawPolygon(px, py);
            g.SetPen(0, 0, 0, false);
            g.DrawLine(x0, y(p), x1, y(q));
        }
    } else if (type == 2) {
        for (int i = 0; i + 1 < n; ++i) {
            const double x0 = Station(i), x1 = Station(i + 1);
            const double a0 = Value(i, 0), b0 = Value(i, 1), a1 = Value(i + 1, 0), b1 = Value(i + 1, 1);
            g.SetPen(kPositive, 0, 0, false);
            const double px[4] = {x0, x0, x1, x1}, py[4] = {y(a0), y(b0), y(b1), y(a1)};
            g.DrawPolygon(px, py);
            g.SetPen(0, 0, 0, false);
            g.DrawLine(x0, y(a0), x1, y(a1));
            g.DrawLine(x0, y(b0), x1, y(b1));
        }
    } else {
        const double w = (xLast - xFirst) * 0.0125, e = (xLast - xFirst) * 0.02;
        for (int i = 0; i < n; ++i) {
            const double x = Station(i), hi = Value(i, 0), lo = Value(i, 1);
            if (!(std::abs(hi) > kTiny || std::abs(lo) > kTiny)) continue;
            std::vector<double> cuts;
            if (lo > kTiny) cuts.push_back(0);
            cuts.push_back(lo);
            if (hi > kTiny && lo < -kTiny) cuts.push_back(0);
            if (std::abs(hi - lo) > kTiny) cuts.push_back(hi);
            if (hi < -kTiny) cuts.push_back(0);
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                const double u0 = cuts[k], u1 = cuts[k + 1], mean = (u0 + u1) / 2;
                g.SetPen(mean > 0 ? kPositive : kNegative, 0, (mean < lo || mean > hi) ? 3 : 0, false);
                const double px[4] = {x - w, x - w, x + w, x + w}, py[4] = {y(u0), y(u1), y(u1), y(u0)};
                g.DrawPolygon(px, py);
                g.SetPen(0, 0, 3, false);
                g.DrawPolygon(px, py);
            }
            const bool two = std::abs(hi - lo) > kTiny;
            g.SetPen(0, 2, 0, false);
            const std::string maxText = (two ? "Max=" : "") + Fixed(hi, nDigits) + " " + unitText;
            const std::string minText = "Min=" + Fixed(lo, nDigits) + " " + unitText;
            g.SetPen(0, 0, 0, false);
            const double angle = mirror != 0.0 ? 180.0 : 0.0;
            g.DrawLeaderText(x, y(hi), x + 3 * dir * e, y(hi) - e, angle, e, maxText);
            if (two) g.DrawLeaderText(x, y(lo), x + 3 * dir * e, y(lo) + e, angle, e, minText);
        }
    }
    // 4. text height
    double h = (xLast - xFirst) / 48.0;
    if (fixedHeight)
        h = textHeight;
    else
        textHeight = static_cast<float>(h);
    // 5. grid at the marks
    g.SetPen(kGrid, 2, 0, false);
    for (const float x : marks) {
        if (labelsAtMin)
            g.DrawLine(x, offset, x, y(min) + 2 * h);
        else
            g.DrawLine(x, offset - 2 * h, x, y(min));
    }
    g.CloseGroup();
    // 6. value ticks
    for (const double t : ticks) {
        const std::string label = Fixed(bAbsolut ? std::abs(t) : t, nDigits);
        g.SetPen(0, 2, 0, false);
        if (labelsAtMin)
            g.DrawScaledText(-4 * h, y(t) + 0.5 * h, textAngle, h, label);
        else
            g.DrawScaledText(textAngle == 0.0 ? -4 * h : -h, y(t) - 0.5 * h, textAngle, h, label);
        g.SetPen(kGrid, 2, 0, false);
        g.DrawLine(-h, y(t), xLast, y(t));
    }
    // 7. zero line
    if (min < kTiny && max > -kTiny) {
        g.SetPen(0, 1, 3, false);
        g.DrawLine(xFirst - h, y(0), xLast, y(0));
    }
    // 8. value labels
    if (type == 0 || type == 2) {
        const auto label = [&](double x, double v) {
            g.SetPen(0, 0, 0, false);
            g.DrawLeaderText(x, y(v), x + 3 * h, y(v) + dir * h, mirror, h,
                             Fixed(bAbsolut ? std::abs(v) : v, nDigits) + " " + unitText);
        };
        if (!poi.empty()) {
            std::map<float, double> atStation;  // the value of largest magnitude per station
            for (int i = 0; i < n && i < static_cast<int>(poi.size()); ++i) {
                if (poi[static_cast<std::size_t>(i)] == 0) continue;
                double v = Value(i);
                if (type == 2 && std::abs(Value(i, 1)) > std::abs(Value(i, 0))) v = Value(i, 1);
                auto [it, fresh] = atStation.emplace(Station(i), v);
                if (!fresh && std::abs(v) > std::abs(it->second)) it->second = v;
            }
            for (const auto& [x, v] : atStation) label(x, v);
        } else {
            // The curve's own extremes: min and max may have been widened to zero, and a
            // label must never show a value the curve does not take.
            double lo = 1e300, hi = -1e300;
            const int values = type == 0 ? 1 : 2;
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < values; ++k)
                    lo = std::min(lo, double(Value(i, k))), hi = std::max(hi, double(Value(i, k)));
            label(minX, lo);
            label(maxX, hi);
        }
    }
    // 9. title
    if (showTitle) {
        const std::string text = unit.empty() ? title : title + " (" + unit + ")";
        const double xs = textAngle != 0.0 ? xLast : xFirst;
        if (labelsAtMin && !titleBeside)
            g.DrawScaledText(xFirst, offset - 2 * h, textAngle, 1.5 * h, text);
        else if (titleBeside && !labelsAtMin)
            g.DrawScaledText(xs - 2 * h, y(min) + 2 * h, textAngle, 1.5 * h, text);
        else
            g.DrawScaledText(xs, y(min) + 2 * h, textAngle, 1.5 * h, text);
    }
    // 10. station labels
    g.SetPen(0, 0, 0, false);
    for (const float x : marks) {
        const std::string label = Fixed(x, nDigits);
        if (labelsAtMin)
            g.DrawScaledText(x - 0.5 * h, y(min) + 4 * h, textAngle + 90, h, label);
        else
            g.DrawScaledText(x + 0.5 * h, offset - 4 * h, textAngle + 90, h, label);
    }
}

}  // namespace kelf::diagramm
