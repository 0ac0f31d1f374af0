#pragma once
// Stud rails: the anchors a punching point needs per stud diameter and the
// rail arrangement that takes them (an approval-style design, not code text).
//
// Units: lengths cm, forces kN, anchor areas mm², fyd of the anchors 435 N/mm².
//
// DuebelLeisten sizes the anchors for the design force VEd = β·|V| (β enters
// once) and lays them out with LeistenAnordnung. The arrangement chosen
// (Bolbild, an index within the column type's family) is changed to the first
// of its family that takes the anchors, with a message; when none does the
// outcome is "arrangement does not fit" and the layout of the chosen
// arrangement stays for the text to print as failed.

#include <array>
#include <string_view>

#include "punching/purn_ausgang.h"
#include "punching/purn_daten.h"

// Anchor cross-sections by diameter index Bdur 0 … 5 (10, 12, 14, 16, 20, 25 mm).
inline constexpr std::array<int, 6> kAnkerDurchmesser = {10, 12, 14, 16, 20, 25};
inline constexpr std::array<double, 6> kAnkerFlaeche = {79.0, 113.0, 154.0, 201.0, 314.0, 491.0};

// η = 1 + (hm − 20)/100 within 1.0 … 1.6 (hm in cm).
double DuebelEta(double hm);

// The rail arrangements: name and number of rails, index 0 … 26.
struct LeistenBild {
    std::string_view name;
    int leisten;
};
const LeistenBild& Leistenbild(int index);

// First and last arrangement index of the family of a column type (type 0:
// A, or B when one side exceeds 1.5 times the other).
struct LeistenFamilie {
    int erste = 0, letzte = 0;
};
LeistenFamilie FamilieVon(const CPurnDaten& fall);

// VRd,sy = rails × anchors in region C × Aa × fyd / η (kN) of the layout in
// the record for diameter Bdur.
double VRdSy(const CPurnDaten& fall);

// vEd: β·|V| in kN; ui, ua: inner and outer perimeter (cm); ls: distance of
// the outer perimeter from the column face (cm). Outcome: stud rails,
// arrangement does not fit, or invalid input (Bdur or Bolbild outside its
// range, a value not finite).
PurnAusgang DuebelLeisten(CPurnDaten& fall, double vEd, double ui, double ua, double ls);
PurnAusgang LeistenAnordnung(CPurnDaten& fall);
