#pragma once
// CSTB3D: a reinforced-concrete cross-section under axial force and biaxial
// bending, integrated with the stress-strain laws of its materials.
//
// Coordinates: y across, z = 0 at the bottom edge and negative upward; entered
// in cm, held in m. Areas in m² (bar areas are entered in m²). Strains in per
// mille, tension positive. Stresses and forces in the units of the material
// strengths (the callers use kN/m², so forces are kN and moments kNm).
// A positive My puts the bottom face (large z) in tension; Mz = -sum(F * y).
// Moments are taken about the reference point (the centroid of the concrete
// section for the first run after a reset).
//
// Strain plane: eps(y, z) = eps0 + ky * y + kz * z (+ prestrain of the material).
// Stress-strain law of a material (f, eps_c, eps_t, n):
//   eps < 0: sigma = -f * (1 - (1 - min(eps / eps_c, 1))^n)
//   eps >= 0: sigma = ft * (1 - (1 - min(eps / eps_t, 1))^n),
// ft = f for steel; concrete with n = 2 and eps_c = -2 per mille is the
// parabola-rectangle law, steel with n = 1 and eps_c = -eps_t = eps_yd the
// bilinear law.
//
// Use: reset (SetzeMaterial(-1)), enter materials, check them
// (SetzeMaterial(-2)), enter the partial sections in order, set the design
// parameters, run stbm3d; read the results (ErgebnisBlock, Modus, ...).
// One object serves one design at a time; nothing is allocated during a run.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "design/section/trace.h"
#include "design/section/zusatzpolygon.h"

namespace design {

// Material record of the section: strength f (> 0), peak strain on the compression
// side eps_c (< 0 for concrete), limit strain eps_u, prestrain eps_p, peak strain
// on the tension side eps_t, exponent n, modulus E (kept for material 1 only).
struct QuerschnittsMaterial {
    double f = 0.0;
    double eps_c = 0.0;
    double eps_u = 0.0;
    double eps_p = 0.0;
    double eps_t = 0.0;
    double n = 1.0;
    double E = 0.0;
};

// Status of stbm3d. With STB_QUERSCHNITT_ZU_KLEIN and STB_NICHT_KONVERGIERT the
// results of the run are stored (the last values reached), so that a caller can
// show them beside its warning; with STB_GRENZDEHNUNG only the safety check that
// failed is stored (mode row 3).
enum StbStatus : int {
    STB_OK = 0,
    STB_UNGUELTIGE_ART = -1,       // mode 1 with a kind other than 1 or 2
    STB_UNGUELTIGE_EINGABE = -2,   // unknown mode, record too short, or section without concrete or steel
    STB_GRENZDEHNUNG = 1,          // mode 2: no strain state within the strain limits
    STB_QUERSCHNITT_ZU_KLEIN = 2,  // mode 4: the maximum ratio does not reach the required safety
    STB_NICHT_KONVERGIERT = 3,     // an iteration gave up; the results hold its last values
};

const char* StbStatusText(int status);

// Status of the iterations (the former `iab`).
enum IterStatus : int { ITER_OK = 0, ITER_GRENZDEHNUNG = 1, ITER_NICHT_KONVERGIERT = 2 };

// One row of the mode table.
struct ModusZeile {
    double N = 0, My = 0, Mz = 0;
    double alfM = 0, alfK = 0;  // [°]
    double sicherheit = 0;      // gamma (modes 3, 4), 7th load value (modes 1, 2)
    double alf0 = 0, y0 = 0, z0 = 0;
    double eps1b = 0, eps2b = 0, eps2s = 0;
    double bwf = 0, mue = 0;                     // mode 4
    double zugzone = 0, asZug = 0, sigSmax = 0;  // mode 2
};

// Layers of the slab reinforcement (bottom first, then top), for the shear design.
struct BewehrungsLagen {
    double d1[2] = {0, 0};           // [cm]
    double durchmesser[2] = {0, 0};  // [cm]
    double deckung[2] = {0, 0};      // clear cover [cm]
    double abstand[2] = {0, 0};      // bar spacing [cm]
    double druckstrebe[2] = {0, 0};  // compression-chord angles [rad]
};

// One step of the Pegasus method toward f = ziel (kind 3: plain secant step,
// kind 1: Pegasus). Updates the retained point (xr, fr), the previous point
// (xp, fp) and returns the new trial in x.
void RegulaFalsiSchritt(int art, double& xr, double& xp, double& x, double& fr, double& fp, double f,
                        double ziel);

class CSTB3D {
public:
    static constexpr int kMaxTeilquerschnitte = 100;
    static constexpr int kMaxPunkte = 100;
    static constexpr int kMaxMaterialien = 30;
    static constexpr int kErgebnisAnzahl = 30;

