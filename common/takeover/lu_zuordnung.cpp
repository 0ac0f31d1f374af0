// Mapping the source's actions onto the taking position's actions, and the
// alternative groups of a take-over.

#include <algorithm>
#include <cmath>

#include "common/takeover/lu_umrechnung.h"
#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace lu {
namespace {

constexpr double kTol = 0.001;
constexpr int kMaxAltGruppe = 99;

std::vector<std::int32_t>& Karte(LUData& lu, int which) {
    return which == 0 ? lu.EinwSrc2DestMax : lu.EinwSrc2DestMin;
}

bool InKarte(const std::vector<std::int32_t>& karte, int d) {
    return std::find(karte.begin(), karte.end(), d) != karte.end();
}

}  // namespace

// The source action number itself is the index, so slot 0 stays unused and gaps are filled with 0.
// Mapping action 3 into an empty map gives four entries, of which only the last is set.
void LUUmrechnung::SetMap(int n, int which, int d) {
    if (n < 1 || d < 1 || (which != 0 && which != 1)) return;
    auto& karte = Karte(lu_, which);
    if (karte.size() < static_cast<std::size_t>(n) + 1) karte.resize(static_cast<std::size_t>(n) + 1, 0);
    karte[static_cast<std::size_t>(n)] = d;
}

// Two results mean "not mapped": 0 for a gap below a mapped action, -1 for an invalid argument or
// a number past the end. Test for a value above 0.
int LUUmrechnung::GetMap(int n, int which) const {
    if (n <= 0 || (which != 0 && which != 1)) return -1;
    const auto& karte = which == 0 ? lu_.EinwSrc2DestMax : lu_.EinwSrc2DestMin;
    if (static_cast<std::size_t>(n) >= karte.size()) return -1;
    return karte[static_cast<std::size_t>(n)];
}

const LKEinwirkung* LUUmrechnung::FindSourceAction(int number) const {
    for (const LKEinwirkung& x : lu_.sourceSettings.einwirkungen)
        if (x.einw == number) return &x;
    return nullptr;
}

int LUUmrechnung::ZielGruppe(int g) {
    if (g <= 0) return 0;
    const auto it = zielGruppen_.find(g);
    if (it != zielGruppen_.end()) return it->second;
    const int frei = FirstFreeAlternativeGroup();
    zielGruppen_[g] = frei;
    return frei;
}

// `altGroup` is the source's group number and is translated here, so callers must not pass a
// translated one. Appending may move dest_.einwirkungen; iterators and pointers into it are
// invalid afterwards.
int LUUmrechnung::CreateOwnerAction(int n, int group, int category, int altGroup, int which) {
    std::vector<std::string> gruppen;
    dest_.GetLastGruppen(gruppen);
    altGroup = ZielGruppe(altGroup);
    int nummer = 1;
    // One above the highest number in use, gaps are not refilled: with 1, 2 and 5 present the new
    // action gets 6, and an empty list gives 1.
    for (const LKEinwirkung& a : dest_.einwirkungen) nummer = std::max(nummer, a.einw + 1);

    std::string titel;
    const int eintrag = dest_.GetGruppenEintrag(group);
    if (eintrag >= 0 && category >= 0) {
        const std::size_t stelle = group == 3 ? 1 : static_cast<std::size_t>(eintrag);
        const std::string gruppe = stelle < gruppen.size() ? gruppen[stelle] : std::string();
        std::vector<std::string> kategorien;
        dest_.GetLastKategorien(gruppe, kategorien);
        const std::string kategorie = static_cast<std::size_t>(category) < kategorien.size()
                                          ? kategorien[static_cast<std::size_t>(category)]
                                          : "";
        const std::string aussergew =
            group == 3 ? TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg", "außergew. ") : "";
        titel = FormatText(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg", "%d: %s%s"),
                           {nummer, aussergew, kategorie});
    }
    SetMap(n, which, nummer);

    LKEinwirkung a;
    a.einw = nummer;
    a.title = titel;
    a.indexGruppe = eintrag;
    a.indexGruppeHHHH = group;
    a.indexKategorie = category;
    a.indexKLED = dest_.GetDefaultKLED(group, category);
    a.einwNichtAufteilen = dest_.GetDefaultNichtAufteilen(category);
    a.alternativgruppe = altGroup;
    a.desc = titel;
    a.maxmin = which;
    a.indexLuda = lu_.indexLuda;
    dest_.einwirkungen.push_back(std::move(a));
    if (altGroup > 0) lu_.assignedGroups.push_back(altGroup);
    return nummer;
}

std::vector<LKEinwirkung> LUUmrechnung::GetOwnerActions(int group, int category) const {
    std::vector<LKEinwirkung> out;
    for (const LKEinwirkung& a : dest_.einwirkungen)
        if (a.indexGruppeHHHH == group && a.indexKategorie == category) out.push_back(a);
    return out;
}

