#pragma once
// Small pieces the punching checks of DIN 1045 (1988), DIN 1045-1 and SIA 262
// share: the refusals before a check, sin α of the punching reinforcement and
// the bounds of their searches and raising loops (the loop itself:
// purn_erhoehung.h).

#include <initializer_list>
#include <string>
#include <string_view>

#include "punching/purn_daten.h"
#include "punching/purn_nachweis.h"

namespace purn {

// sin α of the punching reinforcement by `Sauf`: 0 bent-up bars at 45°
// (0.707), 1 at 60° (0.866), otherwise vertical stirrups (1.0).
double SinAlpha(int sauf);

// The common refusals before a check: no loads, the case (PruefeEingaben), the
// load index within 0 … Lf − 1, `IbTyp` within 0 to 3. Empty when the check can run.
std::string LastUngueltig(const CPurnDaten& fall, int last);

// The refusals a code's check makes first: the record is of another code
// than `bemV` (the text `nichtDieseNorm`, translated), then LastUngueltig.
// Empty when the check can run.
std::string NormUndLastUngueltig(const CPurnDaten& fall, int last, int bemV, std::string_view nichtDieseNorm);

// Whether every value is finite and above 0 (material strengths, factors).
bool EndlichPositiv(std::initializer_list<double> werte);

// The outcome of invalid input, with its cause.
PurnNachweis Ungueltig(std::string grund);

// Search step and bound of the outer perimeter, in units of hm.
inline constexpr double kAussenSchritt = 0.05;
inline constexpr int kAussenSchritteMax = 400;  // 20·hm
// Raising step of the longitudinal reinforcement and the bound of its passes.
inline constexpr double kErhoehung = 1.005;
inline constexpr int kErhoehungenMax = 2000;  // 1.005^2000 ≈ 21 000: beyond any cap

}  // namespace purn
