/*
 * Computes stiffness, internal forces and thermal load of a four-corner Kirchhoff plate element
 * with the DOFs w, βx, βy at each corner. Init tabulates the shape functions at the points of
 * three schemes; the Calc methods map these derivatives to x, y with RechneAbleitungen, work on a
 * slope field of eight points, and go between its 16 values and the 12 DOFs through the matrix of
 * RechneTransformation. The intermediate results live in member arrays that the calls overwrite,
 * so one object serves one calculation at a time.
 */
#include "fem/element/platten_element.h"

#include <cmath>
#include <cstddef>

#include "fem/element/matrix_druck.h"

namespace fem {

namespace {

constexpr int kPunkteFeld = 8;   // interpolation points of the slope field
constexpr int kFeld = 16;        // slope values (βx, βy) at those points
constexpr int kFreiheiten = 12;  // element DOFs
constexpr int kEcken = 4;

// Natural coordinates of the corners (geometry functions) and of the slope interpolation points.
constexpr double kEckeXi[kEcken] = {-1.0, 1.0, 1.0, -1.0};
constexpr double kEckeEta[kEcken] = {-1.0, -1.0, 1.0, 1.0};
// The points run around the boundary: corner k is point 2k and the midpoint of the edge from
// corner k to the next is point 2k + 1. RechneTransformation builds its row numbers 4k and 4k + 2
// on this order.
constexpr double kFeldXi[kPunkteFeld] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
constexpr double kFeldEta[kPunkteFeld] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};

// Scheme numbers of kind 4 (1-based rows of the scheme table).
constexpr int kSchemaSteifigkeit = 1;
constexpr int kSchemaKraefte = 2;
constexpr int kSchemaTemperatur = 3;

// Packed position of (r, c), c ≤ r, in a lower triangle stored row by row.
constexpr int Zeilenweise(int r, int c) {
    return r * (r + 1) / 2 + c;
}
// Takes the indices in either order: (1, 3) and (3, 1) both give 3·4/2 + 1 = 7.
constexpr int SymIndex(int r, int c) {
    return r >= c ? Zeilenweise(r, c) : Zeilenweise(c, r);
}

// Bilinear geometry function k and its natural derivatives.
void Geometrie(int k, double xi, double eta, double& n, double& dxi, double& deta) {
    const double a = 1.0 + xi * kEckeXi[k];
    const double b = 1.0 + eta * kEckeEta[k];
    n = 0.25 * a * b;
    dxi = 0.25 * kEckeXi[k] * b;
    deta = 0.25 * kEckeEta[k] * a;
}

// Natural derivatives of the eight-node serendipity function of interpolation point p.
void Interpolation(int p, double xi, double eta, double& dxi, double& deta) {
    const double xp = kFeldXi[p];
    const double ep = kFeldEta[p];
    // The coordinates are exact table values, so comparing with 0.0 is reliable: a corner has no
    // zero coordinate, an edge midpoint has one.
    if (xp != 0.0 && ep != 0.0) {  // corner
        dxi = 0.25 * xp * (1.0 + eta * ep) * (2.0 * xi * xp + eta * ep);
        deta = 0.25 * ep * (1.0 + xi * xp) * (xi * xp + 2.0 * eta * ep);
    } else if (xp == 0.0) {  // midpoint of an edge η = ±1
        dxi = -xi * (1.0 + eta * ep);
        deta = 0.5 * (1.0 - xi * xi) * ep;
    } else {  // midpoint of an edge ξ = ±1
        dxi = 0.5 * xp * (1.0 - eta * eta);
        deta = -eta * (1.0 + xi * xp);
    }
}

// The two constants of the isotropic bending law: k1 + lambda = D is the stiffness of a single
// curvature, lambda alone couples the two directions, and mu weights the twist terms in iso120.
struct Biegung {
    double k1;      // E·d³ / (12·(1 + ν)) = D·(1 − ν)
    double lambda;  // ν·D
    double mu;      // K1 / 2
};

// E = 3e7, ν = 0.2, d = 0.2 give k1 = 240000 / 14.4 ≈ 16667, mu ≈ 8333 and lambda ≈ 4167; k1 +
// lambda ≈ 20833 is D. ν = 1 would divide by zero, and material is not checked here.
Biegung Koeffizienten(std::span<const double, 4> material) {
    const double e = material[0];
    const double nu = material[1];
    const double d = material[2];
    Biegung b{};
    b.k1 = e * d * d * d / (12.0 * (1.0 + nu));
    b.mu = 0.5 * b.k1;
    b.lambda = nu * b.k1 / (1.0 - nu);
    return b;
}

// Both bounds are strict: a factor of 1, the value Init sets, and one of 0 or less both mean the
// ordinary slab.
bool DrillWeich(double f) {
    return f > 0.0 && f < 1.0;
}

// Thermal moment per unit temperature difference (bottom minus top).
double ThermischesMoment(std::span<const double, 4> material) {
    const double e = material[0];
    const double nu = material[1];
    const double d = material[2];
    const double alfat = material[3];
    // The free curvature α/d times D·(1 + ν), in which 1 − ν² shortens to 1 − ν. E = 3e7, ν = 0.2,
    // d = 0.2, α = 1e-5 give −12 / 9.6 = −1.25 per unit of temperature difference.
    return -e * d * d * alfat / (12.0 * (1.0 - nu));
}

// y = A·x for a symmetric matrix of order n, lower triangle stored row by row.
void MultSymMatrixVektor(const double* a, const double* x, double* y, int n) {
    // y is written while x is still being read, so the two must not overlap.
    for (int r = 0; r < n; ++r) {
        double s = 0.0;
        for (int c = 0; c < n; ++c) s += a[SymIndex(r, c)] * x[c];
        y[r] = s;
    }
}

}  // namespace

