#pragma once
// The checks of a slab that are not fulfilled, one line each, as the report's
// first page lists them and `kelf input` names them after a check it ran:
//   - deflection: every record whose li/d exceeds the code's limit
//     (PruefeSchlankheit, the limit the screen and the report print), and every
//     record without a span or a depth (the check of that plate is not made);
//   - crack width: every laying area the check ran on with these results
//     (`Gerechnet` 1) and did not pass (`Fertig` 0), with the layer whose crack
//     reinforcement exceeds the laid steel where one does;
//   - robustness: every laid layer (a bar chosen) of a laying area in a plate
//     whose robustness reinforcement exceeds it.
// Punching is checked by the punching library and named by its callers.
//
// The laid steel of a layer is the area of its bars, π·ø²/4 per bar over the
// spacing: ø mm, s mm → π·ø²/4·10/s cm²/m (ø10/150: 5.236 cm²/m).
//
// NachweisProtokoll: the checks run in this process (the input dialog worked by
// a script) and what each left not fulfilled; a run replaces the entry of its
// kind. `kelf input` reads it after the script.

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CKelfData;
struct CKelfVerlegebereich;

namespace kelf::nachweise {

enum class UrteilArt { Verformung, Riss, Robustheit, Durchstanzen, Balken };

struct NichtErfuellt {
    UrteilArt art = UrteilArt::Verformung;
    std::string text;  // "Verformungsnachweis Platte 1: li/d = 37.45 > 22.30 nicht erfüllt"
};

// Laid steel of `phi` mm bars at `abstandMm` (cm²/m); nothing without a bar or a spacing.
std::optional<double> VerlegteFlaeche(double phiMm, double abstandMm);

// The laid steel of layer j (0 bottom u, 1 bottom v, 2 top u, 3 top v) of an area as the bar dialog
// stored it (cm²/m); nothing when the layer has no bar chosen.
std::optional<double> GewaehlteFlaeche(const CKelfVerlegebereich& b, int j);

std::vector<NichtErfuellt> NichtErfuellteNachweise(const CKelfData& model);

// The least steel laid in plate `platte`: of every laying area with a node in the plate, every
// layer with a bar chosen; the area and layer (j as above) it lies in. Nothing when no area lays
// bars in the plate: the robustness reinforcement is then not compared. `flaeche` gives the steel
// of a layer (GewaehlteFlaeche when empty); `lage` 0 … 3 looks at that layer alone.
struct KleinsteVerlegung {
    double as = 0.0;  // cm²/m
    int bereich = 0;
    int j = 0;
};
std::optional<KleinsteVerlegung> KleinsteVerlegungDerPlatte(
    const CKelfData& model, int platte,
    const std::function<std::optional<double>(const CKelfVerlegebereich&, int)>& flaeche = {}, int lage = -1);

// What a run of one kind left not fulfilled replaces the kind's entry.
void ProtokolliereNachweis(UrteilArt art, std::vector<std::string> nichtErfuellt);
// The same from the model's verdicts of that kind.
void ProtokolliereNachweis(UrteilArt art, const CKelfData& model);
// Every line of the protocol, kinds in the order of UrteilArt.
std::vector<std::string> ProtokollNichtErfuellt();
void ProtokollLeeren();

}  // namespace kelf::nachweise