    CSTB3D();

    // ---- set-up -----------------------------------------------------------
    // index -1 reset, -2 check (0 or -2), 1 ... 30 store (0), above 30: -1.
    int SetzeMaterial(int index, const QuerschnittsMaterial& m = {});
    void Zuruecksetzen() { SetzeMaterial(-1); }
    int PruefeMaterialien() { return SetzeMaterial(-2); }
    // Partial section iqgr (1 ... 100, entered in order): npkt points y, z [cm], bar areas [m²]
    // (first area 0: polygon; an area below -1e8 is stored as 0). Result 0, or 1 when the
    // points do not fit (nothing stored) or the arguments are invalid.
    int SetzeTeilquerschnitt(int iqgr, int npkt, int mat, int typ, std::span<const double> y,
                             std::span<const double> z, std::span<const double> as, int exbemgr);
    int SetzeBetongrad(int grad, double wert);
    // Section values of the concrete partial sections [m, m², m⁴] about the centroid.
    void Querschnittswerte(double& ey, double& ez, double& A, double& Iy, double& Iz) const;
    // npkt and the 0-based first point of the partial section (0-based index) when its typ matches; else -1.
    int HoleTeilquerschnitt(int typ, int& ersterPunkt, int iqgr0) const;
    // npkt, 0-based first point and typ of the partial sections 1 ... 100 (unused ones 0).
    void HoleTeilquerschnitte(std::span<int, kMaxTeilquerschnitte> npkt,
                              std::span<int, kMaxTeilquerschnitte> ipa,
                              std::span<int, kMaxTeilquerschnitte> typ) const;
    // Takes the auxiliary polygon and its values; computes its area |A| x 1e-4 [m²] and perimeter
    // x 0.01 [m]. Result 0, or -1 for a point count outside 0 ... 20 (nothing stored). A reset of
    // the section keeps it.
    int SetzeZusatzpolygon(const Zusatzpolygon& p);
    const Zusatzpolygon& HoleZusatzpolygon() const { return m_zusatz; }
    double ZusatzFlaeche() const { return m_zusatzFlaeche; }  // [m²]
    double ZusatzUmfang() const { return m_zusatzUmfang; }    // [m]

    // ---- design parameters -------------------------------------------------
    void SetzeNorm(int norm) { m_norm = norm; }
    void SetzeQuerschnittstyp(int typ) { m_querschnittstyp = typ; }
    void SetzeStuetze(bool stuetze) { m_stuetze = stuetze; }
    // Where the runs write their trace; none (the default): nothing is written.
    void SetzeTrace(Trace* trace) { m_trace = trace; }
    // Set by the beam design for its runs: lets the pre-design redistribute trial reinforcement
    // between the two groups when kd < kd*.
    void SetzeBalkenBemessung(bool aktiv) { m_balkenBemessung = aktiv; }
    // Distances of the upper and the lower reinforcement from their edges [cm].
    void SetzeRandabstaende(double d1Oben, double d1Unten) {
        m_d1oben = d1Oben;
        m_d1unten = d1Unten;
    }
    // Layer record from its element 2 on: d1 (2), diameters (2), covers (2), spacings (2), angles [°] (2).
    void SetzeLagen(std::span<const double, 10> lagen);
    const BewehrungsLagen& Lagen() const { return m_lagen; }