CPlattenElement::CPlattenElement() {
    Init();
}

// Puts the object back to its starting state: the torsion factor returns to 1 and the trace is
// switched off, so both have to be set again after a call.
void CPlattenElement::Init() {
    m_artTabelle = {};
    m_schemaTabelle = {};
    m_isokon = {};
    m_drillfakt = 1.0;
    m_trace = nullptr;

    // Kinds are numbered from 1, hence the − 1. Only this row is filled; it names the scheme that
    // each of the three tasks integrates or evaluates with.
    m_artTabelle[kArtViereck - 1] = {
        kEcken, 1, kSchemaSteifigkeit, kSchemaKraefte, kSchemaTemperatur, kPunkteFeld, 3, kEcken, 2};

    // Two Gauss points per direction at ±1/√3 with weight 1 integrate polynomials up to the third
    // degree in ξ and in η exactly.
    const double g = 1.0 / std::sqrt(3.0);
    const double gaussXi[4] = {-g, g, -g, g};
    const double gaussEta[4] = {-g, -g, g, g};

    // Each scheme occupies four consecutive blocks: weights, shape functions, slope derivatives,
    // geometry derivatives. With four points the first scheme starts them at 1, 5, 21 and 85, and
    // the next scheme starts at 117; the three together need 348 places in m_isokon.
    int frei = 1;  // next free 1-based position in m_isokon
    auto fuelle = [&](int schema, const double* xi, const double* eta, int punkte) {
        // The stored positions are 1-based, so every direct write into m_isokon below subtracts 1.
        // The position frei moves on with each call, which makes the layout depend on the order of
        // the calls.
        auto& z = m_schemaTabelle[schema - 1];
        z[kSchemaPunkte] = punkte;
        z[kSchemaGewicht] = frei;
        z[kSchemaForm] = z[kSchemaGewicht] + punkte;
        z[kSchemaInterpol] = z[kSchemaForm] + kEcken * punkte;
        z[kSchemaGeometrie] = z[kSchemaInterpol] + 2 * kPunkteFeld * punkte;
        frei = z[kSchemaGeometrie] + 2 * kEcken * punkte;
        for (int q = 0; q < punkte; ++q) {
            m_isokon[z[kSchemaGewicht] - 1 + q] = 1.0;
            for (int k = 0; k < kEcken; ++k) {
                double n = 0.0, dxi = 0.0, deta = 0.0;
                Geometrie(k, xi[q], eta[q], n, dxi, deta);
                m_isokon[z[kSchemaForm] - 1 + kEcken * q + k] = n;
                m_isokon[z[kSchemaGeometrie] - 1 + 2 * kEcken * q + 2 * k] = dxi;
                m_isokon[z[kSchemaGeometrie] - 1 + 2 * kEcken * q + 2 * k + 1] = deta;
            }
            for (int p = 0; p < kPunkteFeld; ++p) {
                double dxi = 0.0, deta = 0.0;
                Interpolation(p, xi[q], eta[q], dxi, deta);
                m_isokon[z[kSchemaInterpol] - 1 + 2 * kPunkteFeld * q + 2 * p] = dxi;
                m_isokon[z[kSchemaInterpol] - 1 + 2 * kPunkteFeld * q + 2 * p + 1] = deta;
            }
        }
    };
    fuelle(kSchemaSteifigkeit, gaussXi, gaussEta, 4);
    // Point k of this scheme is corner k. EckenKonvex and CalcSchnittgroessen rely on that when
    // they pass a corner number as the point; the weights of this scheme enter no sum.
    fuelle(kSchemaKraefte, kEckeXi, kEckeEta, kEcken);
    fuelle(kSchemaTemperatur, gaussXi, gaussEta, 4);
}

