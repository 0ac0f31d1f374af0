#pragma once
// CSPANNBETONBEMESSUNG: design and checks of one reinforced-concrete beam cross-section.
//
// The section, its materials and reinforcement come from a cross-section record (CQUERSCHNITT):
// the outline of the section type, further partial sections, bars along the outline edges and
// single bars, creep rows. For each requested check the object rebuilds its section object
// (CSTB3D) with the material laws of the design code and runs it: ultimate safety, shear in the
// ultimate limit state, bending design, stresses in the uncracked and the cracked state,
// crack-control reinforcement and minimum reinforcement.
//
// Units: record values in cm, cm², days; outline area m_A [m²] and perimeter m_U [m]; placed bar
// areas in m² (after placement), bar positions in cm. Forces N, Vy, Vz, T, My, Mz in kN and kNm,
// N tension positive, a positive My puts the bottom edge (z = 0) in tension; z is negative upward.
// Stress extremes in N/mm². Every operation returns a status; warnings go to the caller's sink
// (SetzeMeldungen), never to the user directly.
//
// Checks that fail are results too: a check whose section run fails and whose reinforcement cannot
// be raised further (placed bars above 10 % of the outline area, or no tension edge) is given up,
// and its result slot is marked invalid; HoleErgebnisse refuses an invalid slot.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/beam/querschnitt_satz.h"
#include "design/crack/riss.h"
#include "design/material/material_kennwerte.h"
#include "design/section/stb3d.h"

namespace design {

// Status of the beam design operations (besides the section core's StbStatus of a run).
enum BalkenStatus : int {
    BALKEN_OK = 0,
    BALKEN_KEINE_FLAECHE = -10,        // the outline has no area
    BALKEN_LOCH_AUSSERHALB = -11,      // a hole (further partial section of negative area) leaves the outline
    BALKEN_STAB_AUSSERHALB = -12,      // a placed bar lies outside the concrete
    BALKEN_DECKUNG_NEGATIV = -13,      // an edge definition with negative cover
    BALKEN_KRIECHZEIT = -14,           // a creep row whose time lies before loading or drying
    BALKEN_MATERIAL = -15,             // a material the code's lists do not give
    BALKEN_KEIN_QUERSCHNITT = -16,     // no section set up (SetzeQuerAusCq not done or refused)
    BALKEN_ZU_VIELE_PUNKTE = -17,      // outline or partial sections beyond the section object's room
    BALKEN_NACHWEIS_AUFGEGEBEN = -20,  // a check was given up (raise refused); its slot is invalid
    BALKEN_UNGUELTIGER_PLATZ = -21,    // HoleErgebnisse: no executed check in that slot, or it is invalid
    BALKEN_ZU_VIELE_STAEBE = -22,      // SetzeSchlaffUm: more than 100 bars asked for
    BALKEN_UNGUELTIGER_LASTFALL = -23,  // a force that is not finite
    BALKEN_SCHUB_GRENZE = -24,          // the shear design found the section too small (limit exceeded)
    BALKEN_KEINE_BEWEHRUNG = -25,       // no bar placed: the section has no steel
    BALKEN_SATZ_UEBERVOLL = -26,        // a count of the record beyond its room
};

const char* BalkenStatusText(int status);

// Check kinds.
enum BalkenNachweis : int {
    NACHWEIS_BRUCHSICHERHEIT = 1,  // "Bruchsicherheit"
    NACHWEIS_SCHUB = 2,            // "Schub im RBZ"
    NACHWEIS_BEMESSUNG = 3,        // "Bemessung"
    NACHWEIS_ZUSTAND_I = 4,        // "Spannungen nach Z I"
    NACHWEIS_ZUSTAND_II = 5,       // "Spannungen nach Z II"
    NACHWEIS_RISSESICHERUNG = 6,   // "Rissesicherung"
    NACHWEIS_MINDESTBEWEHRUNG = 7  // "Mindestbewehrung"
};

const char* BalkenNachweisName(int art);

// One placed bar.
struct PlatzierterStab {
    double as = 0.0;          // [m²] after placement
    double y = 0.0, z = 0.0;  // [cm]
    int stahl = 0;
    int lage = 0;  // 1 bottom, 2 top
};

class CSPANNBETONBEMESSUNG {
public:
    static constexpr int kMaxStaebe = 100;
    static constexpr int kMaxUmriss = 20;
    static constexpr int kErgebnisse = 30;
    // The reinforcement is raised by 2 % per step until it exceeds this share of the outline area.
    static constexpr double kMaxBewehrungsgrad = 0.10;
    static constexpr double kErhoehung = 1.02;