    // ---- entry --------------------------------------------------------------
    // mode 1 forces of a strain state, 2 strain state of forces, 3 safety, 4 design;
    // a negative mode only computes the reference point. parameter: [0] kind of
    // mode 1, [3] concrete grade index (at least 4 ints). last: N, -, -, -, My, Mz, gamma
    // (mode 1: alpha [°], EPS.1B, EPS.2S in places 0 ... 2); at least 7 doubles.
    int stbm3d(int modus, std::span<const int> parameter, std::span<const double> last);

    // Internal forces of a strain state: quelle 2 takes the current plane, any other
    // builds it from alpha [°], EPS.1B and EPS.2S; dkz 0 ... 33 rescales the plane onto
    // the ultimate-strain domain, other values (99) leave it.
    void spareq(int quelle, double alphaGrad, double dkz, double& N, double& My, double& Mz);

    // A caller that reads only the reinforcement of a design (AsBewehrung) spares the section's
    // results at its ultimate state: where the least ratio decides, the safety check of the ratio
    // found (it reports, but does not change the ratio) and the results of mode 4 are left out,
    // and HatErgebnis() is false. The reinforcement is the same to the last bit.
    void SetzeNurBewehrung(bool an) { m_nurBewehrung = an; }

    // Ultimate resistance in the direction of (N, My, Mz): forces in/out, gamma out.
    IterStatus Sicher(double alpha0, double dkz0, double& N, double& My, double& Mz, double& gamma);
    // Strain state of the forces (in/out), from the start plane; "DM/DK" out.
    IterStatus DEHNZU(double& N, double& My, double& Mz, double eps0, double ky, double kz, double& dmdk);

    // ---- reinforcement design ----------------------------------------------
    void Vorbemessung(double N, double My, double Mz);
    enum class BewehrungsErgebnis { Ok, ZuKlein, NichtKonvergiert };
    BewehrungsErgebnis IteriereBewehrung(double as, double& N, double& My, double& Mz, double& mue,
                                         double& gamma);
    // Designed area per group [cm²] (five sums) and the pattern.
    int AsBewehrung(std::array<double, 5>& as);
    void SetzeAsMinNorm(int norm, double N);
    void SetzeAsMin(double flaeche);
    double AsErhoeheung(double faktor);
    // DIN 1045 (1988) safety factor from the largest steel strain [‰].
    static double GammaDin1045(double eps2s);

    // ---- results --------------------------------------------------------------
    // Result block of the last stored run (cleared at every entry):
    //  0-2 N, My, Mz (modes 3, 4: the resistance in the direction of the forces)
    //  4-7 group 1 (m_exbemgr 1, mode 4): trial area [cm²], 0, m_bwf, required area [cm²]
    //  8-11 group 2: the same with 1; a group's values stay 0 without a flagged row
    //  12 mode value: 7th load value (mode 1), DM/DK (mode 2), gamma (modes 3, 4)
    //  13, 14 ALF.M, ALF.K [°]; 15-17 EPS.0, DEPS/DY, DEPS/DZ; 18-20 EPS.1B, EPS.2B, EPS.2S
    //  21, 22 largest and smallest concrete stress, 23 largest steel stress increment (x 0.001)
    //  25 lever arm [cm]; 26 neutral-axis length b0 [cm]; 27 tension-zone area [m²]
    const std::array<double, kErgebnisAnzahl>& ErgebnisBlock() const { return m_erg; }
    const ModusZeile& Modus(int modus) const { return m_modi[static_cast<std::size_t>(modus)]; }
    double Eps0() const { return m_eps0; }
    double Ky() const { return m_ky; }
    double Kz() const { return m_kz; }
    double Eps1b() const { return m_eps1b; }
    double Eps2b() const { return m_eps2b; }
    double Eps2s() const { return m_eps2s; }
    double Bwf() const { return m_bwf; }
    double Mue() const { return m_mue; }
    int Bewehrungsbild() const { return m_bwbild; }
    int Druckbewehrung() const { return m_druckbew; }
    double MinMue() const { return m_minmue; }
    double MaxMue() const { return m_maxmue; }
    // Distance of the compression and the tension resultant of the last evaluation [m];
    // the shear design may overwrite it until the next evaluation.
    double Hebelarm() const;
    void SetzeHebelarm(double z) {
        m_hebelarm = z;
        m_hebelarmGesetzt = true;
    }
    double By() const { return m_By; }
    double Bz() const { return m_Bz; }
    double Betonflaeche() const { return m_betonflaeche; }
    double Hoehe() const { return m_hoehe; }
    double EModul() const { return m_emodul1; }
    int Betongrad() const { return m_betongrad; }
    double BetongradWert() const { return m_betongradWert; }
    int Norm() const { return m_norm; }
    int Querschnittstyp() const { return m_querschnittstyp; }
    bool Stuetze() const { return m_stuetze; }
    double EpsC2() const { return m_epsc2; }
    double EpsCu() const { return m_epscu; }
    double EpsSu() const { return m_epssu; }