// The comparison with kArtViereck has to stand first, as it keeps art − 1 within the table for any
// number passed in.
bool CPlattenElement::ArtGueltig(int art) const {
    // Only the quadrilateral kind has constants; a kind without schemes cannot be computed.
    return art == kArtViereck && m_artTabelle[art - 1][kArtSchemaSteif] > 0;
}

// Builds the Jacobian from the corner coordinates and the geometry derivatives, then maps either
// the eight slope functions or the four geometry functions to x and y. ziel receives pairs (∂/∂x,
// ∂/∂y), so it needs room for 16 or 8 values; on failure it is left as it was, while detJ is set.
int CPlattenElement::RechneAbleitungen(int schema, int punkt, std::span<const double, 8> xy, bool interpol,
                                       double* ziel, double& detJ) const {
    const auto& z = m_schemaTabelle[schema - 1];
    const int ig = z[kSchemaGeometrie] + 2 * kEcken * punkt;
    double j11 = 0.0, j12 = 0.0, j21 = 0.0, j22 = 0.0;
    for (int k = 0; k < kEcken; ++k) {
        const double dxi = Isokon(ig + 2 * k);
        const double deta = Isokon(ig + 2 * k + 1);
        j11 += dxi * xy[2 * k];
        j12 += dxi * xy[2 * k + 1];
        j21 += deta * xy[2 * k];
        j22 += deta * xy[2 * k + 1];
    }
    detJ = j11 * j22 - j12 * j21;
    // Written as a negation so that a NaN from bad coordinates is refused along with zero, folded
    // and clockwise mappings.
    if (!(detJ > 0.0)) return 1;
    // J⁻¹ applied to (∂/∂ξ, ∂/∂η).
    const double i11 = j22 / detJ, i12 = -j12 / detJ, i21 = -j21 / detJ, i22 = j11 / detJ;
    const int anzahl = interpol ? kPunkteFeld : kEcken;
    // The Jacobian comes from the corner functions in both cases; only the functions being
    // differentiated change.
    const int quelle = interpol ? z[kSchemaInterpol] + 2 * kPunkteFeld * punkt : ig;
    for (int k = 0; k < anzahl; ++k) {
        const double dxi = Isokon(quelle + 2 * k);
        const double deta = Isokon(quelle + 2 * k + 1);
        ziel[2 * k] = i11 * dxi + i12 * deta;
        ziel[2 * k + 1] = i21 * dxi + i22 * deta;
    }
    return 0;
}

// art must have passed ArtGueltig, since it indexes the table unchecked. The derivatives go into a
// local array, so m_gabl is not disturbed.
bool CPlattenElement::EckenKonvex(int art, std::span<const double, 8> xy) const {
    // det J at a corner is a quarter of the cross product of its two edges: positive at all four
    // corners exactly when the element is convex and counter-clockwise. The Gauss points alone
    // accept re-entrant elements whose mapping folds over.
    const int schema = m_artTabelle[art - 1][kArtSchemaKraft];
    std::array<double, 2 * kEcken> g{};
    for (int k = 0; k < kEcken; ++k) {
        double detJ = 0.0;
        if (RechneAbleitungen(schema, k, xy, false, g.data(), detJ) != 0) return false;
    }
    return true;
}

