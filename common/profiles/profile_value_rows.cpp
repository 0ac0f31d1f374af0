#include "common/profiles/profile_value_rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/profiles/steel_grade.h"
#include "common/zelo/section_outline.h"

namespace kelf::profiles {

namespace {

zelo::Outline OutlineOf(const CStdProfileEntry& p) {
    zelo::Outline o;
    const auto& y = p.OutlineY();
    const auto& z = p.OutlineZ();
    const auto& codes = p.OutlineCodes();
    for (std::size_t i = 0; i < y.size() && i < z.size() && i < codes.size(); ++i) {
        if (codes[i] == 1 || o.empty()) o.emplace_back();
        o.back().push_back({y[i], z[i]});
    }
    return o;
}

double Farthest(const std::vector<double>& v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::abs(x));
    return m;
}

}  // namespace

bool AppendProfileValueRows(const CStdProfileEntry& p, std::string_view steelGrade,
                            std::vector<ProfileValueRow>& rows) {
    if (p.OutlineY().empty()) return false;
    const zelo::ProfileRecord& r = p.Record();
    const zelo::Gqs& g = p.Values();
    const auto fy = YieldStrength(steelGrade, std::max(r.ts, std::max(r.to, r.tu)));
    if (!fy) return false;

    const double h = r.hs + r.to + r.tu, b = std::max(r.bo, r.bu);                            // mm
    const double A = g[zelo::kGqsA];                                                          // cm²
    const double zMax = Farthest(p.OutlineZ()) / 10.0, yMax = Farthest(p.OutlineY()) / 10.0;  // cm
    const zelo::Outline outline = OutlineOf(p);
    const double Wply = zelo::PlasticModulus(outline, true) / 1e3,
                 Wplz = zelo::PlasticModulus(outline, false) / 1e3;
    double rootRadius = 0.0;
    for (const PlateRadii& plate : p.Plates()) rootRadius = std::max(rootRadius, plate[0]);

    // shear areas in cm² (dimensions mm → cm)
    const double tf = r.to / 10.0, tw = r.ts / 10.0, bc = b / 10.0, hw = r.hs / 10.0, hc = h / 10.0;
    double AvZ = 0.0, AvY = 0.0;
    switch (r.type) {
        case 0:  // rolled I
            AvZ = std::max(A - 2.0 * bc * tf + (tw + 2.0 * rootRadius / 10.0) * tf, hw * tw);
            AvY = A - hw * tw;
            break;
        case 2:  // channel
            AvZ = std::max(A - 2.0 * bc * tf + (tw + rootRadius / 10.0) * tf, hw * tw);
            AvY = A - hw * tw;
            break;
        case 1:  // rectangular hollow
            AvZ = A * hc / (bc + hc);
            AvY = A * bc / (bc + hc);
            break;
        default:  // circular hollow
            AvZ = AvY = 2.0 * A / std::numbers::pi;
            break;
    }
    const double f = *fy;
    const double shear = f / std::sqrt(3.0) / 10.0;  // kN per cm² of shear area

    const std::string cm2 = "cm\\super 2\\nosupersub ", cm3 = "cm\\super 3\\nosupersub ",
                      cm4 = "cm\\super 4\\nosupersub ";
    const auto sub = [](const char* base, const char* index) {
        return std::string(base) + "\\sub " + index + "\\nosupersub ";
    };
    const std::vector<ProfileValueRow> out{
        {"Querschnittsfläche", "A", cm2, A},
        {"Trägheitsmoment y", sub("I", "y"), cm4, g[zelo::kGqsAyy]},
        {"Trägheitsmoment z", sub("I", "z"), cm4, g[zelo::kGqsAzz]},
        {"Widerstandsmoment y", sub("W", "y"), cm3, zMax > 0 ? g[zelo::kGqsAyy] / zMax : 0.0},
        {"Widerstandsmoment z", sub("W", "z"), cm3, yMax > 0 ? g[zelo::kGqsAzz] / yMax : 0.0},
        {"Breite oben", sub("b", "o"), "mm", r.bo},
        {"Breite unten", sub("b", "u"), "mm", r.bu},
        {"Höhe", "h", "mm", h},
        {"Flanschdicke oben", sub("t", "o"), "mm", r.to},
        {"Flanschdicke unten", sub("t", "u"), "mm", r.tu},
        {"Stegdicke", "s", "mm", r.ts},
        {"Torsionswiderstand", sub("I", "t"), cm4, g[zelo::kGqsIto]},
        {"Plastisches Moment y", sub("M", "ply"), "kNm", Wply * f / 1e3},
        {"Plastisches Moment z", sub("M", "plz"), "kNm", Wplz * f / 1e3},
        {"Plastische Normalkraft", sub("N", "pl"), "kN", A * f / 10.0},
        {"Plastische Querkraft y", sub("Q", "ply"), "kN", AvY * shear},
        {"Plastische Querkraft z", sub("Q", "plz"), "kN", AvZ * shear},
    };
    rows.insert(rows.end(), out.begin(), out.end());
    return true;
}

}  // namespace kelf::profiles
