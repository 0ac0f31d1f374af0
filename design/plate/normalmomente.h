#pragma once
// Design moments of a slab point for two reinforcement directions after the
// normal-moment criterion: in every section through the point the resisting
// moment of the bars, m_xi cos²(theta - alpha_xi) + m_eta cos²(theta - alpha_eta),
// must cover the normal moment m_n(theta) = mxx cos²theta + myy sin²theta + 2 mxy sin theta cos theta,
// on the bottom face (sagging) and on the top face (hogging) alike.
//
// For an orthogonal mesh along x and y these are the Wood-Armer moments
// (m_x + |m_xy|, m_y + |m_xy| with their corrections where one comes out negative);
// for a skew mesh the moment tensor is first written in the basis of the bar
// directions (Kemp's and Wood's generalisation to skew reinforcement):
//   M = a e_xi e_xi + b e_eta e_eta + c (e_xi e_eta + e_eta e_xi),
//   a = f_xi M f_xi, b = f_eta M f_eta, c = f_xi M f_eta, f the dual basis of (e_xi, e_eta),
// and the orthogonal rule is applied to (a, b, c). With no twist and the mesh along the
// principal axes the design moments are the principal moments.
//
// Units: kNm/m; a positive moment puts the bottom face in tension. Angles in degrees
// from the x axis of the moment tensor. The moment of a direction is the moment per
// metre of a strip perpendicular to its bars, as the strip design takes it.

namespace design {

struct Normalmomente {
    double unten[2] = {0.0, 0.0};  // sagging design moments (>= 0): [0] xi, [1] eta
    double oben[2] = {0.0, 0.0};   // hogging design moments (<= 0)
};

enum NormalmomentStatus : int {
    NORMALMOMENT_OK = 0,
    NORMALMOMENT_WINKEL = -1,  // |alpha| >= 180, or both directions parallel
};

// Orthogonal rule on the tensor (a, b, c) in the basis of the bar directions.
void WoodArmer(double a, double b, double c, Normalmomente& out);

int NormalmomentBemessung(double mxx, double myy, double mxy, const double alpha00[2], Normalmomente& out);

}  // namespace design