// Fills T, 16 slope values by 12 DOFs stored column by column, so that β = T·u. Corner slopes are
// copied from the DOFs, midpoint slopes follow from the two ends of their edge. T depends on the
// coordinates alone, which lets one T serve many load cases.
int CPlattenElement::RechneTransformation(std::span<const double, 8> xy) {
    m_transformation = {};
    auto t = [this](int zeile, int spalte) -> double& { return m_transformation[zeile + kFeld * spalte]; };
    for (int k = 0; k < kEcken; ++k) {
        t(4 * k, 3 * k + 1) = 1.0;      // βx at corner k
        t(4 * k + 1, 3 * k + 2) = 1.0;  // βy at corner k
    }
    for (int i = 0; i < kEcken; ++i) {
        const int j = (i + 1) % kEcken;
        const double dx = xy[2 * j] - xy[2 * i];
        const double dy = xy[2 * j + 1] - xy[2 * i + 1];
        const double l = std::sqrt(dx * dx + dy * dy);
        // Coinciding neighbouring corners would divide by zero below; the negation catches NaN
        // too.
        if (!(l > 0.0)) return 1;
        const double c = dx / l;
        const double s = dy / l;
        const int mx = 4 * i + 2;  // βx of the midpoint of edge i–j
        const int my = 4 * i + 3;
        // Kirchhoff condition: cubic deflection along the edge, linear normal slope.
        t(mx, 3 * i) = -1.5 * c / l;
        t(mx, 3 * j) = 1.5 * c / l;
        t(my, 3 * i) = -1.5 * s / l;
        t(my, 3 * j) = 1.5 * s / l;
        // Along the edge the midpoint slope is 1.5·(wj − wi)/l minus a quarter of both end slopes;
        // across it, the mean of the ends. Turned back to x and y this gives the entries here. An
        // edge with dx = 3, dy = 4 has c = 0.6, s = 0.8: ±0.18 for w in the βx row, then 0.23 and
        // −0.36.
        for (int e : {i, j}) {
            t(mx, 3 * e + 1) = 0.5 - 0.75 * c * c;
            t(mx, 3 * e + 2) = -0.75 * c * s;
            t(my, 3 * e + 1) = -0.75 * c * s;
            t(my, 3 * e + 2) = 0.5 - 0.75 * s * s;
        }
    }
    return 0;
}

// Sums the integrals of all products of two slope derivatives over the element. It reads m_gabl
// and m_ifakt, which must be filled for every point up to punkte. The product is symmetric, so the
// lower triangle is enough.
void CPlattenElement::iso110(int punkte) {
    m_produkt = {};
    for (int q = 0; q < punkte; ++q) {
        const double* g = &m_gabl[static_cast<std::size_t>(kFeld) * q];
        const double f = m_ifakt[q];
        for (int r = 0; r < kFeld; ++r)
            for (int c = 0; c <= r; ++c) m_produkt[Zeilenweise(r, c)] += f * g[r] * g[c];
    }
    DruckeDreieckMatrix(m_trace, "iso110: Ableitungen", m_produkt, kFeld);
}