// Free means that neither map points to the action yet, which keeps two actions of one alternative
// group from collapsing into one own action. Returns -1 if none is left.
int LUUmrechnung::FindFreeOwnerAction(int group, int category, int altGroup) const {
    if (altGroup == -1) altGroup = 0;
    for (const LKEinwirkung& a : GetOwnerActions(group, category)) {
        if (a.alternativgruppe != altGroup) continue;
        if (InKarte(lu_.EinwSrc2DestMax, a.einw) || InKarte(lu_.EinwSrc2DestMin, a.einw)) continue;
        return a.einw;
    }
    return -1;
}

// Collects the signs over the reactions of a whole group and category, not of a single action.
// MapActions uses the two flags and ignores the return value, which needs both signs.
bool LUUmrechnung::HasPositiveAndNegative(int group, int category, bool& positive, bool& negative) const {
    positive = negative = false;
    const auto& quellen = lu_.sourceSettings.einwirkungen;
    for (const LUReaction& r : reactions_) {
        const int stelle = r.iEinw <= 0 ? 0 : r.iEinw - 1;
        if (static_cast<std::size_t>(stelle) >= quellen.size()) continue;
        const LKEinwirkung& x = quellen[static_cast<std::size_t>(stelle)];
        if (x.indexGruppeHHHH != group || x.indexKategorie != category) continue;
        for (const double v : {r.A[kMax], r.M[kMax], r.A[kMin], r.M[kMin]}) {
            if (v > kTol) positive = true;
            if (v < -kTol) negative = true;
        }
    }
    return positive && negative;
}

// Four slots per axis: 0 largest force, 1 smallest force, 2 largest moment, 3 smallest moment; the
// smallest moment of axis 2 sits at 2 * 4 + 3 = 11. A group past the stored range reads as 0.
double LUUmrechnung::Extreme(int g, int axis, int which) const {
    const auto& feld = lu_.groupExtremes[static_cast<std::size_t>(axis * 4 + which)];
    return static_cast<std::size_t>(g) < feld.size() ? feld[static_cast<std::size_t>(g)].GetValue() : 0.0;
}

void LUUmrechnung::SetExtreme(int g, int axis, int which, double value) {
    lu_.groupExtremes[static_cast<std::size_t>(axis * 4 + which)][static_cast<std::size_t>(g)] = value;
}

bool LUUmrechnung::IsSingleComponent(int g) const {
    return g >= 0 && static_cast<std::size_t>(g) < lu_.singleComponent.size() &&
           lu_.singleComponent[static_cast<std::size_t>(g)] != 0;
}

// Needs classified reactions, since iRichtg serves as the axis index 0 to 2. Determines in how
// many of six components, a force and a moment per axis, each source alternative group acts.
void LUUmrechnung::AnalyseGroups() {
    for (auto& feld : lu_.groupExtremes) feld.clear();
    lu_.singleComponent.clear();
    int groesste = 0;
    for (const LKEinwirkung& x : lu_.sourceSettings.einwirkungen)
        groesste = std::max(groesste, x.alternativgruppe);
    if (groesste == 0) return;
    for (auto& feld : lu_.groupExtremes)
        feld.assign(static_cast<std::size_t>(groesste) + 1, CFormulaValue(0.0));
    lu_.singleComponent.assign(static_cast<std::size_t>(groesste) + 1, 0);
    for (const LUReaction& r : reactions_) {
        if (r.iEinw <= 0 || r.iRichtg < 0 || r.iRichtg > 2) continue;
        const LKEinwirkung* x = FindSourceAction(r.iEinw);
        if (!x || x->alternativgruppe <= 0) continue;
        const int g = x->alternativgruppe;
        const int a = r.iRichtg;
        SetExtreme(g, a, 0, std::max(Extreme(g, a, 0), r.A[kMax]));
        SetExtreme(g, a, 1, std::min(Extreme(g, a, 1), r.A[kMin]));
        SetExtreme(g, a, 2, std::max(Extreme(g, a, 2), r.M[kMax]));
        SetExtreme(g, a, 3, std::min(Extreme(g, a, 3), r.M[kMin]));
    }
    for (int g = 0; g <= groesste; ++g) {
        int komponenten = 0;
        for (int a = 0; a < 3; ++a) {
            if (Extreme(g, a, 0) > kTol || Extreme(g, a, 1) < -kTol) ++komponenten;
            if (Extreme(g, a, 2) > kTol || Extreme(g, a, 3) < -kTol) ++komponenten;
        }
        // A force of 12 and a moment of 3 on the same axis make two components and give 0; a group
        // with no value beyond the tolerance also counts as single.
        lu_.singleComponent[static_cast<std::size_t>(g)] = komponenten < 2 ? 1 : 0;
    }
}

