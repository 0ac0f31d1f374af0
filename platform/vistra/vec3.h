#pragma once
// Points and directions of the 3D scene. The Parts' numbers put +z downward
// (a load above the slab sits at z = -t and points along +z): the scene keeps
// the numbers as they are and the camera shows -z as up.

#include <cmath>

namespace vistra {

struct V3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double f) const { return {x * f, y * f, z * f}; }
};

inline double Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(V3 a) {
    return std::sqrt(Dot(a, a));
}
inline V3 Normalised(V3 a) {
    const double l = Length(a);
    return l > 0.0 ? a * (1.0 / l) : V3{};
}
inline bool IsFinite(V3 a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

}  // namespace vistra