void CPlattenElement::iso120(double lambda, double mu) {
    // Entry [(j, α), (i, β)] = λ·P[(j,α),(i,β)] + μ·P[(j,β),(i,α)] + δαβ·μ·(P[(j,x),(i,x)] + P[(j,y),(i,y)]):
    // the bending energy ½∫(λ·(tr g)² + K1·(gxx² + gyy² + ½(gxy + gyx)²)) with K1 = 2μ.
    constexpr int nkoor = 2, nknot = kPunkteFeld, nfwkn = 2, fw1 = 1;
    // Packed row starts 0, 1, 3, 6 and so on; they serve the trace output only, as the calculation
    // indexes through SymIndex.
    std::array<int, kFeld> ihilf{};
    for (int r = 0; r < kFeld; ++r) ihilf[r] = Zeilenweise(r, 0);
    if (m_trace != nullptr) {
        std::fprintf(m_trace, "******* iso120 ********\n");
        std::fprintf(m_trace, "nkoor = %d nknot = %d nfwkn = %d fw1 = %d\n", nkoor, nknot, nfwkn, fw1);
        DruckeDreieckMatrix(m_trace, "iso120(double* prod", m_produkt, kFeld);
    }
    // The μ term swaps the components, which in a diagonal block reaches above the diagonal (l =
    // 1, k = 0 reads row ie, column ie + 1). Going through SymIndex finds the stored mirror entry.
    auto p = [this](int r, int c) { return m_produkt[SymIndex(r, c)]; };
    m_kbeta = {};
    for (int j = 0; j < nknot; ++j) {
        const int ie = nfwkn * j;
        if (m_trace != nullptr) std::fprintf(m_trace, "(j=%d) ie = %d ip = %d\n", j, ie, ihilf[ie]);
        for (int k = 0; k < nfwkn; ++k)
            if (m_trace != nullptr)
                std::fprintf(m_trace, "**** (k=%d) ia = %d ip = %d\n", k, ie + k, ihilf[ie + k]);
        for (int i = 0; i <= j; ++i) {
            const int ib = nfwkn * i;
            // Integral of the product of the two gradients, the same for βx and βy, so it is
            // formed once for each pair of points.
            const double spur = p(ie, ib) + p(ie + 1, ib + 1);
            if (m_trace != nullptr) {
                std::fprintf(m_trace, " j = %d i = %d spur = %e\n", j, i, spur);
                std::fprintf(m_trace, "Teilmatrix ia = %d ib = %d\n", ie, ib);
                if (i == j)
                    std::fprintf(m_trace, "i == j i = %d j = %d\n", i, j);
                else
                    std::fprintf(m_trace, "i != j i = %d j = %d\n", i, j);
            }
            for (int l = 0; l < nfwkn; ++l) {  // α, the row component
                const int ia = ie + l;
                if (m_trace != nullptr) std::fprintf(m_trace, "=====> l = %d k = %d ia = %d\n", l, i, ia);
                const int kEnde = (i == j) ? l : nfwkn - 1;  // within the diagonal block only its lower half
                for (int k = 0; k <= kEnde; ++k) {           // β, the column component
                    const int ic = ib + k;
                    double wert = lambda * p(ie + l, ib + k) + mu * p(ie + k, ib + l);
                    if (l == k) wert += mu * spur;
                    m_kbeta[Zeilenweise(ia, ic)] = wert;
                    if (m_trace != nullptr) {
                        if (i == j)
                            std::fprintf(m_trace, "(i==j) l = %d k = %d ia = %d ib = %d\n", l, k, ia, ic);
                        else
                            std::fprintf(m_trace, "(i!=j) l = %d k = %d ia = %d ib = %d ic = %d\n", l, k, ia,
                                         ib, ic);
                    }
                }
            }
        }
    }
    if (m_trace != nullptr) {
        std::fprintf(m_trace, "****** ihilf *****\nzeil = 0");
        for (int r = 0; r < kFeld; ++r) std::fprintf(m_trace, " (%d) = %3d", r, ihilf[r]);
        std::fputc('\n', m_trace);
        DruckeDreieckMatrix(m_trace, "matrix", m_kbeta, kFeld);
    }
}

// Forms Tᵀ·Kβ·T in two steps: first Kβ·T column by column into m_kt, then the products with the
// columns of T. iso120 and RechneTransformation must have run for the same element. out is
// overwritten, not added to.
void CPlattenElement::TransformiereSteifigkeit(std::span<double, kPackedGroesse> out) {
    for (int c = 0; c < kFreiheiten; ++c)
        MultSymMatrixVektor(m_kbeta.data(), &m_transformation[static_cast<std::size_t>(kFeld) * c],
                            &m_kt[static_cast<std::size_t>(kFeld) * c], kFeld);
    for (int j = 0; j < kFreiheiten; ++j) {
        for (int i = j; i < kFreiheiten; ++i) {
            double s = 0.0;
            for (int r = 0; r < kFeld; ++r) s += m_transformation[r + kFeld * i] * m_kt[r + kFeld * j];
            // Upper triangle row by row: (0, 11) lands at 11, (1, 1) at 12 − 1 + 1 = 12 and (11,
            // 11) at 77, the last of 78 entries.
            out[j * kFreiheiten - j * (j + 1) / 2 + i] = s;
        }
    }
}

