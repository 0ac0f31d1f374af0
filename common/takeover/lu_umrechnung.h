#pragma once
// Turning the support reactions of a source position into loads of the
// taking position: the direction rule (source axes onto own axes by the
// take-over's "richtung"), the load kind with the spacing "e", the splitting
// of reactions that carry moments, the mapping of source actions onto the
// taking position's actions (creating actions where none fits), the loads per
// action mode ("einwModus" 0 extremal values, 1 one load per action with the
// larger moment, 2 maximum and minimum in a shared alternative group, 3 the
// same without creating minimum actions), the loads of alternative groups
// that act in one component only, sorting by action and the factor.
//
// Units: values keep the source's units (kN, kN/m, kNm, kNm/m); a point load
// from a line reaction is scaled by "e" (m), a line load from a point reaction
// by 1/"e". Signs follow the taking position's axes after the direction rule.
//
// Nothing here reads a document or talks to the user: the source's actions
// are the take-over's source settings, the taking position's actions are the
// settings handed in, which receive the actions created.

#include <map>
#include <string>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/takeover/lu_data.h"
#include "common/takeover/lu_reaktion.h"

namespace lu {

// Direction codes of the direction rule: +x, +y, +z and their negatives.
inline constexpr int kPx = 10, kPy = 11, kPz = 12, kNx = -10, kNy = -11, kNz = -12;

// The direction rule: the force's and the moment's axis in the taking
// position, with the values reversed for negative directions. `options`
// receives the texts of the pair's direction options (may be null).
void ApplyDirection(const LUData& lu, LUReaction& r, std::vector<std::string>* options);
// The load kind (point or line) and the scaling by the spacing.
void ApplyLoadKind(const LUData& lu, LUReaction& r);
// Offset and length from the take-over, then direction and load kind.
void ClassifyReaction(const LUData& lu, LUReaction& r, std::vector<std::string>* options);
// Reactions with moments become a moment reaction in place and a force
// reaction appended at the end.
void SplitMoments(std::vector<LUReaction>& reactions, const std::string& sourceCode);
// The six load values (forces x, y, z, moments about x, y, z) of kind `kind`.
void FillValues(int kind, int axis, int momentAxis, double force, double moment, double out[6]);
bool IsValidLoad(const LULoad& load);

// The mapping and conversion of one take-over onto the taking position's
// actions `dest`.
class LUUmrechnung {
public:
    LUUmrechnung(LUData& lu, CLKData& dest) : lu_(lu), dest_(dest) {}

    // Steps after reading: split, classify, newer numbering, group analysis,
    // mapping, loads, sorting, factor, alternative groups left alone. Replaces
    // the take-over's loads.
    void Run(std::vector<LUReaction> reactions);

    // ---- action mapping ----
    void SetMap(int n, int which, int d);
    int GetMap(int n, int which) const;
    const LKEinwirkung* FindSourceAction(int number) const;
    int CreateOwnerAction(int n, int group, int category, int altGroup, int which);
    std::vector<LKEinwirkung> GetOwnerActions(int group, int category) const;
    int FindFreeOwnerAction(int group, int category, int altGroup) const;
    bool HasPositiveAndNegative(int group, int category, bool& positive, bool& negative) const;
    void AnalyseGroups();
    void MapActions();
    int FirstFreeAlternativeGroup() const;
    void SetAlternativeGroup(int d, int altGroup);
    void ClearAssignedGroups();
    bool IsSingleComponent(int g) const;
    // The taking position's alternative group for the source's group `g`
    // (> 0): a group no action uses yet, the same one for every action of `g`.
    // Source group numbers are the source's own; taken over as they are they
    // would tie this take-over's actions to unrelated actions of the same
    // number and drop combinations that can occur together.
    int ZielGruppe(int g);

    // ---- loads ----
    bool ConvertReaction(const LUReaction& r);
    void ConvertGroups();
    std::string GetLoadText(int n) const;

    std::vector<LUReaction>& Reactions() { return reactions_; }

private:
    void AddLoad(const LUReaction& r, int lc, int axis, double force, double moment, const std::string& desc);
    double Extreme(int g, int axis, int which) const;
    void SetExtreme(int g, int axis, int which, double value);

    LUData& lu_;
    CLKData& dest_;
    std::vector<LUReaction> reactions_;
    std::map<int, int> zielGruppen_;
};

}  // namespace lu
