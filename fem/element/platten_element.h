#pragma once
// CPlattenElement: the four-node discrete-Kirchhoff quadrilateral for thin plates in bending.
//
// Units: coordinates in m, E in kN/m², thickness d in m, αT in 1/K; stiffness in kN·m-based units
// consistent with these, moments in kNm/m, shear forces in kN/m.
//
// Degrees of freedom per corner, corners 1..4 counter-clockwise: (w, βx, βy) with the deflection w
// (positive downward, the direction of gravity loads) and the slopes βx = ∂w/∂x, βy = ∂w/∂y.
// Moments: mxx = −D·(∂βx/∂x + ν·∂βy/∂y), myy likewise, mxy = −½·D·(1 − ν)·(∂βx/∂y + ∂βy/∂x);
// a sagging moment is positive. Shear forces vx = ∂mxx/∂x + ∂mxy/∂y, vy = ∂mxy/∂x + ∂myy/∂y.
//
// Formulation: the slopes are interpolated over eight boundary points (corners and edge midpoints,
// in the order corner 1, mid 1-2, corner 2, mid 2-3, corner 3, mid 3-4, corner 4, mid 4-1) with the
// eight-node serendipity functions; the Kirchhoff condition along each edge (cubic deflection,
// linear normal slope) expresses the midpoint slopes by the corner values (matrix T, 16 × 12).
// Bending is integrated with 2 × 2 Gauss points over the bilinear geometry.
//
// Material record: four doubles E, ν, d, αT.
//
// One object serves a whole calculation; its work arrays are members, so the routines never allocate
// and are not re-entrant. Every routine rebuilds T and the derivatives for the element it is given.
// Only element kind 4 carries constants; every routine refuses the other kinds.

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>

namespace fem {

class CPlattenElement {
public:
    static constexpr int kArtViereck = 4;  // the quadrilateral plate kind the calculation uses
    static constexpr int kAnzahlArten = 4;
    static constexpr int kAnzahlSchemata = 26;
    static constexpr int kIsokonGroesse = 1545;
    static constexpr int kPackedGroesse = 78;  // 12 × 12 lower triangle
    static constexpr double kDrillfaktWeich = 0.01;

    // Kind table columns.
    enum ArtSpalte {
        kArtKnoten = 0,       // node count
        kArtTyp = 1,          // element type (1: plate bending, three DOFs per node)
        kArtSchemaSteif = 2,  // scheme of the stiffness
        kArtSchemaKraft = 3,  // scheme of the force recovery
        kArtSchemaTemp = 4,   // scheme of the temperature load
        kArtInterpol = 5,     // interpolation functions of the slope field
        kArtFreiheiten = 6,   // DOFs per node
        kArtGeometrie = 7,    // geometry functions
        kArtFeldKomp = 8,     // components per interpolation point (βx, βy)
    };
    // Scheme table columns: point count and 1-based positions in m_isokon.
    enum SchemaSpalte {
        kSchemaPunkte = 0,
        kSchemaGewicht = 1,    // weight per point
        kSchemaForm = 2,       // bilinear geometry function values, 4 per point
        kSchemaInterpol = 3,   // (∂/∂ξ, ∂/∂η) of the 8 interpolation functions, 16 per point
        kSchemaGeometrie = 4,  // (∂/∂ξ, ∂/∂η) of the 4 geometry functions, 8 per point
    };

    CPlattenElement();

    // Fills the kind table, the scheme table and the constant pool; torsion factor 1.0; no trace.
    void Init();

    // Torsion factor: 1.0 normally; 0.01 for a torsion-soft slab. A factor strictly between 0 and 1
    // lowers λ in the stiffness (variation of the transverse contraction) and scales mxy in the
    // recovery; any other value leaves both as for 1.0.
    void SetDrillfakt(double f) { m_drillfakt = f; }
    double Drillfakt() const { return m_drillfakt; }

    // Trace output of the element's intermediate matrices; nullptr (the default) writes nothing.
    void SetTrace(std::FILE* trace) { m_trace = trace; }

    // Packed 12 × 12 stiffness (lower triangle column by column; (i, j), i ≥ j, at j·12 − j(j+1)/2 + i).
    // The storage flag is 0 (packed); it selects no other form. Returns 1 (output untouched) for an
    // unsupported kind, a Jacobian determinant not positive at a Gauss point or at a corner (clockwise,
    // re-entrant or degenerate element) or an edge of zero length.
    int CalcSteifigkeit(int art, std::span<const double, 8> xy, std::span<const double, 4> material,
                        std::span<double, kPackedGroesse> out, int speicherart = 0);