// Tests the shape, collects derivatives and weights at the Gauss points, then integrates (iso110),
// applies the bending law (iso120) and reduces to the DOFs. Every failure returns 1 before out is
// touched. The storage argument has no effect.
int CPlattenElement::CalcSteifigkeit(int art, std::span<const double, 8> xy,
                                     std::span<const double, 4> material,
                                     std::span<double, kPackedGroesse> out, int /*speicherart*/) {
    // The kind is tested first because EckenKonvex uses it as a table index.
    if (!ArtGueltig(art) || !EckenKonvex(art, xy)) return 1;
    const int schema = m_artTabelle[art - 1][kArtSchemaSteif];
    const auto& z = m_schemaTabelle[schema - 1];
    const int punkte = z[kSchemaPunkte];
    for (int q = 0; q < punkte; ++q) {
        double detJ = 0.0;
        if (m_trace != nullptr)
            std::fprintf(m_trace, "(i=%d) ia = %d ib = %d ig = %d ic = %d\n", q, z[kSchemaGewicht] + q,
                         z[kSchemaForm] + kEcken * q, z[kSchemaGeometrie] + 2 * kEcken * q,
                         z[kSchemaInterpol] + 2 * kPunkteFeld * q);
        if (RechneAbleitungen(schema, q, xy, true, &m_gabl[static_cast<std::size_t>(kFeld) * q], detJ) != 0)
            return 1;
        // The area belonging to the point: for a rectangle of sides a and b each of the four is
        // a·b/4, and together they give the area.
        m_ifakt[q] = detJ * Isokon(z[kSchemaGewicht] + q);
        if (m_trace != nullptr) {
            DruckeVolleMatrix(m_trace, "m_gabl: Ableitungen",
                              std::span<const double>(&m_gabl[static_cast<std::size_t>(kFeld) * q], kFeld), 2,
                              kPunkteFeld);
            const int ic = z[kSchemaInterpol] + 2 * kPunkteFeld * q;
            for (int k = 0; k < kFeld; ++k) std::fprintf(m_trace, " m_isokon[ic] = %e", Isokon(ic + k));
            std::fputc('\n', m_trace);
        }
    }
    // Needs no test of m_trace, since the print routines return at once for a null file.
    DruckeVolleMatrix(m_trace, "m_ifakt", std::span<const double>(m_ifakt.data(), punkte), punkte, 1);
    if (RechneTransformation(xy) != 0) return 1;

    iso110(punkte);
    const Biegung b = Koeffizienten(material);
    double lambda = b.lambda;
    if (DrillWeich(m_drillfakt)) {
        // Torsion-soft slab by variation of the transverse contraction.
        const double e = material[0], nu = material[1], d = material[2];
        lambda = m_drillfakt * e * nu * d * d * d / (12.0 * (1.0 - nu));
    }
    if (m_trace != nullptr) {
        const double koeff[3] = {b.k1, lambda, b.mu};
        DruckeVolleMatrix(m_trace, "Biegung", koeff, 3, 1);
    }
    iso120(lambda, b.mu);
    TransformiereSteifigkeit(out);
    DruckeOberesDreieck(m_trace, "Steifigkeitsmatrix", out, kFreiheiten);
    return 0;
}

// A single load case; with one case the distance between cases is never stepped, so 0 will do.
int CPlattenElement::CalcSchnittgroessen(int art, std::span<const double, 8> xy,
                                         std::span<const double, 4> material, std::span<const double, 12> u,
                                         int stride, std::span<double> out) {
    return CalcSchnittgroessen(art, xy, material, u, 1, stride, out, 0);
}

