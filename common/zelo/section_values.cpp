#include "common/zelo/section_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/zelo/rolled_torsion.h"
#include "common/zelo/section_outline.h"

namespace kelf::zelo {

namespace {

constexpr double kPi = std::numbers::pi;

// The spandrel between the square r x r and the quarter circle of radius r inscribed in
// it: its area, the distance of its centroid from both straight edges, and its own
// second moment about a centroidal axis parallel to an edge (the same for both axes).
struct Spandrel {
    double area, c, I0;
};

Spandrel MakeSpandrel(double r) {
    const double area = (1.0 - kPi / 4.0) * r * r;
    if (r <= 0.0) return {0.0, 0.0, 0.0};
    const double c = r * (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
    const double Iedge = (1.0 - 5.0 * kPi / 16.0) * r * r * r * r;
    return {area, c, Iedge - area * c * c};
}

// Rectangle H (along z) by B (along y) with its four corners rounded to radius R, centred on
// the origin. Area, second moments and the first moments of the half above each axis.
struct Solid {
    double A, Iy, Iz, Sy, Sz;
};

Solid RoundedRect(double H, double B, double R) {
    const Spandrel s = MakeSpandrel(R);
    const double zc = H / 2.0 - s.c, yc = B / 2.0 - s.c;
    Solid out;
    out.A = B * H - 4.0 * s.area;
    out.Iy = B * H * H * H / 12.0 - 4.0 * (s.I0 + s.area * zc * zc);
    out.Iz = H * B * B * B / 12.0 - 4.0 * (s.I0 + s.area * yc * yc);
    out.Sy = B * H * H / 8.0 - 2.0 * s.area * zc;
    out.Sz = H * B * B / 8.0 - 2.0 * s.area * yc;
    return out;
}

SectionValues RolledI(const RolledShape& s) {
    const double hw = s.h - 2.0 * s.tf;  // web height between the flanges
    const double zf = (s.h - s.tf) / 2.0;
    const Spandrel f = MakeSpandrel(s.r);
    const double zs = hw / 2.0 - f.c, ys = s.tw / 2.0 + f.c;

    const double A = 2.0 * s.b * s.tf + hw * s.tw + 4.0 * f.area;
    const double Iy = 2.0 * (s.b * s.tf * s.tf * s.tf / 12.0 + s.b * s.tf * zf * zf) +
                      s.tw * hw * hw * hw / 12.0 + 4.0 * (f.I0 + f.area * zs * zs);
    const double Iz = 2.0 * s.tf * s.b * s.b * s.b / 12.0 + hw * s.tw * s.tw * s.tw / 12.0 +
                      4.0 * (f.I0 + f.area * ys * ys);
    const double Sy = s.b * s.tf * zf + s.tw * hw * hw / 8.0 + 2.0 * f.area * zs;
    const double Sz = 2.0 * s.tf * s.b * s.b / 8.0 + hw * s.tw * s.tw / 8.0 + 2.0 * f.area * ys;

    SectionValues v;
    v.A = A;
    v.Iy = Iy;
    v.Iz = Iz;
    v.Wely = Iy / (s.h / 2.0);
    v.Welz = Iz / (s.b / 2.0);
    v.Wply = 2.0 * Sy;
    v.Wplz = 2.0 * Sz;
    v.It = CalcRolledTorsion(hw, s.tw, s.b, s.tf, s.r);
    // the flanges' weak-axis inertia at the distance of their mid-planes
    v.Iw = v.Iz * (s.h - s.tf) * (s.h - s.tf) / 4.0;
    return v;
}

// Channels are integrated over their outline (tapered flanges and toe radii have no handy
// closed form). Torsion: the plates with the flange end correction, and each web-flange
// corner as an L junction with its inscribed-circle diameter D and coefficient α (junction
// rule for angles with a root fillet). Shear centre and warping from the thin-walled
// mid-line section (web h' = h - tf, flanges b' = b - tw/2).
SectionValues ChannelSection(const RolledShape& s) {
    const Outline o = MakeOutline(s);
    const AreaIntegrals a = Integrate(o);
    const double yc = a.Sz / a.A;
    SectionValues v;
    v.A = a.A;
    v.Iy = a.Iyy;
    v.Iz = a.Izz - a.A * yc * yc;
    v.Wely = v.Iy / (s.h / 2.0);
    v.Welz = v.Iz / (s.b - yc);
    v.Wply = PlasticModulus(o, true);
    v.Wplz = PlasticModulus(o, false);
    const double t = s.tf, w = s.tw, r = s.r;
    const double D = 2.0 * ((3.0 * r + w + t) - std::sqrt(2.0 * (2.0 * r + w) * (2.0 * r + t)));
    const double alpha = (0.07 + 0.076 * r / t) * std::min(w, t) / std::max(w, t);
    v.It = 2.0 * s.b * t * t * t * (1.0 - 0.63 * t / s.b) / 3.0 + w * w * w * (s.h - 2.0 * t) / 3.0 +
           2.0 * alpha * D * D * D * D;
    const double bm = s.b - w / 2.0, hm = s.h - t;
    const double e = 3.0 * bm * bm * t / (6.0 * bm * t + hm * w);  // shear centre from the web's mid-line
    v.ys = yc;
    v.ym = (w / 2.0 - e) - yc;
    v.Iw = t * bm * bm * bm * hm * hm / 12.0 * (3.0 * bm * t + 2.0 * hm * w) / (6.0 * bm * t + hm * w);
    return v;
}

SectionValues HollowCircle(const RolledShape& s) {
    const double D = s.h, d = s.h - 2.0 * s.tw;
    SectionValues v;
    v.A = kPi * (D * D - d * d) / 4.0;
    v.Iy = v.Iz = kPi * (D * D * D * D - d * d * d * d) / 64.0;
    v.Wely = v.Welz = v.Iy / (D / 2.0);
    v.Wply = v.Wplz = (D * D * D - d * d * d) / 6.0;
    v.It = 2.0 * v.Iy;
    return v;
}

// Torsion constant of a closed thin-walled section after the tables for hollow sections:
// Bredt's formula on the mid-line with the corners rounded to the mean radius, plus the
// open-section part of the wall.
SectionValues HollowRect(const RolledShape& s) {
    const double t = s.tw;
    const Solid outer = RoundedRect(s.h, s.b, s.r);
    const Solid inner = RoundedRect(s.h - 2.0 * t, s.b - 2.0 * t, s.ri);
    const double Rc = (s.r + s.ri) / 2.0;
    const double perimeter = 2.0 * ((s.b - t) + (s.h - t)) - 2.0 * Rc * (4.0 - kPi);
    const double Ah = (s.b - t) * (s.h - t) - Rc * Rc * (4.0 - kPi);

    SectionValues v;
    v.A = outer.A - inner.A;
    v.Iy = outer.Iy - inner.Iy;
    v.Iz = outer.Iz - inner.Iz;
    v.Wely = v.Iy / (s.h / 2.0);
    v.Welz = v.Iz / (s.b / 2.0);
    v.Wply = 2.0 * (outer.Sy - inner.Sy);
    v.Wplz = 2.0 * (outer.Sz - inner.Sz);
    v.It = 4.0 * Ah * Ah * t / perimeter + t * t * t * perimeter / 3.0;
    return v;
}

}  // namespace

SectionResult ComputeSectionValues(const RolledShape& shape) {
    SectionResult out;
    if (!CheckShape(shape).empty()) return out;
    SectionValues mm;
    switch (shape.kind) {
        case ShapeKind::RolledI:
            mm = RolledI(shape);
            break;
        case ShapeKind::HollowRect:
            mm = HollowRect(shape);
            break;
        case ShapeKind::Channel:
            mm = ChannelSection(shape);
            break;
        case ShapeKind::HollowCirc:
            mm = HollowCircle(shape);
            break;
    }
    // mm-based values into the table units
    out.values.A = mm.A / 1e2;
    out.values.Iy = mm.Iy / 1e4;
    out.values.Iz = mm.Iz / 1e4;
    out.values.Wely = mm.Wely / 1e3;
    out.values.Welz = mm.Welz / 1e3;
    out.values.Wply = mm.Wply / 1e3;
    out.values.Wplz = mm.Wplz / 1e3;
    out.values.It = mm.It / 1e4;
    out.values.Iw = mm.Iw / 1e6;
    out.values.ys = mm.ys / 10.0;
    out.values.ym = mm.ym / 10.0;
    out.ok = true;
    return out;
}

}  // namespace kelf::zelo