    // Forces at the four corners: blocks of (mxx, myy, mxy, vx, vy), corner block k at k·stride.
    // Returns 1 for an unsupported kind, an edge of zero length or a too short output, 2 or 3 for a
    // Jacobian determinant not positive at a corner (moments or shear forces); output untouched then.
    int CalcSchnittgroessen(int art, std::span<const double, 8> xy, std::span<const double, 4> material,
                            std::span<const double, 12> u, int stride, std::span<double> out);
    // The same for `anzahl` cases of one element at once: their displacements one after another in
    // `u` (12 each), their forces in `out` from f·fallAbstand on. The element's geometry is worked out
    // once; each case's forces are those the call for it alone gives, and the return is that of
    // every single call.
    int CalcSchnittgroessen(int art, std::span<const double, 8> xy, std::span<const double, 4> material,
                            std::span<const double> u, int anzahl, int stride, std::span<double> out,
                            std::size_t fallAbstand);

    // Adds the equivalent nodal loads of a temperature difference (bottom minus top, one value per
    // corner at k·tempStride) to `last`. Returns 0 without change when αT is 0; 1 for an unsupported
    // kind, a Jacobian determinant not positive at a Gauss point or a corner, or an edge of zero
    // length (load vector untouched).
    int CalcTemperaturLast(int art, std::span<const double, 8> xy, std::span<const double, 4> material,
                           std::span<const double> temperatur, int tempStride, std::span<double, 12> last);

    // Adds the thermal moment mT·ΔT_k to mxx and myy of each corner block, with
    // mT = −E·d²·αT / (12·(1 − ν)). Returns 0 without change when αT is 0; 1 for an unsupported kind.
    int AddTemperaturMomente(int art, std::span<const double, 4> material, std::span<const double> temperatur,
                             int tempStride, int stride, std::span<double> out);

    // Read access for diagnostics and tests.
    const std::array<double, kIsokonGroesse>& Isokon() const { return m_isokon; }
    const std::array<int, 9>& ArtZeile(int art) const { return m_artTabelle[art - 1]; }
    const std::array<int, 5>& SchemaZeile(int schema) const { return m_schemaTabelle[schema - 1]; }

private:
    bool ArtGueltig(int art) const;
    // True when det J is positive at all four corners (convex, counter-clockwise).
    bool EckenKonvex(int art, std::span<const double, 8> xy) const;
    // Jacobian at point `punkt` of `schema`; global derivatives of the 8 interpolation functions
    // (interpol = true) or of the 4 geometry functions into `ziel`. Returns 1 when det J ≤ 0.
    int RechneAbleitungen(int schema, int punkt, std::span<const double, 8> xy, bool interpol, double* ziel,
                          double& detJ) const;
    // T of the element into m_transformation; returns 1 for an edge of zero length.
    int RechneTransformation(std::span<const double, 8> xy);
    void iso110(int punkte);
    void iso120(double lambda, double mu);
    void TransformiereSteifigkeit(std::span<double, kPackedGroesse> out);
    double Isokon(int position) const { return m_isokon[position - 1]; }

    std::array<std::array<int, 9>, kAnzahlArten> m_artTabelle{};
    std::array<std::array<int, 5>, kAnzahlSchemata> m_schemaTabelle{};
    std::array<double, kIsokonGroesse> m_isokon{};
    double m_drillfakt = 1.0;
    std::FILE* m_trace = nullptr;

    std::array<double, 4 * 16> m_gabl{};             // global interpolation derivatives per point
    std::array<double, 4> m_ifakt{};                 // weight × det J per point
    std::array<double, 136> m_produkt{};             // P, 16 × 16 lower triangle row by row
    std::array<double, 136> m_kbeta{};               // rotation-field stiffness, same storage
    std::array<double, 16 * 12> m_transformation{};  // T, column by column
    std::array<double, 16 * 12> m_kt{};              // K_β·T, column by column
    std::array<double, 16> m_beta{};                 // slopes at the interpolation points / load terms
    std::array<double, 4 * 8> m_gabl0{};             // geometry derivatives at the corners
    std::array<double, 20> m_kraefte{};              // corner forces before they are written
};

}  // namespace fem