    // Evaluations of the current state.
    void Punktspannungen();              // stresses and strains at all points, extremes
    void Nulllinie();                    // b0 and tension-zone area
    int Rand() const;                    // tension edge (0, 1, 2)
    double StahlspannungAussen() const;  // stress of the outermost bar [N/mm² if f in kN/m²]
    void sigeps(double& asZug, double& sigMax) const;
    double B0() const { return m_b0; }                 // [m]
    double Zugzone() const { return m_zugzone; }       // [m²]
    double SigBetonMax() const { return m_nlSigMax; }  // corner stresses x 0.001
    double SigBetonMin() const { return m_nlSigMin; }

    // Read access to the tables (0-based partial sections and points).
    int AnzahlTeilquerschnitte() const { return m_nqgr; }
    int AnzahlMaterialien() const { return m_nmat; }
    int PunkteVon(int iq) const { return m_tq[iq].npkt; }
    int ErsterPunkt(int iq) const { return m_tq[iq].ipa; }
    int MaterialVon(int iq) const { return m_tq[iq].mat; }
    int TypVon(int iq) const { return m_tq[iq].typ; }
    int GruppeVon(int iq) const { return m_tq[iq].exbemgr; }
    bool IstPolygon(int iq) const { return m_tq[iq].polygon; }
    bool IstBemessungsgruppe(int iq) const { return m_tq[iq].bemgr != 0; }
    double FlaecheVon(int iq) const { return m_tq[iq].agr; }
    bool IstBeton(int mat) const { return m_mat[mat - 1].beton; }
    const QuerschnittsMaterial& Material(int mat) const { return m_mat[mat - 1].m; }
    double PunktY(int p) const { return m_pkt[p].y; }
    double PunktZ(int p) const { return m_pkt[p].z; }
    double PunktAs(int p) const { return m_pkt[p].as; }
    double PunktSpannung(int p) const { return m_pkt[p].sig; }
    double PunktDehnung(int p) const { return m_pkt[p].eps; }
    void SetzePunktAs(int p, double as) {
        m_pkt[p].as = as;
        m_pktBelegt = std::max(m_pktBelegt, p + 1);
        ++m_eingaben;
    }
    void SetzeFlaeche(int iq, double agr) {
        m_tq[iq].agr = agr;
        m_tqBelegt = std::max(m_tqBelegt, iq + 1);
        ++m_eingaben;
    }

    // A caller that enters the same set-up again and again (the strip of every node of a plate)
    // keeps it once entered (MerkeAufbau, after a reset and the entries) and takes it back before
    // the next run (NimmAufbauZurueck): the partial sections and points as entered, and what a
    // reset clears of a run's state, so that the object is as the reset and the same entries would
    // leave it. The materials, extents and counts a run does not change stay. False, and nothing
    // taken back, when anything was entered since the set-up was kept.
    void MerkeAufbau();
    bool NimmAufbauZurueck();

    // Copies the partial sections (count, points, first points, kinds) and all
    // point coordinates and bar areas into another section object.
    void HoleQuerschnitt(CSTB3D& ziel) const;

