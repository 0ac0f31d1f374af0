#pragma once
// Design values and stress-strain parameters of concretes and reinforcing steels
// per design code, and the reinforcing-bar list.
//
// A material is chosen by its index in the list of its code (database priority
// order); an index at or beyond the end selects the last entry. Every function
// returns a status: a code without assignment, an empty list or a record whose
// values would make the design value meaningless (a missing partial factor, a
// zero strength or modulus, a strain of the wrong sign) is reported, never
// divided through.
//
// Units of the results: `BetonGesetz` and `StahlGesetz` give strengths in kN/m²
// (the section core's unit), moduli in N/mm², strains in ‰ (compression
// negative); the single-value functions give N/mm².
//
// Load factor g: multiplies the partial factor of the material; a factor below
// 0.1 (in magnitude for the steel) stands for "none" and counts as 1.0.
// Design situation: 0 persistent and transient, 1 accidental.

#include <string>
#include <vector>

#include "design/material/bem_norm.h"
#include "design/material/material_kennwerte.h"

namespace design {

enum class MaterialStatus {
    Ok = 0,
    UnbekannteNorm,             // code 4 ... 10 or beyond 13
    KeinMaterial,               // the code's list is empty, or the listed record cannot be fetched
    UnvollstaendigerDatensatz,  // a value the result needs is missing or of the wrong sign
    UnbekannterWert,            // a value selector the code does not define
    AusserhalbDerNorm,          // a concrete above the code's strength classes
};

const char* MaterialStatusText(MaterialStatus status);

// Concrete law of the section design.
struct BetonGesetz {
    double fck = 0.0;     // characteristic strength [kN/m²]
    double fcd = 0.0;     // design strength [kN/m²]
    double eps_c2 = 0.0;  // strain at the peak [‰, < 0]
    double eps_cu = 0.0;  // ultimate strain [‰, < 0]
    double E = 0.0;       // modulus [N/mm²]
    double n = 2.0;       // exponent of the parabola
};

// Steel law of the section design (bilinear, no hardening).
struct StahlGesetz {
    double fyd = 0.0;     // design yield strength [kN/m²]
    double eps_yd = 0.0;  // yield strain [‰, negative]
    double eps_su = 0.0;  // ultimate strain [‰, > 0]
    double E = 0.0;       // modulus [N/mm²]
    double fyk = 0.0;     // characteristic yield strength [N/mm²]; 0 for DIN 1045 (1988)
};

// Selector of HoleBetonwert.
enum BetonWert : int {
    BETONWERT_FCK = 0,
    BETONWERT_FCD = 1,
    BETONWERT_FCM = 2,
    BETONWERT_FCTM = 4,
    BETONWERT_TAU_CD = 8,  // SIA 262 only
    BETONWERT_GAMMA = 9,   // gamma_c x g (a plain factor)
};

// Selector of HoleStahlwert.
enum StahlWert : int { STAHLWERT_FYD = 0, STAHLWERT_FYK = 1 };

// Maximum numbers of materials the choice lists of the callers take.
inline constexpr int kMaxStahlAnzahl = 28;
inline constexpr int kMaxBetonNamen = 30;
inline constexpr int kMaxStahlNamen = 20;
inline constexpr int kMaxStaebe = 15;

// Concrete law. `art` 1 selects the linear law of DIN 1045 (1988); other codes ignore it.
MaterialStatus HoleBetondaten(const MaterialQuelle& quelle, int norm, int art, int beton, double g,
                              int situation, BetonGesetz& out);

// One concrete value [N/mm², or a plain factor for BETONWERT_GAMMA].
MaterialStatus HoleBetonwert(const MaterialQuelle& quelle, int norm, int beton, int wert, double g,
                             int situation, double& out);

// Steel law.
MaterialStatus HoleStahldaten(const MaterialQuelle& quelle, int norm, int stahl, double g, int situation,
                              StahlGesetz& out);

// fyd = fyk / gamma_s (STAHLWERT_FYD) or fyk (STAHLWERT_FYK) [N/mm²], no load factor;
// DIN 1045 (1988) gives beta_s for both.
MaterialStatus HoleStahlwert(const MaterialQuelle& quelle, int norm, int stahl, int wert, int situation,
                             double& out);

// Number of steels of the code the callers may use (at most kMaxStahlAnzahl);
// `gekuerzt` tells that the database holds more, so that the caller can warn.
struct StahlAnzahl {
    int anzahl = 0;
    bool gekuerzt = false;
};
StahlAnzahl HoleStahlAnzahl(const MaterialQuelle& quelle, int norm);

// Concrete and steel names of a code (at most kMaxBetonNamen and kMaxStahlNamen,
// full names); `gekuerzt` when a list was longer.
struct Materialnamen {
    std::vector<std::string> betone;
    std::vector<std::string> staehle;
    bool gekuerzt = false;
};
Materialnamen HoleMaterialnamen(const MaterialQuelle& quelle, int norm);

// Bar list: names (diameters in mm) of the first kMaxStaebe bars.
std::vector<std::string> HoleStabliste(const MaterialQuelle& quelle);
// Area "As" of the bar at `index` [cm²]; 0 outside the list.
double HoleStabflaeche(const MaterialQuelle& quelle, int index);
// Index of the bar whose name as an integer equals floor(diameter + 0.1); -1 when none.
int SucheStabIndex(const MaterialQuelle& quelle, double durchmesserMm);
// Diameter of the bar at `index` in mm, or in cm when `inCm`; 0 outside the list.
double HoleStabdurchmesser(const MaterialQuelle& quelle, int index, bool inCm);

// SIA 262, 4.2.1.2: eta_fc = (30 / fck)^(1/3) <= 1, fck in N/mm².
double SiaEtaFc(double fckNmm2);

}  // namespace design