// Writes mxx, myy, mxy, vx, vy for each corner and load case; corners lie stride apart, cases
// fallAbstand apart, and the caller picks both so that blocks do not overlap. With stride 5 and
// fallAbstand 20, two cases need 20 + 15 + 5 = 40 values. Existing values are replaced, and
// nothing is written when the return is not 0.
int CPlattenElement::CalcSchnittgroessen(int art, std::span<const double, 8> xy,
                                         std::span<const double, 4> material, std::span<const double> u,
                                         int anzahl, int stride, std::span<double> out,
                                         std::size_t fallAbstand) {
    if (!ArtGueltig(art) || stride < 5 || anzahl < 1 ||
        u.size() < static_cast<std::size_t>(kFreiheiten) * static_cast<std::size_t>(anzahl) ||
        out.size() <
            static_cast<std::size_t>(anzahl - 1) * fallAbstand + static_cast<std::size_t>(3 * stride + 5))
        return 1;
    // The element's geometry: T and the derivatives at the corners, the same for every case.
    if (RechneTransformation(xy) != 0) return 1;
    const int schema = m_artTabelle[art - 1][kArtSchemaKraft];
    // A separate convexity test is not needed here: these points are the corners themselves, so a
    // re-entrant or clockwise element already fails with 2.
    for (int k = 0; k < kEcken; ++k) {
        double detJ = 0.0;
        if (RechneAbleitungen(schema, k, xy, true, &m_gabl[static_cast<std::size_t>(kFeld) * k], detJ) != 0)
            return 2;
    }
    for (int k = 0; k < kEcken; ++k) {
        double detJ = 0.0;
        if (RechneAbleitungen(schema, k, xy, false, &m_gabl0[static_cast<std::size_t>(2 * kEcken) * k],
                              detJ) != 0)
            return 3;
    }
    const Biegung b = Koeffizienten(material);
    for (int f = 0; f < anzahl; ++f) {
        const double* uf = u.data() + static_cast<std::size_t>(kFreiheiten) * static_cast<std::size_t>(f);
        // The 16 slope values of this case from its 12 DOFs, β = T·u.
        for (int r = 0; r < kFeld; ++r) {
            double s = 0.0;
            for (int c = 0; c < kFreiheiten; ++c) s += m_transformation[r + kFeld * c] * uf[c];
            m_beta[r] = s;
        }
        for (int k = 0; k < kEcken; ++k) {
            const double* g = &m_gabl[static_cast<std::size_t>(kFeld) * k];
            double gxx = 0.0, gxy = 0.0, gyx = 0.0, gyy = 0.0;
            for (int p = 0; p < kPunkteFeld; ++p) {
                gxx += m_beta[2 * p] * g[2 * p];
                gxy += m_beta[2 * p] * g[2 * p + 1];
                gyx += m_beta[2 * p + 1] * g[2 * p];
                gyy += m_beta[2 * p + 1] * g[2 * p + 1];
            }
            const double spur = gxx + gyy;
            // The twist uses the mean of both mixed derivatives, as βx and βy are interpolated
            // independently and the two need not agree.
            double mxy = -0.5 * b.k1 * (gxy + gyx);
            if (DrillWeich(m_drillfakt)) mxy *= m_drillfakt;
            m_kraefte[5 * k] = -b.lambda * spur - b.k1 * gxx;
            m_kraefte[5 * k + 1] = -b.lambda * spur - b.k1 * gyy;
            m_kraefte[5 * k + 2] = mxy;
        }
        // A second loop, because the shear at one corner needs the moments of all four: they are
        // taken as bilinear over the element and differentiated, vx = ∂mxx/∂x + ∂mxy/∂y and vy =
        // ∂mxy/∂x + ∂myy/∂y. A reduced mxy therefore carries over into the shear.
        for (int k = 0; k < kEcken; ++k) {
            const double* g0 = &m_gabl0[static_cast<std::size_t>(2 * kEcken) * k];
            double vx = 0.0, vy = 0.0;
            for (int n = 0; n < kEcken; ++n) {
                const double mxx = m_kraefte[5 * n], myy = m_kraefte[5 * n + 1], mxy = m_kraefte[5 * n + 2];
                vx += mxx * g0[2 * n] + mxy * g0[2 * n + 1];
                vy += mxy * g0[2 * n] + myy * g0[2 * n + 1];
            }
            m_kraefte[5 * k + 3] = vx;
            m_kraefte[5 * k + 4] = vy;
        }
        double* of = out.data() + fallAbstand * static_cast<std::size_t>(f);
        for (int k = 0; k < kEcken; ++k)
            for (int c = 0; c < 5; ++c) of[static_cast<std::size_t>(k) * stride + c] = m_kraefte[5 * k + c];
    }
    return 0;
}