    // One executed check: the slot is valid when the check's section run (and crack check) succeeded.
    struct Ergebnisplatz {
        int art = 0;
        int fall = 0;  // case index from 1
        bool gueltig = false;
        int status = 0;  // status of the check (0, a StbStatus or a BalkenStatus)
        std::array<double, kErgebnisse> werte{};
        std::array<double, kErgebnisse> schub{};
        RissErgebnis riss{};
        // Concrete largest and smallest, steel largest and smallest [N/mm²] (order swapped for My < 0).
        std::array<double, 4> spannungen{};
        int raiseSchritte = 0;  // reinforcement raises of this check
    };

    CSPANNBETONBEMESSUNG() = default;

    void SetzeMaterialQuelle(const MaterialQuelle* quelle) { quelle_ = quelle; }
    // The state of the beam design's runs: where they write their trace (none: nothing is written)
    // and whether the section's pre-design may redistribute trial reinforcement between the groups
    // (CSTB3D::SetzeBalkenBemessung). BemesseBalkenpunkt sets both for its run.
    void SetzeLauf(Trace* trace, bool balkenBemessung) {
        trace_ = trace;
        balkenBemessung_ = balkenBemessung;
        q_.SetzeTrace(trace);
        q_.SetzeBalkenBemessung(balkenBemessung);
    }
    Trace* LaufTrace() const { return trace_; }
    bool BalkenBemessung() const { return balkenBemessung_; }
    // Receives every warning (too many bars, given-up checks, refused input); may be empty.
    void SetzeMeldungen(std::function<void(std::string_view)> sink) { meldungen_ = std::move(sink); }

    // ---- set-up -------------------------------------------------------------------------
    int SetzeFaktoren(double f1, double f2, double f3, int situation);
    // Takes the section from the record: a < 0 copies the outline only; otherwise the full set-up
    // (materials, auxiliary polygon, partial sections, outline by type, bars placed with factor a and
    // top-edge z b, creep rows). On a refused record nothing of an earlier set-up stays usable.
    int SetzeQuerAusCq(const CQUERSCHNITT& cq, double a, double b);
    // Builds the outline of a section type from n values: 1 rectangle, 2 and 5 flanged shapes,
    // 3 circle, 6 (or negative) polygon of n/2 ... see the shape generators.
    int SetzeQuer(int qtyp, int innen, std::span<const double> werte, std::span<const double> py,
                  std::span<const double> pz, int n);
    int LoescheLastfaelle();
    int SetzeLastfall(int nummer, std::span<const double, 6> kraefte);
    int SetzeParameter(int methode, int p2, int p3, int iwk);
    // For each case i < n and check j < 7 with flags[i * r + j] != 0: check j + 1 with case
    // faelle[i] and case index i + 1. Returns the number of requested checks.
    int SetzeNachweise(int n, std::span<const int> flags, int r, std::span<const int> faelle);

    // ---- bar placement ----------------------------------------------------------------------
    int SetzeSchlaff(std::span<const Randbewehrung> rand, std::span<const Einzelstab> einzel);
    // Places the bars; a factor on all areas (0 = 1), b a given z of the top edge (0 = outline).
    // Returns the number of placed bars, or BALKEN_ZU_VIELE_STAEBE when bars had to be left out.
    int SetzeSchlaffUm(double a, double b);

    // ---- creep and the laws -------------------------------------------------------------------
    int Kriechen(int zeile);
    // Rebuilds the section object: concrete law (with the creep row r >= 0), steel laws of the used
    // steels, outline, further partial sections, placed bars.
    int SetzeQuerschnitt(int zweiterBeton, int vordehnung, int kriechzeile, int lastfall, int zugAus);

    // ---- run and results ------------------------------------------------------------------------
    int RechneNachweise();
    int HoleErgebnisse(int slot, std::span<double, kErgebnisse> werte) const;
    int HoleSchubErgebnisse(int slot, std::span<double, kErgebnisse> werte) const;
    int HoleRissErgebnisse(int slot, RissErgebnis& werte) const;
    void HoleAsuAso(double& unten, double& oben) const;  // [cm²]
    int AnzahlNachweise() const { return static_cast<int>(plaetze_.size()); }
    const Ergebnisplatz& Platz(int slot) const { return plaetze_[static_cast<std::size_t>(slot)]; }

