#pragma once
// Small pieces the punching checks of DIN 1045 (1988), DIN 1045-1 and SIA 262
// share: the refusals before a check, sin α of the punching reinforcement and
// the bounds of their searches and raising loops.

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

// The outcome of invalid input, with its cause.
PurnNachweis Ungueltig(std::string grund);

// What follows when the slab alone does not carry the load and the upper
// limit holds. `IbTyp` 0 and 2 raise the longitudinal reinforcement by 0.5 %
// (asx0, asy0, LaengsErhoeht) while the ratio is below its limit; at the limit
// 0 fails (nw = −1, the message `meldung`) and 2 goes on to shear
// reinforcement; 1 and 3 go on at once.
enum class Weiter { Erhoehen, Bewehren, ReichtNicht };
Weiter NaechsterSchritt(CPurnDaten& fall, bool amLimit, std::string_view meldung);

// Search step and bound of the outer perimeter, in units of hm.
inline constexpr double kAussenSchritt = 0.05;
inline constexpr int kAussenSchritteMax = 400;  // 20·hm
// Raising step of the longitudinal reinforcement and the bound of its passes.
inline constexpr double kErhoehung = 1.005;
inline constexpr int kErhoehungenMax = 2000;  // 1.005^2000 ≈ 21 000: beyond any cap

}  // namespace purn