    // Point results for the beam design's result search: request j asks for partial
    // section j when art[j] != 0 or erster[j] >= 1; the stresses (x 0.001) and strains
    // of its points go to spannung / dehnung from position erster[j] - 1 on (if art[j]
    // matches the partial section's kind). Copies the result block. Result 0, or -1
    // (outputs cleared) when the object holds no stored run.
    int HolePunktergebnisse(std::span<double, kMaxPunkte> spannung, std::span<double, kMaxPunkte> dehnung,
                            std::span<double, kErgebnisAnzahl> ergebnisse,
                            std::span<const int, kMaxPunkte> erster,
                            std::span<const int, kMaxPunkte> art) const;
    // True after a run that stored its results, until the next reset.
    bool HatErgebnis() const { return m_hatErgebnis; }

private:
    struct Teilquerschnitt {
        int mat = 0;  // 1-based material number, 0 = none
        int npkt = 0;
        int ipa = 0;  // 0-based first point
        int typ = 0;
        int exbemgr = 0;
        bool polygon = false;
        double agr = 0.0;
        int bemgr = 0;
    };
    struct Punktdaten {
        double y = 0, z = 0, as = 0, sig = 0, eps = 0;
    };
    struct Materialdaten {
        QuerschnittsMaterial m;
        bool beton = false;
        // Derived from m when it is stored (constant during the integrations):
        // peak strains raised to the least magnitude, their inverses, and the
        // concrete tensile peak -f eps_t / eps_c and the divisor 2 - eps_t of its factor.
        double epsc = 0.0, epst = 0.0, durchEpsC = 0.0, durchEpsT = 0.0;
        double zugVorfaktor = 0.0, zugNenner = 0.0;
        bool zugBeton = false;
        void Ableiten();
    };
    struct Kraefte {
        double N = 0, My = 0, Mz = 0;
    };
    // Sums of an integration: all stresses and the compressive ones.
    struct Summen {
        double gN = 0, gMy = 0, gMz = 0, dN = 0, dMy = 0, dMz = 0;
        void Addiere(double n, double my, double mz, double cn, double cmy, double cmz) {
            gN += n;
            gMy += my;
            gMz += mz;
            dN += cn;
            dMy += cmy;
            dMz += cmz;
        }
        // The force F of a bar at (y, z): to the total, and to the compression sums when it presses.
        void AddiereStab(double F, double y, double z) {
            gN += F;
            gMy += F * z;
            gMz -= F * y;
            if (F < 0.0) {
                dN += F;
                dMy += F * z;
                dMz -= F * y;
            }
        }
    };

