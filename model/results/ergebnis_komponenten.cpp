/*
 * Keeps two constant tables that describe, component by component, the values of a node result
 * array: meaning, stored unit, display label, the step that writes it and the later steps that
 * change it. Callers get read-only spans over a whole table, or a pointer to one slab entry. The
 * tables are built at compile time and live as long as the program, so those spans and pointers
 * never dangle and no call order matters.
 */
#include "model/results/ergebnis_komponenten.h"

#include <array>

namespace kelf::results {
namespace {

// Short names for the changer bits, held as unsigned like the changedBy field. Test a row with a
// bit mask rather than with equality, so that a row may carry several bits.
constexpr unsigned kLine = kShearNearLineSupports;
constexpr unsigned kSup = kSupportLineResults;

// Each row sits at the position equal to its own index, which FindSlabComponent relies on, so a
// new row must not shift the others. Too many rows fail to compile, but a missing one would leave
// a last entry with index 0 and empty texts. The unit is the stored one and can differ from the
// label: a deflection of 0.012 m is shown as 1.2 cm. Rows 25 to 32 follow 17 to 24 at a distance
// of 8, so the combination governing component 19 is in 27.
constexpr std::array<ComponentInfo, kSlabComponents> kSlab{{
    {0, "deflection w at DOF 1", "m", "Verschiebung vz [cm]", Writer::FeDriver, kNoChanger},
    {1, "bending moment mxx, mean over the elements at the node", "kNm/m", "Moment mxx [kNm/m]",
     Writer::FeDriver, kNoChanger},
    {2, "bending moment myy, mean over the elements at the node", "kNm/m", "Moment myy [kNm/m]",
     Writer::FeDriver, kNoChanger},
    {3, "twisting moment mxy, mean over the elements at the node", "kNm/m", "Moment mxy [kNm/m]",
     Writer::FeDriver, kNoChanger},
    {4, "shear force vx, mean over the elements at the node", "kN/m", "Querkraft vx [kN/m]", Writer::FeDriver,
     kNoChanger},
    {5, "shear force vy, mean over the elements at the node", "kN/m", "Querkraft vy [kN/m]", Writer::FeDriver,
     kNoChanger},
    {6, "resultant shear force sqrt(vx² + vy²)", "kN/m", "Querkraft v,res [kN/m]", Writer::FeDriver,
     kNoChanger},
    {7, "design shear force (the resultant, lowered near line supports)", "kN/m", "bem. Querkraft ved [kN/m]",
     Writer::FeDriver, kLine},
    {8, "support force: residual at DOF 1", "kN", "Kraft Az [kN]", Writer::FeDriver, kSup},
    {9, "support moment: residual at DOF 2", "kNm", "Moment Rx [kNm]", Writer::FeDriver, kSup},
    {10, "support moment: residual at DOF 3", "kNm", "Moment Ry [kNm]", Writer::FeDriver, kSup},
    {11, "line support force: per metre at support-line nodes, else kN as 8", "kN/m", "Kraft Azr [kN/m]",
     Writer::FeDriver, kSup},
    {12, "line support moment: per metre at support-line nodes, else kNm as 9", "kNm/m", "Moment Rxr [kNm/m]",
     Writer::FeDriver, kSup},
    {13, "line support moment: per metre at support-line nodes, else kNm as 10", "kNm/m",
     "Moment Ryr [kNm/m]", Writer::FeDriver, kSup},
    {14, "support force, copy of component 8", "kN", "Kraft Azm [kN/m]", Writer::FeDriver, kNoChanger},
    {15, "support moment, copy of component 9", "kNm", "Moment Rxm [kNm/m]", Writer::FeDriver, kNoChanger},
    {16, "support moment, copy of component 10", "kNm", "Moment Rym [kNm/m]", Writer::FeDriver, kNoChanger},
    {17, "required bending reinforcement, bottom, direction u", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {18, "required bending reinforcement, bottom, direction v", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {19, "required bending reinforcement, top, direction u", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {20, "required bending reinforcement, top, direction v", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {21, "shear reinforcement, direction u, as longitudinal bars", "cm²/m", "", Writer::NodeDesign,
     kNoChanger},
    {22, "shear reinforcement, direction v, as longitudinal bars", "cm²/m", "", Writer::NodeDesign,
     kNoChanger},
    {23, "shear reinforcement, direction u, as stirrups", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {24, "shear reinforcement, direction v, as stirrups", "cm²/m", "", Writer::NodeDesign, kNoChanger},
    {25, "governing combination of component 17", "-", "", Writer::NodeDesign, kNoChanger},
    {26, "governing combination of component 18", "-", "", Writer::NodeDesign, kNoChanger},
    {27, "governing combination of component 19", "-", "", Writer::NodeDesign, kNoChanger},
    {28, "governing combination of component 20", "-", "", Writer::NodeDesign, kNoChanger},
    {29, "governing combination of component 21", "-", "", Writer::NodeDesign, kNoChanger},
    {30, "governing combination of component 22", "-", "", Writer::NodeDesign, kNoChanger},
    {31, "governing combination of component 23", "-", "", Writer::NodeDesign, kNoChanger},
    {32, "governing combination of component 24", "-", "", Writer::NodeDesign, kNoChanger},
    {33, "shear-kind flag (1.0 or 0.0)", "-", "", Writer::NodeDesign, kNoChanger},
    {34, "minimum shear resistance without shear reinforcement", "kN/m", "v\\sub Rdctmin", Writer::NodeDesign,
     kNoChanger},
    {35, "shear resistance without shear reinforcement", "kN/m", "v\\sub Rdct", Writer::NodeDesign,
     kNoChanger},
}};

// Same rule of position equal to index. Rows 2 and 3 name the combinations behind rows 0 and 1,
// two places further on; row 1 has a meaning in the extremum cases only.
constexpr std::array<ComponentInfo, kBeddingComponents> kBedding{{
    {0, "soil pressure (maximum in the extremum cases)", "kN/m²", "Bodenspannung [kN/m²]",
     Writer::SoilPressure, kNoChanger},
    {1, "minimum soil pressure (extremum cases only)", "kN/m²", "", Writer::SoilPressure, kNoChanger},
    {2, "combination giving the maximum soil pressure", "-", "", Writer::SoilPressure, kNoChanger},
    {3, "combination giving the minimum soil pressure", "-", "", Writer::SoilPressure, kNoChanger},
}};

}  // namespace

// The span refers to the static table itself, so nothing is copied and the caller owns nothing.
std::span<const ComponentInfo> SlabComponents() {
    return kSlab;
}
// Subscripting a span is unchecked, so a caller keeps its index within 0 to 3.
std::span<const ComponentInfo> BeddingComponents() {
    return kBedding;
}

const ComponentInfo* FindSlabComponent(int index) {
    // The negative test has to come before the cast below, since -1 as size_t would become a huge
    // subscript that the array does not check.
    if (index < 0 || index >= kSlabComponents) return nullptr;
    return &kSlab[static_cast<std::size_t>(index)];
}

}  // namespace kelf::results
