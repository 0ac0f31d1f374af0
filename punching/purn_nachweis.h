#pragma once
// What a punching check of one load gets and gives back, for every design
// code. The driver (purn_berechnen.h) sets up the record (hm, Abstandsfaktor,
// asx0, asy0, the materials) and calls the code's check once per load; the
// check writes its values into the record's calculation values and returns
// exactly one outcome. Checks show no message boxes: warnings and failures go
// into the record's diagnostics through PurnMeldung, each text once.
//
// Units: material strengths in N/mm²; the record's values as purn_werte.h
// states them (VEd, VRdct, VRdmax one unit per code on every exit path: kN/m²
// for the EC2 family, kN/m for DIN 1045-1 and SIA 262 forces per length as
// the code keeps them).

#include <string>

#include "punching/purn_ausgang.h"
#include "punching/purn_daten.h"
#include "punching/purn_diagnose.h"

struct PurnMaterial {
    double fck = 0.0;     // characteristic concrete strength (DIN 1045 (1988): βR), N/mm²
    double gammaC = 0.0;  // partial safety factor of concrete (0 for DIN 1045 (1988))
    double fcd = 0.0;     // design concrete strength (German annex: with αcc; DIN 1045 (1988): βR), N/mm²
    double fyd = 0.0;     // design yield strength of the steel (DIN 1045 (1988): βS), N/mm²
    double fyk = 0.0;     // characteristic yield strength of the steel (DIN 1045 (1988): βS), N/mm²
    double tauCd = 0.0;   // SIA 262 shear strength τcd, N/mm² (0 for the other codes)
};

struct PurnNachweis {
    PurnAusgang ausgang = PurnAusgang::UngueltigeEingabe;
    std::string meldung;  // why the input is invalid; empty otherwise
    // EC2 family: stress at the column face u0 (kN/m²) and the distance of
    // the governing control perimeter in units of hm (a foundation's searched
    // step, else the code's distance).
    double vu0 = 0.0;
    double abstand = 0.0;
    bool fundament = false;
};

// The check of one load `last` (0 … Lf − 1) on the working record.
using PurnNachweisFn = PurnNachweis (*)(CPurnDaten& fall, int last, const PurnMaterial& material);

// Adds `text` with its severity to the record's diagnostics (and its text to
// the message list) unless the text is there already; the case's point number
// is its object.
void PurnMeldung(CPurnDaten& fall, PurnSchwere schwere, std::string text);
