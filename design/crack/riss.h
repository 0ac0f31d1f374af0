#pragma once
// Crack checks without computing crack widths: bar diameter and bar spacing
// against the tables of the design code by steel stress (`RissFb102`), the
// crack-control minimum reinforcement (`RechneRissesicherung`, `RissMinbewehrung...`),
// the tension zone of the first cracking state (`RechneZugzone`) and the table
// interpolation of the design library (`InterpoliereLinear`).
//
// Units: stresses in N/mm², areas in m² unless marked, section height h and d1 in
// m inside the formulas; bar spacings and diameters enter in cm and are compared
// in mm. Axial force N in kN, tension positive. Crack-width class `iwk` 0, 1, 2
// (strictest to mildest; EN 1992-1-1 wk = 0.2, 0.3, 0.4 mm); DIN 1045 (1988) also
// knows negative classes.

#include <array>
#include <span>

namespace design {

class Trace;

class CSTB3D;

// Result array of a crack check (`m_brissErg`), layout per code:
//  index | EC2 family, DIN 1045-1      | SIA 262                | DIN 1045 (1988)
//  0     | sigma_s                     | sigma_s                | sigma_s
//  1     | permissible spacing [mm]    | permissible spacing    | limit diameter x enlargement [mm]
//  2     | -                           | fsd                    | mu [%]
//  3     | rand + 0.1                  | rand + 0.1             | As,min [cm²]
//  4     | -                           | iwk                    | Act [cm²]
//  5     | maxsig (1, 12, 13); sigma_s (11); As,min [m²] (2) | maxsig | permissible spacing [cm]
//  6     | limit diameter [mm]         | 32                     | restraint factor 0.4 / 1.0
//  7     | sigma_s2 (both edges)       | sigma_s2               | beta_bZ
//  8     | spacing of the bottom edge  | spacing of the bottom edge | -
//  9     | limit diameter of the bottom edge | -                | -
using RissErgebnis = std::array<double, 10>;

// Status of RissFb102.
enum RissStatus : int {
    RISS_OK = 0,
    RISS_NICHT_ERFUELLT = -1,       // check not met
    RISS_SPANNUNG_AUSSERHALB = -2,  // DIN 1045 (1988): sigma_s outside 160 ... 400 N/mm²
    RISS_KEINE_TABELLE = -3,        // crack-width class without a table
    RISS_NICHTS_ZU_PRUEFEN = 1,     // DIN 1045 (1988): no tension
};

struct RissEingabe {
    int norm = 2;
    int iwk = 1;
    int methode = 1;       // DIN 1045-1: method 0 or 1
    int zwang = 0;         // DIN 1045 (1988): 0 bending restraint, 1 central restraint
    int betongrad = 0;     // DIN 1045 (1988): grade index B 15 ... B 55
    double A = 0.0;        // concrete area [m²]
    double h = 0.0;        // height [m]
    double tiefe = 0.0;    // DIN 1045 (1988): section depth [m]
    double N = 0.0;        // [kN], tension positive
    double sigmaS = 0.0;   // steel stress of the governing state [N/mm²]
    double sigmaS2 = 0.0;  // steel stress of the outermost bar (bottom edge when both edges are in tension)
    double sU = 0.0, sO = 0.0;    // bar spacings [cm]
    double dsU = 0.0, dsO = 0.0;  // bar diameters [cm]
    double d1U = 0.0, d1O = 0.0;  // distances of the bars from their edge [cm]
    int rand = 0;                 // tension edge: 0 bottom, 1 top, 2 both
    double fct = 0.0;             // fctm [N/mm²]
    // Depth of the tension zone just before the first crack, h_cr of EN 1992-1-1, 7.3.3 [m]
    // (RechneZugzoneWerte); negative: taken as |act h / A| from the act argument.
    double hcr = -1.0;
    // Area of that tension zone [m²] for As,min (code 2); negative: the act argument.
    double actUngerissen = -1.0;
    // The whole section is in tension before cracking: the limit diameter of the axial-tension
    // form (EN 1992-1-1, Eq. (7.7N); DIN EN 1992-1-1/NA, (7.7.2DE); DIN 1045-1, Eq. (132)).
    bool zentrischerZug = false;
    double fsd = 0.0;  // design yield strength (SIA 262) or beta_s (DIN 1045 (1988)) [N/mm²]
    // Where the check writes its trace; none: nothing is written.
    Trace* trace = nullptr;
};

// y at xv on the polyline (x, y) of n points, x ascending or descending; outside
// the table the end value of that side; 0 when no interval holds xv.
double InterpoliereLinear(const double* y, const double* x, int n, double xv);

// Steel-stress axis of the EC2 and DIN 1045-1 tables [N/mm²].
inline constexpr std::array<double, 8> kRissSpannungsachse = {160, 200, 240, 280, 320, 360, 400, 450};
// Limit diameters ds* [mm] of the code and crack-width class on that axis; nullptr
// for a code or class without a table. EN 1992-1-1, Table 7.2N; DIN 1045-1,
// Table 20; NA Germany, Table 7.2DE.
const double* Grenzdurchmesser(int norm, int iwk);
// Maximum bar spacings [mm] of EN 1992-1-1, Table 7.3N by crack-width class.
const double* MaxStababstand(int iwk);

// kc of EN 1992-1-1, Eq. (7.2) with sigma_c tension positive; at most 1.0, 0.4 when negative.
double FaktorKc(double sigmaC, double h, double fct);
// k of EN 1992-1-1, 7.3.2 (2) (codes 2, 11) or of DIN 1045-1 (code 1; codes 12 and 13
// for the minimum reinforcement).
double FaktorKEc2(double h);
double FaktorKDin(double h);

// The crack check of the code. maxsig and minsig: extreme concrete edge stresses of
// the state (DIN 1045 (1988) tests them for tension); act: tension-zone area [m²].
int RissFb102(const RissEingabe& e, double maxsig, double minsig, double act, RissErgebnis& erg);

// Tension zone of the first cracking state of a section (just before the first crack): the
// linear stress that is fct at the tension edge (0 bottom, 1 top) and sigmaC at the centroid.
struct Zugzone {
    double act = 0.0;      // area of the tension zone [m²]; halved when the whole section is in tension
    double b0 = 0.0;       // width of the tension zone along the zero line [m]
    double tiefe = 0.0;    // depth of the tension zone from the tension edge [m]
    double kleiner = 0.0;  // the lesser of depth and width [m]; 0 when no zero line cuts the section
    bool ganzerQuerschnitt = false;  // no zero line: the whole section is in tension (Act halved)
};
Zugzone RechneZugzoneWerte(const CSTB3D& q, int rand, double sigmaC, double fct);
// Act of RechneZugzoneWerte [m²].
double RechneZugzone(const CSTB3D& q, int rand, double sigmaC, double fct);

// Crack-control minimum reinforcement of a section for the bar diameters
// 6, 8, 10, 12, 14, 16, 20, 25, 28 mm [cm²], bottom edge in zeilen[0], top edge in
// zeilen[1]; codes 1, 2, 11, 12, 13. Returns 0, or -3 for a code or class without table.
inline constexpr std::array<double, 9> kMinbewehrungDurchmesser = {6, 8, 10, 12, 14, 16, 20, 25, 28};
int RechneRissesicherung(const CSTB3D& q, int norm, int iwk, double N, double fct,
                         std::array<std::array<double, 9>, 2>& zeilen);

// Slab strip 1 m wide, h [m], N [kN/m]: minimum reinforcement [cm²/m] per diameter of
// kMinbewehrungDurchmesser with the tension zone 0.5 h x 1 m (EN 1992-1-1, Eq. (7.1)).
// `risswahl` 1, 2, 3 selects the class 0, 1, 2. Returns 0, or -3 without table.
int RissMinbewehrung1045_1(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                           int risswahl);
int RissMinbewehrungEC2(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                        int risswahl);
int RissMinbewehrungEC2NAD(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                           int risswahl);
// Dispatch by code; -3 for codes 0 and 3, which have no table routine.
int RissMinbewehrung(int norm, double N, double fct, double h, std::array<double, 9>& tabelle, int risswahl);

}  // namespace design