    // Raises the placed bars of the tension edge by 2 %; non-zero when further raising is refused.
    int ErhoeheZugbewehrung();
    int ErhoeheBewehrung(double fu, double fo);
    // Sets every bar's area to its entry of `basis` (one per bar, in the order of Staebe()) times
    // kErhoehung^eu for a bottom bar and kErhoehung^eo for a top bar; false, changing nothing, when
    // the bars would pass kMaxBewehrungsgrad of the outline's area.
    bool SetzeErhoehung(std::span<const double> basis, int eu, int eo);

    // ---- read access -----------------------------------------------------------------------------
    const CSTB3D& Querschnitt() const { return q_; }
    CSTB3D& Querschnitt() { return q_; }
    const std::vector<PlatzierterStab>& Staebe() const { return staebe_; }
    double A(int i) const { return m_A[static_cast<std::size_t>(i)]; }
    double U(int i) const { return m_U[static_cast<std::size_t>(i)]; }
    int Umrisspunkte() const { return static_cast<int>(m_Y.size()); }
    double UmrissY(int i) const { return m_Y[static_cast<std::size_t>(i)]; }
    double UmrissZ(int i) const { return m_Z[static_cast<std::size_t>(i)]; }
    double Fcm() const { return m_fcm; }
    double PhiT(int r) const { return kriech_[static_cast<std::size_t>(r)].phi; }
    double EpsT(int r) const { return kriech_[static_cast<std::size_t>(r)].eps; }
    // Material number of steel i in the last SetzeQuerschnitt (0 when unused).
    int StahlMaterial(int i) const;
    bool StahlBenutzt(int i) const;
    // Bar spacings handed to the crack check [cm] (bottom, top).
    double StababstandUnten() const { return abstand_[0]; }
    double StababstandOben() const { return abstand_[1]; }
    const std::array<std::array<double, 9>, 2>& Rissesicherung() const { return rissesicherung_; }

private:
    struct Lastfall {
        int nummer = 0;
        std::array<double, 6> kraefte{};
    };
    struct Nachweis {
        int art = 0, fall = 0, index = 0;
    };
    struct KriechWerte {
        int RH = 0;
        double tks = 0.0, t0 = 0.0, ts = 0.0, phi = 0.0, eps = 0.0;
    };

    void Melde(std::string_view text) const;
    int Einrichten(const CQUERSCHNITT& cq, double a, double b);
    int PruefeGeometrie() const;
    void SetzeLagenDesQuerschnitts();
    void SetzeSchnittgroessen(int fallIndex, double faktor, int modus);
    int Lauf(int modus);
    void SucheErg(int wert, Ergebnisplatz& platz, int stufe);
    void TraceBemessung();
    void SchubNachNorm(Ergebnisplatz& platz);
    int RissNachNorm(Ergebnisplatz& platz);
    double Rissesicherungswert(int zeile, double durchmesserCm) const;

    const MaterialQuelle* quelle_ = nullptr;
    std::function<void(std::string_view)> meldungen_;
    Trace* trace_ = nullptr;
    bool balkenBemessung_ = false;
    bool eingerichtet_ = false;

    int norm_ = 2;
    std::array<int, 4> parameter_{0, 0, 0, 1};
    int qtyp_ = 1;
    std::vector<double> m_Y, m_Z;          // outline [cm]
    std::vector<double> innenY_, innenZ_;  // second polygon [cm]
    std::array<double, 2> m_A{}, m_U{};
    std::vector<TeilPolygon> teile_;
    QuerschnittsPunkte teilPunkte_;
    std::vector<int> teilAnzahlen_;
    int beton_ = 0, material2_ = 0, stahl_ = 0;
    double m_fcm = 0.0;
    Zusatzpolygon zusatz_;
    std::vector<Randbewehrung> rand_;
    std::vector<Einzelstab> einzel_;
    std::vector<PlatzierterStab> staebe_;
    std::vector<bool> stahlBenutzt_;
    std::vector<int> stahlMaterial_;
    int zement_ = 0;
    std::vector<KriechWerte> kriech_;
    std::array<double, 3> faktoren_{1.0, 1.0, 1.0};
    int situation_ = 0;
    std::vector<Lastfall> lastfaelle_;
    std::vector<Nachweis> nachweise_;
    std::vector<Ergebnisplatz> plaetze_;
    std::array<double, 7> last_{};
    std::array<double, 2> abstand_{0.0, 0.0};      // bar spacings of the crack check [cm]
    std::array<double, 2> durchmesser_{0.0, 0.0};  // bar diameters of the layers [cm]
    std::array<std::array<double, 9>, 2> rissesicherung_{};
    double zusatzN_ = 0.0;
    double bw_ = 0.0;  // web width of the flanged shape for the shear design [m]
    CSTB3D q_;
};

}  // namespace design