// Fills both maps from scratch, so reactions_ must be classified and AnalyseGroups done before. An
// own action created for one source action is already in dest_ when the next is mapped, and can be
// found by it.
void LUUmrechnung::MapActions() {
    lu_.m_bEinwIsOK = true;
    lu_.EinwSrc2DestMax.clear();
    lu_.EinwSrc2DestMin.clear();
    ClearAssignedGroups();
    const int modus = lu_.einwModus;
    const int katModus = lu_.einwKatModus;
    for (const LKEinwirkung& x : lu_.sourceSettings.einwirkungen) {
        const bool hatWert = std::any_of(reactions_.begin(), reactions_.end(), [&](const LUReaction& r) {
            return r.iEinw == x.einw && r.HasValue();
        });
        if (!hatWert) continue;
        const int n = x.einw, g = x.indexGruppeHHHH, k = x.indexKategorie, a = x.alternativgruppe;
        const int a1 = a == -1 ? 0 : a;
        if (g == 0) {
            const auto it = std::find_if(dest_.einwirkungen.begin(), dest_.einwirkungen.end(),
                                         [](const LKEinwirkung& e) { return e.indexGruppeHHHH == 0; });
            if (it != dest_.einwirkungen.end())
                SetMap(n, 0, it->einw);
            else
                CreateOwnerAction(n, 0, 0, 0, 0);
            continue;
        }
        // Category and alternative group play no part here: every source action with a group above
        // 0 goes to the first such own action, created with group 1 if there is none.
        if (modus == 0) {
            if (g < 0) continue;
            const auto it = std::find_if(dest_.einwirkungen.begin(), dest_.einwirkungen.end(),
                                         [](const LKEinwirkung& e) { return e.indexGruppeHHHH > 0; });
            if (it != dest_.einwirkungen.end())
                SetMap(n, 0, it->einw);
            else
                CreateOwnerAction(n, 1, 0, 0, 0);
            continue;
        }
        int t = -1, u = -1;
        // Outside alternative groups an own action is reused even if already mapped, so two source
        // actions of the same group and category can end in one. `maxmin` separates the maximum's
        // action from the minimum's.
        if (a1 <= 0) {
            for (const LKEinwirkung& e : GetOwnerActions(g, k)) {
                if (e.indexGruppeHHHH <= 0) continue;
                if (e.maxmin == 0 && t < 0) t = e.einw;
                if (e.maxmin == 1 && u < 0) u = e.einw;
            }
        }
        bool positiv = false, negativ = false;
        HasPositiveAndNegative(g, k, positiv, negativ);
        // If own action 7 was created for the group's first action, it is already mapped, so the
        // second action gets -1 here and a new own action 8 in the same target group.
        if (a1 > 0 && !IsSingleComponent(a1)) t = u = FindFreeOwnerAction(g, k, ZielGruppe(a1));
        if (katModus == 0) {
            if (t < 0)
                CreateOwnerAction(n, g, k, a, 0);
            else
                SetMap(n, 0, t);
        } else if (katModus == 1) {
            // Only signs that occur get an own action: values of 5 and -2 fill both maps, 5 and 3
            // only the maximum map.
            if (positiv) {
                if (t < 0)
                    CreateOwnerAction(n, g, k, a, 0);
                else
                    SetMap(n, 0, t);
            }
            if (negativ) {
                if (u < 0)
                    CreateOwnerAction(n, g, k, a, 1);
                else
                    SetMap(n, 1, u);
            }
        } else {
            if (t >= 0) SetMap(n, 0, t);
            if (u >= 0) SetMap(n, 1, u);
            if (t == -1) CreateOwnerAction(n, g, k, a, 0);
            if (u == -1) CreateOwnerAction(n, g, k, a, 1);
        }
    }
}

// With groups 1, 2 and 4 in use the result is 3; if 1 to 99 are all taken it is 1.
int LUUmrechnung::FirstFreeAlternativeGroup() const {
    for (int g = 1; g <= kMaxAltGruppe; ++g) {
        const bool belegt = std::any_of(dest_.einwirkungen.begin(), dest_.einwirkungen.end(),
                                        [g](const LKEinwirkung& a) { return a.alternativgruppe == g; });
        if (!belegt) return g;
    }
    return 1;
}

// Takes a target group number, which is not passed through ZielGruppe. It is recorded for
// ClearAssignedGroups; a recorded 0 has no effect there.
void LUUmrechnung::SetAlternativeGroup(int d, int altGroup) {
    if (altGroup == -1) altGroup = 0;
    lu_.assignedGroups.push_back(altGroup);
    for (LKEinwirkung& a : dest_.einwirkungen) {
        if (a.einw != d) continue;
        a.alternativgruppe = altGroup;
        break;
    }
}

// Matches by group number, not by action, so it must run before new groups are handed out.
// zielGruppen_ is emptied as well because its numbers are free again.
void LUUmrechnung::ClearAssignedGroups() {
    for (LKEinwirkung& a : dest_.einwirkungen)
        if (std::find(lu_.assignedGroups.begin(), lu_.assignedGroups.end(), a.alternativgruppe) !=
            lu_.assignedGroups.end())
            a.alternativgruppe = 0;
    lu_.assignedGroups.clear();
    zielGruppen_.clear();
}

}  // namespace lu
