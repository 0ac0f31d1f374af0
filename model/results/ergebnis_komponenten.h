#pragma once
// What each component of a node result array means, the unit it is stored in,
// the label the result chapters show, and which calculation step writes it.
//
// Slab array, 36 components per node and case slot (see CErgebnisFeld):
//   0        deflection w, stored in m (shown in cm), positive along the
//            plate's DOF 1
//   1 .. 3   moments mxx, myy, mxy, kNm/m, mean over the elements at the node
//   4 .. 6   shear forces vx, vy and their resultant, kN/m
//   7        design shear force, kN/m
//   8 .. 10  support force and moments: residual K·u − F at DOF 1, 2, 3
//   11 .. 13 the same, per metre of support line after the support-line step
//   14 .. 16 copies of 8 .. 10
//   17 .. 24 required bending and shear reinforcement, cm²/m
//   25 .. 32 number of the governing combination of 17 .. 24 (a count)
//   33       shear-kind flag, 1.0 or 0.0
//   34, 35   shear resistances without shear reinforcement, kN/m
// Bedding array, 4 components: soil pressure, minimum soil pressure (kN/m²),
// and the numbers of the combinations giving the maximum and the minimum.

#include <span>
#include <string_view>

namespace kelf::results {

inline constexpr int kSlabComponents = 36;
// The value the node design stores in a reinforcement component (17 .. 24) of a node it could not
// design, cm²/m: a mark, never steel.
inline constexpr double kNotDesignedMark = 1000.0;
inline constexpr int kBeddingComponents = 4;

// Named component indices of the slab array.
enum SlabComponent : int {
    kDeflection = 0,
    kMxx = 1,
    kMyy = 2,
    kMxy = 3,
    kVx = 4,
    kVy = 5,
    kVres = 6,
    kVed = 7,
    kSupportForce = 8,
    kSupportMomentX = 9,
    kSupportMomentY = 10,
    kLineSupportForce = 11,
    kLineSupportMomentX = 12,
    kLineSupportMomentY = 13,
    kSupportForceM = 14,
    kSupportMomentXM = 15,
    kSupportMomentYM = 16,
    kAsBottomU = 17,
    kAsBottomV = 18,
    kAsTopU = 19,
    kAsTopV = 20,
    kAsShearBarsU = 21,
    kAsShearBarsV = 22,
    kAsStirrupsU = 23,
    kAsStirrupsV = 24,
    kGoverningFirst = 25,  // 25 .. 32: governing combination of 17 .. 24
    kGoverningLast = 32,
    kShearKindFlag = 33,
    kVRdctMin = 34,
    kVRdct = 35,
};

enum BeddingComponent : int {
    kSoilPressure = 0,
    kSoilPressureMin = 1,
    kSoilPressureMaxCombination = 2,
    kSoilPressureMinCombination = 3,
};

// The step that first writes a component for a case.
enum class Writer { FeDriver, NodeDesign, SoilPressure };

// Later steps that change single values of a component (bit set).
enum Changer : unsigned {
    kNoChanger = 0,
    kShearNearLineSupports = 1u << 0,  // lowers component 7 for load cases
    kSupportLineResults = 1u << 1,     // 8 .. 10 extremum, 11 .. 13 per metre
};

struct ComponentInfo {
    int index;
    std::string_view quantity;  // what the value is
    std::string_view unit;      // unit as stored; "-" for numbers and flags
    std::string_view label;     // label in the result chapters; empty when none
    Writer writer;
    unsigned changedBy;  // Changer bits
};

// Every slab component, index order; size kSlabComponents.
std::span<const ComponentInfo> SlabComponents();
// Every bedding component, index order; size kBeddingComponents.
std::span<const ComponentInfo> BeddingComponents();

// The entry of one slab component; null outside 0 .. 35.
const ComponentInfo* FindSlabComponent(int index);

}  // namespace kelf::results
