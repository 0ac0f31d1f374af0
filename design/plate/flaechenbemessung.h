#pragma once
// CFLAECHENBEMESSUNG: one design step of the node area design as a run of the
// section core on a slab strip 100 cm wide with four bars (two at the bottom,
// two at the top): bending design, shear design or crack design.
//
// Units: section record in cm (width, height, two override distances); layer
// record: base reinforcement [cm²/m], d1 [cm], diameters [cm], clear covers [cm],
// spacings [cm], compression-chord angles [°]; forces N, Vy, Vz, Mx, My, Mz in kN
// and kNm per metre of strip, N tension positive, a positive My puts the bottom
// face ("unten", z = 0) in tension. Results in cm²/m.
//
// The object owns its section object and everything it needs; a design step
// overwrites section, materials, load and results. Only the bar-grouping flag
// survives between steps. The material values come from the source set with
// SetzeMaterialQuelle; without one every step fails.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "design/crack/riss.h"
#include "design/material/material_gesetze.h"
#include "design/material/material_kennwerte.h"
#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"
#include "design/shear/schub.h"

namespace design {

// Status of a design step.
enum PlattenStatus : int {
    PLATTE_OK = 0,
    PLATTE_FEHLER = 1,  // no load case, material missing, or the section design failed
    PLATTE_RISS_NICHT_ERFUELLT =
        2,  // crack check not met: the bars reached 10 % of the section or the step limit
};

// Layer record of a strip (40 doubles, elements 0 ... 11 used).
using Lagensatz = std::array<double, 40>;
// Section record: width b [cm], height h [cm], two override distances [cm].
using Querschnittssatz = std::array<double, 4>;
// Crack result of one step (nine doubles, see Riss).
using Rissresultat = std::array<double, 9>;

class CFLAECHENBEMESSUNG {
public:
    // Upper bound of the raising steps of the crack design (1.02^250 = 141).
    static constexpr int kMaxRissSchritte = 250;
    // The raising stops once the bars exceed this share of the concrete area.
    static constexpr double kMaxBewehrungsgrad = 0.10;

    // The material laws and bar values fetched from a material buffer (MaterialPuffer) are kept
    // under the buffer's number, so that the strips of many nodes fetch them once; another source
    // is asked at every step.
    void SetzeMaterialQuelle(const MaterialQuelle* quelle);
    const MaterialQuelle* Quelle() const { return quelle_; }

    // Area [cm²] and diameter [cm] of bar `index` of the source's bar list (0 for an index outside).
    void Stabwerte(int index, double& flaeche, double& durchmesser);

    // Load factors (g1 on gamma_c, g2 on gamma_s; 0 means 1.0), DIN 1045-1 crack method,
    // strip depth, a reserved value, `risswahl` (the crack-width class is risswahl - 1)
    // and the design situation.
    int Init(double g1, double g2, double g3, int methode, int streifentiefe, int reserviert, int risswahl,
             int situation);

    // Bending design; as[0] bottom, as[1] top [cm²/m], as[2] = as[3] = 0. Outputs untouched on failure.
    // Where the moment passes what the code's limit of the compression zone carries, the
    // compression face gets compression steel (Druckbewehrung) and the tension face the rest.
    int Biegung(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
                std::span<const double, 6> kraefte, std::array<double, 4>& as, const Lagensatz& lagen);

    // Shear design of a slab strip; writes the node's shear results into erg (elements 0-10,
    // 12-17; see the node area design). For codes 2, 11, 12, 13 elements 10 and 11 of erg are read
    // on entry as bottom and top longitudinal reinforcement.
    int Schub(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
              std::span<const double, 6> kraefte, std::span<double> erg, const Lagensatz& lagen);

    // Crack design: raises the bars by 2 % per step until the crack check of the code passes.
    // ergebnis: 0 tension edge + 0.1; 1 required reinforcement of the first tension edge; 2 its
    // permissible spacing [mm]; 3 Asu; 4 sigma_s2; 5 spacing of the bottom edge; 6 sigma_s;
    // 7 limit diameter of the bottom edge; 8 limit diameter of the first edge.
    int Riss(int norm, int beton, int stahl, const Querschnittssatz& qs, int anzahlLf,
             std::span<const double, 6> kraefte, Rissresultat& ergebnis, const Lagensatz& lagen);

    // Whether the last bending design's steel of a face (0 bottom, 1 top) is compression steel.
    bool Druckbewehrung(int seite) const { return druckbewehrung_[seite == 0 ? 0 : 1]; }