    double Gesetz(const QuerschnittsMaterial& m, double eps, double ft) const;
    double Zugspitze(const QuerschnittsMaterial& m, double epsp) const;
    static double Zugspitze(const QuerschnittsMaterial& m, double epsp, double eps2b);
    void Ebene(double alphaRad);
    void dehn12(double dkz);
    // What an evaluation of a plane leaves that the bar areas do not change: the sums of the
    // polygons and the stress of every bar point, in the order of the partial sections (see
    // UltimativerZustand). A count above the capacity means "not kept".
    struct PolygonSummen {
        std::array<Summen, 2> tq{};
        int anzahl = 0;
        std::array<double, 8> stahl{};
        int stahlAnzahl = 0;
    };
    void Integriere(Kraefte& gesamt, const PolygonSummen* vorhanden = nullptr,
                    PolygonSummen* merke = nullptr);
    void IntegriereGemerkt(Kraefte& gesamt, const PolygonSummen& vorhanden);
    // The forces at ratio factor 0 and 1 of the design bars (see Teilkraefte) in one pass.
    void IntegriereGeteilt(Kraefte& ohne, Kraefte& mit);
    void MaterialZustand(bool ohneVordehnung, int anzahl, double* epspMat, double* ftMat) const;
    // The partial sections an evaluation goes through, in order, for one set-up and kind of
    // evaluation: the tests of the others are made once, not in every kept evaluation. A step
    // without points is a polygon.
    struct Auswertungsschritt {
        std::int16_t teil = 0, punkt = 0, npkt = 0;
    };
    struct Auswertungsplan {
        std::uint64_t generation = 0;  // 0: none
        int auswertung = -1;
        int anzahl = 0;
        std::array<Auswertungsschritt, kMaxTeilquerschnitte> schritte{};
    };
    void BaueAuswertungsplan();
    // The sums of one polygon into `teil`; false when it carries nothing (no sums).
    bool IntegrierePolygon(const Teilquerschnitt& tq, const Materialdaten& md, double epsp, double ft,
                           Summen& teil) const;
    void Bezugspunkt();
    void UltimativeKraefte(double alpha, double dkz, double& N, double& My, double& Mz);
    double Abstand(double alpha, double dkz, double zielL, double zielP, double& n, double& my, double& mz,
                   double& dL, double& dP);
    // The Newton iteration of the safety check from (alpha, dkz) towards the direction (zielL,
    // zielP); leaves the state of its last evaluation, which is that of the (alpha, dkz) found.
    IterStatus SicherIteration(double& alpha, double& dkz, double zielL, double zielP, bool schief, double& n,
                               double& my, double& mz);
    void Normiere(double N, double My, double Mz, double& n, double& my, double& mz) const;
    // Design under a moment about y alone (N = 0, Mz = 0), see stb3d_biegung.cpp. At a fixed strain
    // state the forces are linear in the ratio factor of the design bars, so N = 0 gives the factor of
    // every state and one root search over the ultimate-strain domain gives the ratio.
    struct GeteilteKraefte {
        double N = 0, My = 0, Mz = 0;     // without the design bars
        double dN = 0, dMy = 0, dMz = 0;  // of the design bars per unit ratio factor
    };
    GeteilteKraefte Teilkraefte(double cosA, double sinA, double dkz);
    // The moment capacity under N = 0 at ratio factor bwf, in the direction sinA of the strains
    // (bottom face in tension for sinA > 0), and its domain parameter; false without one.
    // `k`: the forces of the state found.
    bool Grenzmoment(double bwf, double cosA, double sinA, double& dkz, double& moment, GeteilteKraefte& k);
    // KleinsterGrad: the least ratio carries the moment (reduced in proportion); Ok: the ratio at
    // which the capacity is the moment required; Anders: the iteration decides.
    enum class BiegungsErgebnis { Ok, KleinsterGrad, Anders };
    BiegungsErgebnis BiegungExakt(double as, double My0, double gammaReq, double& mue, double& moment);
    // Capacities at the least and the greatest ratio, per set-up, sign and bars: they depend on
    // neither the moment nor the node.
    struct Grenzmerk {
        std::uint64_t generation = 0;  // 0: empty
        int auswertung = 0;
        std::uint64_t bwf = 0;
        double sinA = 0.0;
        std::vector<std::uint64_t> staebe;
        bool gefunden = false;
        double dkz = 0.0, moment = 0.0;
        GeteilteKraefte kraefte;
        std::uint32_t benutzt = 0;
    };
    std::array<Grenzmerk, 8> m_grenzen{};
    std::uint32_t m_grenzUhr = 0;
    // Grenzmoment, kept for the bars in m_sicherStaebe (StaebeSchluessel, made by the caller).
    bool GemerktesGrenzmoment(double bwf, double cosA, double sinA, double& dkz, double& moment,
                              GeteilteKraefte& k);
    void StaebeSchluessel(std::vector<std::uint64_t>& staebe) const;
    void SpeichereErgebnisse(int modus, double sicherheit);
    void SchreibeEingabe(int modus, int art, const double* last);
    void SchreibeErgebnis(int modus, double sicherheit);
    void FuelleZeile(int modus, double sicherheit);
    double BwfAusMue(double mue, double as) const { return m_betonflaeche / as * mue * 0.01; }
    Trace* trace() const { return m_trace; }

    std::array<Teilquerschnitt, kMaxTeilquerschnitte> m_tq{};
    std::array<Punktdaten, kMaxPunkte> m_pkt{};
    std::array<Materialdaten, kMaxMaterialien> m_mat{};
    int m_nqgr = 0;
    int m_nmat = 0;
    double m_emodul1 = 34000.0;