// Adds the nodal loads of a temperature difference given at the corners to last, which the caller
// must have initialised. The load is first collected on the slope values and then carried to the
// DOFs by Tᵀ, the same way as the stiffness. All failures return before last is changed.
int CPlattenElement::CalcTemperaturLast(int art, std::span<const double, 8> xy,
                                        std::span<const double, 4> material,
                                        std::span<const double> temperatur, int tempStride,
                                        std::span<double, 12> last) {
    if (art < 1 || art > kAnzahlArten) return 1;
    // Without thermal expansion there is no load, and this counts as success even for a kind in
    // range that has no schemes.
    if (material[3] == 0.0) return 0;
    if (!ArtGueltig(art) || tempStride < 1 ||
        temperatur.size() < static_cast<std::size_t>(3 * tempStride + 1) || !EckenKonvex(art, xy))
        return 1;
    const int schema = m_artTabelle[art - 1][kArtSchemaTemp];
    const auto& z = m_schemaTabelle[schema - 1];
    const double mT = ThermischesMoment(material);
    // m_beta holds slope loads here, whereas CalcSchnittgroessen keeps slopes in it; it must start
    // at zero because the points are summed into it.
    m_beta = {};
    for (int q = 0; q < z[kSchemaPunkte]; ++q) {
        double detJ = 0.0;
        double* g = &m_gabl[static_cast<std::size_t>(kFeld) * q];
        if (RechneAbleitungen(schema, q, xy, true, g, detJ) != 0) return 1;
        // The difference at the Gauss point, interpolated bilinearly from the corner values.
        double dT = 0.0;
        for (int k = 0; k < kEcken; ++k)
            dT += Isokon(z[kSchemaForm] + kEcken * q + k) * temperatur[k * tempStride];
        const double f = mT * dT * detJ * Isokon(z[kSchemaGewicht] + q);
        // The thermal moment is equal in x and y and has no twist, so it works on ∂βx/∂x + ∂βy/∂y
        // only: each slope value takes the derivative in its own direction, which is the entry
        // g[r].
        for (int r = 0; r < kFeld; ++r) m_beta[r] += f * g[r];
    }
    if (RechneTransformation(xy) != 0) return 1;
    for (int c = 0; c < kFreiheiten; ++c) {
        double s = 0.0;
        for (int r = 0; r < kFeld; ++r) s += m_transformation[r + kFeld * c] * m_beta[r];
        last[c] += s;
    }
    return 0;
}

// Adds the thermal part to the corner moments. CalcSchnittgroessen overwrites its output, so this
// has to run after it on the same array and once per load case.
int CPlattenElement::AddTemperaturMomente(int art, std::span<const double, 4> material,
                                          std::span<const double> temperatur, int tempStride, int stride,
                                          std::span<double> out) {
    if (art < 1 || art > kAnzahlArten) return 1;
    if (material[3] == 0.0) return 0;
    if (!ArtGueltig(art) || tempStride < 1 || stride < 2 ||
        temperatur.size() < static_cast<std::size_t>(3 * tempStride + 1) ||
        out.size() < static_cast<std::size_t>(3 * stride + 2))
        return 1;
    const double mT = ThermischesMoment(material);
    // Only mxx and myy change, by the same amount. Shear forces already in out are not recomputed
    // from the new moments.
    for (int k = 0; k < kEcken; ++k) {
        const double m = mT * temperatur[static_cast<std::size_t>(k) * tempStride];
        out[static_cast<std::size_t>(k) * stride] += m;
        out[static_cast<std::size_t>(k) * stride + 1] += m;
    }
    return 0;
}

}  // namespace fem