    void SetzeStabgruppierung(bool an) { stabgruppierung_ = an; }
    bool Stabgruppierung() const { return stabgruppierung_; }
    int Risswahl() const { return iwk_ + 1; }
    const CSTB3D& Querschnitt() const { return q_; }
    // Number of raising steps of the last crack design.
    int Rissschritte() const { return rissSchritte_; }

private:
    int Aufbau(int norm, int beton, int stahl, const Querschnittssatz& qs, const Lagensatz& lagen);
    int SetzeQuerschnitt();  // materials, outline and bars into the section object
    int Rechne(int modus);
    void HoleAsuAso(double& asu, double& aso) const;

    MaterialStatus HoleGesetze(BetonGesetz& bg, StahlGesetz& sg);
    MaterialStatus HoleSchub(int norm, int beton, int stahl, SchubMaterial& m);

    const MaterialQuelle* quelle_ = nullptr;
    std::uint64_t Kennung();
    std::uint64_t kennung_ = 0;  // number of the buffer behind quelle_, 0 for another source
    bool kennungBekannt_ = true;
    struct Gesetze {
        std::uint64_t kennung = 0;
        int norm = 0, beton = 0, stahl = 0, situation = 0;
        std::uint64_t g0 = 0, g1 = 0;
        MaterialStatus status = MaterialStatus::Ok;
        BetonGesetz beton_{};
        StahlGesetz stahl_{};
    };
    struct Schubwerte {
        std::uint64_t kennung = 0;
        int norm = 0, beton = 0, stahl = 0, situation = 0;
        MaterialStatus status = MaterialStatus::Ok;
        SchubMaterial m{};
    };
    struct Stab {
        std::uint64_t kennung = 0;
        int index = 0;
        double flaeche = 0.0, durchmesser = 0.0;
    };
    std::array<Gesetze, 4> gesetze_{};
    std::array<Schubwerte, 4> schubwerte_{};
    std::array<Stab, 8> staebe_{};
    unsigned gesetzPlatz_ = 0, schubPlatz_ = 0, stabPlatz_ = 0;
    int norm_ = 2, beton_ = 0, stahl_ = 0;
    int methode_ = 0, streifentiefe_ = 0, reserviert_ = 0, iwk_ = 0, situation_ = 0;
    double g_[3] = {0, 0, 0};
    bool stabgruppierung_ = false;
    std::array<bool, 2> druckbewehrung_{};
    double b_ = 100.0, h_ = 0.0;                          // [cm]
    std::array<double, 4> stabY_{}, stabZ_{}, stabAs_{};  // [cm, cm, m²]
    // The outline of the last strip and its point areas (the first marks the polygon): a slab
    // designs strip after strip of the same width, depth and strip depth.
    struct Umriss {
        std::uint64_t b = 0, h = 0;  // bits of the width and depth
        int streifentiefe = 0;
        bool gueltig = false;
        QuerschnittsPunkte punkte;
        std::vector<double> as;
    };
    Umriss umriss_;
    // What the set-up the section object keeps (see CSTB3D::MerkeAufbau) was entered from: codes,
    // material buffer, situation, factors, strip, bar grouping and bars.
    static constexpr std::size_t kAufbauSchluessel = 23;
    std::array<std::uint64_t, kAufbauSchluessel> aufbau_{};
    bool aufbauGemerkt_ = false;
    std::array<double, 7> last_{};
    // The shear design reads the strip's strain state under the load's (N, My, Mz), which a slab
    // strip gives as (N, 0, 0): every node of a plate asks for the same state. What the shear reads
    // of it is kept with the status of the run, per material buffer, code, materials, situation,
    // factors, strip, layers, bar grouping and N, My, Mz and the seventh load value; the ratio
    // factor, which the last bending design left and the run does not touch, is read afresh. A
    // kept state is not run again: the section object then holds the state of an earlier step.
    static constexpr std::size_t kZustandSchluessel = 29;
    struct Schubzustand {
        std::array<std::uint64_t, kZustandSchluessel> schluessel{};
        bool belegt = false;
        int status = PLATTE_OK;
        SchubQuerschnitt werte;
        std::uint32_t benutzt = 0;
    };
    std::array<Schubzustand, 8> schubzustaende_{};
    std::uint32_t schubzustandUhr_ = 0;
    int SchubZustand(const Querschnittssatz& qs, const Lagensatz& lagen, SchubQuerschnitt& w);
    int rissSchritte_ = 0;
    CSTB3D q_;
};

}  // namespace design