    double m_betonflaeche = 0.0, m_hoehe = 0.0, m_ymax = 0.0, m_zmax = 0.0;
    double m_epsc2 = -2.0, m_epscu = -3.5, m_epssu = 10.0;

    // strain state
    double m_eps0 = 0.0, m_ky = 0.0, m_kz = 0.0;
    double m_eps1b = 0.0, m_eps2b = 0.0, m_eps2s = 0.0;
    bool m_geschlossen = false;  // closed-form inner rule (set by dehn12)
    // Strain extremes of the last two unscaled planes (cleared whenever the points change).
    struct Extremwerte {
        bool gueltig = false;
        double eps0 = 0, ky = 0, kz = 0, e1b = 0, e2b = 0, e2s = 0;
    };
    std::array<Extremwerte, 2> m_extrem{};
    int m_extremNaechster = 0;
    // Entering points or materials only marks the set-up as open; the first evaluation after it
    // compares the set-up with the one the kept states belong to and forgets them only when it
    // differs. A caller that builds the same section again (the strip of every node of a slab)
    // keeps them.
    void VergissExtremwerte() {
        m_aufbauOffen = true;
        ++m_eingaben;
    }
    void PruefeAufbau() {
        if (m_aufbauOffen) AufbauVergleichen();
    }
    void AufbauVergleichen();
    // What the kept states depend on: partial sections (material, points, first point, polygon),
    // point coordinates, materials and their kind, the ultimate strains and the extents. Bar
    // areas are no part of it.
    struct Aufbau {
        struct Teil {
            int mat = 0, npkt = 0, ipa = 0;
            bool polygon = false;
        };
        int nqgr = 0, nmat = 0, npkt = 0;
        std::array<Teil, kMaxTeilquerschnitte> tq{};
        std::array<double, 2 * kMaxPunkte> yz{};
        std::array<QuerschnittsMaterial, kMaxMaterialien> mat{};
        std::array<bool, kMaxMaterialien> beton{};
        double epsc2 = 0, epscu = 0, epssu = 0, ymax = 0, zmax = 0, hoehe = 0;
    };
    bool m_aufbauOffen = true;
    Aufbau m_aufbau;
    // Entries into the set-up (materials, partial sections, points, areas) since construction.
    std::uint64_t m_eingaben = 0;
    struct Aufbaukopie {
        bool gueltig = false;
        std::uint64_t eingaben = 0;
        std::vector<Teilquerschnitt> tq;
        std::vector<Punktdaten> pkt;
    };
    Aufbaukopie m_kopie;
    // Entries of the tables written since the last reset (a reset clears only these).
    int m_tqBelegt = kMaxTeilquerschnitte;
    int m_pktBelegt = kMaxPunkte;
    // The safety iterations evaluate the ultimate state of one direction and domain
    // parameter again and again while only the bar areas change (ratio iteration);
    // the plane and the polygon (concrete) sums depend on neither, so they are kept
    // per (alpha, dkz) in a set-associative table, valid for one set of points and
    // materials (m_generation, advanced with the extremes above). A set holds several
    // states, so that the few states every safety check starts from and the states of
    // the iteration under way do not push each other out; the least recently used one
    // of a set makes room.
    struct UltimativerSchluessel {
        std::uint64_t generation = 0;  // 0: empty
        std::uint64_t alpha = 0, dkz = 0;
        int auswertung = 0;
        std::uint32_t benutzt = 0;  // time of the last use, for the replacement
    };
    struct UltimativerZustand {
        double eps0 = 0, ky = 0, kz = 0, eps1b = 0, eps2b = 0, eps2s = 0;
        bool geschlossen = false;
        PolygonSummen polygone;
    };
    static constexpr std::size_t kUltimativWege = 4;
    static constexpr std::size_t kUltimativSaetze = 256;
    std::uint64_t m_generation = 1;
    std::uint32_t m_ultimativUhr = 0;
    std::vector<UltimativerSchluessel> m_ultimativSchluessel;
    std::vector<UltimativerZustand> m_ultimativ;
    // The safety iteration depends on the forces only through its start and target direction and
    // the normalising capacities, not on their size: under pure bending (N = 0, one moment) every
    // moment of one sign asks the same of a section with the same bars, and the design of a slab
    // asks that of each node's strip at the least and the greatest ratio for every moment. The end
    // points (alpha, dkz) of the iterations are kept per start, target, normalisation and bars
    // (areas, design groups, ratio factor), for one set of points and materials; a kept end point
    // is evaluated once, which leaves the same state as the iteration's last evaluation.
    struct SicherMerk {
        std::uint64_t generation = 0;  // 0: empty
        int auswertung = 0;
        std::array<std::uint64_t, 13> werte{};
        std::vector<std::uint64_t> staebe;
        double alpha = 0.0, dkz = 0.0;
        IterStatus status = ITER_OK;
        std::uint32_t benutzt = 0;
    };
    static constexpr std::size_t kSicherWege = 4;
    static constexpr std::size_t kSicherSaetze = 64;
    std::vector<SicherMerk> m_sicherMerk;
    std::vector<std::uint64_t> m_sicherStaebe;  // the bars of the present call (scratch)
    std::uint32_t m_sicherUhr = 0;
    int m_auswertung = 1;  // 0 full, 1 concrete only, 2 all without prestrain
    double m_y0ref = 0.0, m_z0ref = 0.0;
    double m_hebelarm = 0.0;
    bool m_hebelarmGesetzt = false;

    // design parameters
    int m_norm = 2;
    int m_querschnittstyp = 1;
    int m_betongrad = 0;
    double m_betongradWert = 0.0;
    bool m_stuetze = false;
    bool m_balkenBemessung = false;
    double m_d1oben = 3.0, m_d1unten = 3.0;
    BewehrungsLagen m_lagen;
    double m_minmue = 0.0, m_maxmue = 10.0;
    double m_bwf = 1.0;
    double m_mue = 0.0;
    int m_bwbild = 0;
    int m_druckbew = 0;

    // iterations
    double m_nn = 1.0, m_myn = 1.0, m_mzn = 1.0, m_ezn = 0.0, m_eyn = 0.0;
    double m_durchNn = 1.0, m_durchMyn = 1.0, m_durchMzn = 1.0;
    double m_By = 0.0, m_Bz = 0.0;
    double m_alphaZuletzt = 0.0, m_cosZuletzt = 1.0, m_sinZuletzt = 0.0;
    double m_dmdk = 0.0;

    // results
    std::array<double, kErgebnisAnzahl> m_erg{};
    std::array<ModusZeile, 5> m_modi{};
    double m_last[6] = {};
    double m_sigBmax = 0.0, m_sigBmin = 0.0, m_sigSmax = 0.0, m_asZugPunkte = 0.0;
    double m_b0 = 0.0, m_zugzone = 0.0, m_nlSigMax = 0.0, m_nlSigMin = 0.0;
    Trace* m_trace = nullptr;
    bool m_hatErgebnis = false;
    bool m_nurBewehrung = false;
    Zusatzpolygon m_zusatz;
    double m_zusatzFlaeche = 0.0, m_zusatzUmfang = 0.0;
    Summen m_hebel;  // resultant sums of the last evaluation, for the lever arm
    Auswertungsplan m_plan;
    // The reference point of the concrete alone depends on the set-up only: what its evaluation
    // leaves, for the set-up of m_generation (0: none).
    struct Bezug {
        std::uint64_t generation = 0;
        double y0 = 0, z0 = 0, eps1b = 0, eps2b = 0, eps2s = 0;
        bool geschlossen = false;
        Summen hebel;
    };
    Bezug m_bezug;
    // The section values of the concrete (Querschnittswerte) for the set-up of m_generation (0: none).
    struct Werte {
        std::uint64_t generation = 0;
        double ey = 0, ez = 0, A = 0, Iy = 0, Iz = 0;
    };
    Werte m_werte;
};

}  // namespace design
