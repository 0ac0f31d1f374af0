/*
 * Turns the reactions read from a source position into loads of the taking position. Run drives
 * it: moments are split from forces, each reaction is turned into the target's axes and given its
 * load kind, then the groups are analysed and the actions mapped before any load is made.
 * ConvertReaction handles single reactions and ConvertGroups the alternative groups it passes
 * over; both end in AddLoad, which discards loads without an action or without values. Sorting,
 * the user's factor and the clean-up of alternative groups come last. The steps share the LUData
 * record and the target's action list, and both are changed on the way.
 */
#include "common/takeover/lu_umrechnung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/takeover/lu_modul.h"
#include "common/takeover/module_family.h"
#include "platform/tramo/tramo.h"

namespace lu {
namespace {

constexpr double kTol = 0.001;
constexpr int kLeer = 0;    // "-" for a force code: keep
constexpr int kOhneM = -1;  // "-" for a moment code: keep

// One pair of families: force and moment codes by source axis (x, y, z) and
// direction option (0..3).
struct Paar {
    // The first index is the source axis, the second the direction option "richtung". The
    // magnitude of a code less 10 is the new axis (0 x, 1 y, 2 z) and a negative code reverses the
    // values, so kNy means axis 1 with reversed sign.
    std::array<std::array<int, 4>, 3> F;
    std::array<std::array<int, 4>, 3> M;
    // Null marks an option without a text; ApplyDirection leaves it out of the list.
    std::array<const char*, 4> texte;
};

using Z = std::array<int, 4>;
constexpr Z Alle(int c) {
    return {c, c, c, c};
}
constexpr Z kKeinF = Alle(kLeer);
constexpr Z kKeinM = Alle(kOhneM);

bool IstStuetzeOderWand(ModuleFamily f) {
    return f == ModuleFamily::Column || f == ModuleFamily::Wall;
}

// The pair of the table for src onto dst, or null when the table lists none.
const Paar* FindePaar(ModuleFamily src, ModuleFamily dst) {
    static const Paar kDachStuetze{
        {Z{kPx, kPy, kNx, kNy}, kKeinF, Alle(kPz)},
        {kKeinM, kKeinM, kKeinM},
        {"Ah wirkt in x-Richtg der Stütze", "Ah wirkt in y-Richtg der Stütze",
         "Ah wirkt in negativer x-Richtg der Stütze", "Ah wirkt in negativer y-Richtg der Stütze"}};
    static const Paar kDachTraeger{
        {Z{kPy, kNy, kLeer, kLeer}, kKeinF, Alle(kPz)},
        {kKeinM, kKeinM, kKeinM},
        {"Ah wirkt in y-Richtg des Trägers", "Ah wirkt in negativer y-Richtg des Trägers", nullptr, nullptr}};
    static const Paar kTraegerStuetze{
        {Z{kPx, kPy, kNx, kNy}, Z{kPy, kPx, kNy, kNx}, Alle(kPz)},
        {Z{kPx, kPy, kNx, kNy}, Z{kPy, kPx, kNy, kNx}, Alle(kPz)},
        {"Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
         "Ax wirkt in negativer x-Richtg der Stütze", "Ax wirkt in negativer y-Richtg der Stütze"}};
    static const Paar kTraegerTraeger{
        {Z{kPx, kNy, kNx, kPy}, Z{kPy, kPx, kNy, kNx}, Alle(kPz)},
        {Z{kPx, kNy, kNx, kPy}, Z{kPy, kPx, kNy, kNx}, Alle(kPz)},
        {"Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
         "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"}};
    static const Paar kTraegerDach{{kKeinF, Z{kPy, kNy, kLeer, kLeer}, Alle(kPz)},
                                   {kKeinM, kKeinM, kKeinM},
                                   {"Ay wirkt in hor. Richtg des Dachs",
                                    "Ay wirkt in negativer hor. Richtg des Dachs", nullptr, nullptr}};
    static const Paar kStuetzeTraeger{
        {Z{kPx, kNy, kNx, kPy}, Z{kPy, kPx, kNy, kNx}, Alle(kPz)},
        {Z{kPy, kPx, kNy, kNx}, Z{kPx, kNy, kNx, kPy}, Alle(kPz)},
        {"Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
         "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"}};
    static const Paar kStuetzeDach{
        {Z{kPy, kPy, kNy, kNy}, Z{kPy, kPy, kNy, kNy}, Alle(kPx)},
        {kKeinM, kKeinM, kKeinM},
        {"Ax wirkt in hor. Richtg des Dachs", "Ay wirkt in hor. Richtg des Dachs",
         "Ax wirkt in negativer hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs"}};
    static const Paar kStuetzeStuetze{
        {Z{kPx, kPy, kNx, kNy}, Z{kPy, kNx, kNy, kNx}, Alle(kPz)},
        {Z{kPy, kPx, kNy, kNx}, Z{kPx, kPy, kNx, kNy}, Alle(kPz)},
        {"Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
         "Ax wirkt in negativer x-Richtg der Stütze", "Ax wirkt in negativer y-Richtg der Stütze"}};
    using F = ModuleFamily;
    // Walls share the tables of columns, both as source and as target. The tables are static, so
    // the returned pointer stays valid. A pair not matched here, such as roof onto roof, gives
    // null and the reaction keeps its axes.
    if (src == F::Roof && IstStuetzeOderWand(dst)) return &kDachStuetze;
    if (src == F::Roof && dst == F::Beam) return &kDachTraeger;
    if (src == F::Beam && IstStuetzeOderWand(dst)) return &kTraegerStuetze;
    if (src == F::Beam && dst == F::Beam) return &kTraegerTraeger;
    if (src == F::Beam && dst == F::Roof) return &kTraegerDach;
    if (IstStuetzeOderWand(src) && dst == F::Beam) return &kStuetzeTraeger;
    if (IstStuetzeOderWand(src) && dst == F::Roof) return &kStuetzeDach;
    if (IstStuetzeOderWand(src) && IstStuetzeOderWand(dst)) return &kStuetzeStuetze;
    return nullptr;
}

std::string Uebersetze(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg", text);
}

void Skaliere(LUReaction& r, double x) {
    // A factor this close to 0 leaves the forces as they are instead of wiping them out.
    // ApplyLoadKind relies on it when it passes 0 for a spacing too small to invert.
    if (std::fabs(x) <= kTol) return;
    for (double& v : r.A) v *= x;
}

bool IstTraegerVariante(std::string_view code, std::initializer_list<std::string_view> varianten) {
    for (const std::string_view v : varianten)
        if (StartsWith(code, v)) return true;
    return false;
}

double Groesser(double a, double b) {
    // Compares magnitudes but returns the signed value: 3 and -8 give -8.
    return std::fabs(b) > std::fabs(a) ? b : a;
}

}  // namespace

// Looks up the pair of families and replaces the reaction's axes by the table's. The option texts
// are filled before the range check, so the choices are listed even when the current "richtung" is
// out of range. The axis is overwritten in place, so a second call on the same reaction would turn
// it again.
void ApplyDirection(const LUData& lu, LUReaction& r, std::vector<std::string>* options) {
    if (options) options->clear();
    const Paar* paar = FindePaar(FamilyOf(lu.progModul), FamilyOf(lu.ProgModulDest));
    if (paar == nullptr) return;
    if (options)
        for (const char* t : paar->texte)
            if (t) options->push_back(Uebersetze(t));
    const int d = r.iRichtg;
    const int o = lu.richtung;
    if (d < 0 || d > 2 || o < 0 || o > 3) return;
    const int f = paar->F[static_cast<std::size_t>(d)][static_cast<std::size_t>(o)];
    const int m = paar->M[static_cast<std::size_t>(d)][static_cast<std::size_t>(o)];
    if (f != kLeer) {
        r.iRichtg = std::abs(f) - 10;
        if (f < 0) Umkehren(r.A);
    }
    // Has to follow the force step, because the sign test compares the moment's axis with the
    // force's new axis. Beam onto column with source axis x and option 2 gives axis 0 for both, so
    // forces and moments are both reversed. With "keep", iRichtgM stays -1 and FillValues picks
    // the axis.
    if (m != kOhneM) {
        r.iRichtgM = std::abs(m) - 10;
        if (m < 0 && r.iRichtg == r.iRichtgM) Umkehren(r.M);
    }
}

// Replaces the load kind derived from the unit by the one the pair of families calls for, and
// converts the forces between line and point values with the spacing e. With e = 2 m, a roof
// reaction of 5 kN/m becomes a point load of 10 kN, and a beam reaction of 10 kN taken as a line
// load becomes 5 kN/m. Branches without a body keep the point load and the values.
void ApplyLoadKind(const LUData& lu, LUReaction& r) {
    using F = ModuleFamily;
    const F src = FamilyOf(lu.progModul);
    const F dst = FamilyOf(lu.ProgModulDest);
    const double e = lu.e;
    const double eKehr = e > 0.0001 ? 1.0 / e : 0.0;
    int k = kLoadKindPoint;
    if (src == F::Roof && (dst == F::Beam || dst == F::Wall)) {
        if (lu.einzelLast == 0) {
            k = kLoadKindLine;
        } else {
            Skaliere(r, e);
        }
    } else if (src == F::Roof && dst == F::Column) {
        Skaliere(r, e);
    } else if (src == F::Beam && (dst == F::Column || dst == F::Wall || dst == F::Roof)) {
    } else if (src == F::Column && (dst == F::Beam || dst == F::Roof)) {
    } else if (src == F::Wall && dst == F::Beam) {
        if (lu.richtung == 0 || lu.richtung == 2) k = kLoadKindLine;
    } else if (src == F::Wall && dst == F::Roof) {
        k = kLoadKindLine;
    } else if (IstStuetzeOderWand(src) && IstStuetzeOderWand(dst)) {
    } else if (src == F::Beam && dst == F::Beam) {
        // These variants follow the roof rule, where a line load is the default and "einzelLast"
        // asks for point loads; other beams yield point loads unless "streckenLast" is set.
        if (IstTraegerVariante(lu.progModul, {"trae11", "trae12", "trae13", "trae14"})) {
            if (lu.einzelLast != 0) {
                Skaliere(r, e);
            } else {
                k = kLoadKindLine;
            }
        } else if (lu.streckenLast != 0) {
            k = kLoadKindLine;
            Skaliere(r, eKehr);
        }
    }
    r.iLastTyp = k;
}

// Meant to run once per reaction: a second pass would turn the axes and apply the spacing again.
void ClassifyReaction(const LUData& lu, LUReaction& r, std::vector<std::string>* options) {
    r.offset = lu.xa.GetValue();
    r.length = lu.xl.GetValue();
    ApplyDirection(lu, r, options);
    ApplyLoadKind(lu, r);
}

// Gives force and moment a reaction each, so that each can carry its own axis. A reaction with a
// force of 12 and a moment of 3 keeps the 3, and a copy with the 12 is appended. This must come
// before ClassifyReaction, since the axis set here is still the source's. Next to a moment, forces
// of 0.01 or less are dropped.
void SplitMoments(std::vector<LUReaction>& reactions, const std::string& sourceCode) {
    constexpr double kTeilTol = 0.01;
    const bool senkrecht =
        IstTraegerVariante(sourceCode.substr(0, 6), {"trae21", "trae22", "trae23", "trae31"});
    std::vector<LUReaction> kraefte;
    for (LUReaction& r : reactions) {
        if (!r.HasMoment(kTeilTol)) continue;
        LUReaction c = r;
        r.A = {};
        c.M = {};
        if (senkrecht) r.iRichtg = 2;
        if (c.HasForce(kTeilTol)) kraefte.push_back(std::move(c));
    }
    // Appended only after the loop, because growing the vector while iterating over it would
    // invalidate the iteration.
    for (LUReaction& c : kraefte)
        if (c.HasValue()) reactions.push_back(std::move(c));
}

void FillValues(int kind, int axis, int momentAxis, double force, double moment, double out[6]) {
    for (int i = 0; i < 6; ++i) out[i] = 0.0;
    if (kind != kLoadKindPoint && kind != kLoadKindLine) return;
    if (axis >= 0 && axis <= 2) out[axis] = force;
    int b = momentAxis;
    // Without a moment axis of its own, a force along x goes with a moment about y, one along y
    // with a moment about x, and z with z. Axis 0 with force 5 and moment 2 therefore gives out[0]
    // = 5 and out[4] = 2.
    if (b == -1) b = axis == 0 ? 1 : axis == 1 ? 0 : axis == 2 ? 2 : -1;
    if (b >= 0 && b <= 2) out[3 + b] = moment;
}

bool IsValidLoad(const LULoad& load) {
    if (load.direction < 0 || load.direction > 2) return false;
    if (load.ltype < 0 || load.ltype > 13) return false;
    // Drops loads whose action is unmapped (0) or was not created (-1); the conversion code relies
    // on this instead of testing the number itself.
    if (load.lc <= 0) return false;
    for (const CFormulaValue& v : load.val)
        if (std::fabs(v.GetValue()) > kTol) return true;
    return false;
}

// ---- loads ----

std::string LUUmrechnung::GetLoadText(int n) const {
    if (n <= 0) return "extremal";
    const LKEinwirkung* x = FindSourceAction(n);
    return x ? "infolge Einw. " + x->desc : std::string();
}

void LUUmrechnung::AddLoad(const LUReaction& r, int lc, int axis, double force, double moment,
                           const std::string& desc) {
    LULoad load;
    load.lc = lc;
    load.ltype = r.iLastTyp;
    load.node = 1;
    load.direction = axis;
    load.bHasDirection = 0;
    load.offset = r.offset;
    load.length = r.length;
    load.ey = r.ey;
    load.ez = r.ez;
    load.lcGen = r.lcGen;
    load.desc = desc;
    double werte[6];
    FillValues(r.iLastTyp, axis, r.iRichtgM, force, moment, werte);
    for (std::size_t i = 0; i < 6; ++i) load.val[i] = werte[i];
    // A rejected load vanishes without notice, so callers may pass empty values or a missing
    // action.
    if (IsValidLoad(load)) lu_.m_load.push_back(std::move(load));
}

// Makes the loads of one reaction according to "einwModus": 0 takes only the extremal values, 1
// one load per action, 2 a second load for a negative minimum, 3 a maximum and a minimum load.
// Single-component groups return at once because ConvertGroups makes their loads. False means the
// reaction was passed over; Run does not use the result.
bool LUUmrechnung::ConvertReaction(const LUReaction& r) {
    const int n = r.iEinw;
    const LKEinwirkung* x = FindSourceAction(n);
    if (x && x->alternativgruppe > 0 && IsSingleComponent(x->alternativgruppe)) return false;

    double fMax = r.A[kMax], fMin = r.A[kMin], mMax = r.M[kMax], mMin = r.M[kMin];
    const double mBig = std::fabs(r.M[kMin]) > std::fabs(r.M[kMax]) ? r.M[kMin] : r.M[kMax];
    // A minimum equal to the maximum carries nothing new. Cleared to 0, it does not give a second
    // load: -5 and -5 would otherwise count as a negative minimum in mode 2. mBig is taken before
    // this and keeps the original sign.
    if (std::fabs(fMax - fMin) < kTol) fMin = 0.0;
    if (std::fabs(mMax - mMin) < kTol) mMin = 0.0;
    int d = GetMap(n, 0);
    int e = GetMap(n, 1);
    const int modus = lu_.einwModus;
    const int gruppe = x ? x->indexGruppeHHHH : 0;
    const int kategorie = x ? x->indexKategorie : 0;
    const int alt = x ? x->alternativgruppe : 0;

    if (modus == 0) {
        if (n > 0) return false;
        // Pass 1 puts the permanent part into action 1, pass 2 the variable part into action 2. If
        // the source gives neither part, pass 2 takes the total instead: with only a maximum of
        // 20, pass 1 is skipped and action 2 gets 20.
        for (int i = 1; i <= 2; ++i) {
            double kraft = i == 1 ? r.A[kG] : r.A[kMaxG];
            double moment = i == 1 ? r.M[kG] : r.M[kMaxG];
            if (i == 2) {
                if (std::fabs(r.A[kMaxG]) < kTol && std::fabs(r.A[kG]) < kTol) kraft = r.A[kMax];
                if (std::fabs(r.M[kMaxG]) < kTol && std::fabs(r.M[kG]) < kTol) moment = mBig;
            }
            if (std::fabs(kraft) < kTol && std::fabs(moment) < kTol) continue;
            if (static_cast<int>(dest_.einwirkungen.size()) < i)
                CreateOwnerAction(n, i == 1 ? 0 : 1, 0, 0, 0);
            AddLoad(r, i, r.iRichtg, kraft, moment, "extremal");
        }
        return true;
    }
    if (modus < 0) return true;
    if ((std::fabs(Groesser(fMax, fMin)) < kTol && std::fabs(Groesser(mMax, mMin)) < kTol) || n < 1)
        return false;
    const std::string text = GetLoadText(n);
    // -1 from the map asks for a new action, while 0 creates none and lets AddLoad drop the load.
    if (d == -1) d = CreateOwnerAction(n, gruppe, kategorie, alt, 0);
    if (modus == 1) {
        AddLoad(r, d, r.iRichtg, fMax, mBig, text);
        return true;
    }
    // Fetched once, so that the maximum and the minimum action get the same group number.
    const int a = alt > 0 ? ZielGruppe(alt) : FirstFreeAlternativeGroup();
    AddLoad(r, d, r.iRichtg, fMax, mMax, text);
    if (modus == 2) {
        // Maximum 30 with minimum -5 gives two loads in two actions of one alternative group;
        // maximum 30 with minimum 4 gives only the first load.
        if (fMin < -kTol || mMin < -kTol) {
            if (e == -1) e = CreateOwnerAction(n, gruppe, kategorie, alt, 1);
            AddLoad(r, e, r.iRichtg, fMin, mMin, text);
            SetAlternativeGroup(d, a);
            SetAlternativeGroup(e, a);
        }
        return true;
    }
    // Mode 3 creates no minimum action: without a minimum mapping the second load has no action.
    AddLoad(r, e, r.iRichtg, fMin, mMin, text);
    SetAlternativeGroup(d, a);
    SetAlternativeGroup(e, a);
    return true;
}

// Makes the loads of the groups flagged as single-component from the extremes per axis, not from
// single reactions. It therefore needs AnalyseGroups and MapActions to have run. Group numbers
// start at 1; entry 0 of the flags is not used.
void LUUmrechnung::ConvertGroups() {
    const int modus = lu_.einwModus;
    if (modus == 0 || lu_.singleComponent.empty()) return;
    const auto& quellen = lu_.sourceSettings.einwirkungen;
    const int groesste = static_cast<int>(lu_.singleComponent.size()) - 1;
    for (int g = 1; g <= groesste; ++g) {
        if (!IsSingleComponent(g)) continue;
        int n = 0;
        int d = -1;
        for (const LKEinwirkung& x : quellen) {
            if (x.alternativgruppe != g) continue;
            d = GetMap(x.einw, 0);
            // The first action of the group with a mapped maximum stands for the whole group and
            // gives the loads their text.
            if (d > 0) {
                n = x.einw;
                break;
            }
        }
        const LKEinwirkung* repr =
            n > 0 ? FindSourceAction(n) : (quellen.empty() ? nullptr : &quellen.back());
        const int gruppe = repr ? repr->indexGruppeHHHH : 0;
        const int kategorie = repr ? repr->indexKategorie : 0;
        const int alt = repr ? repr->alternativgruppe : 0;
        int e = GetMap(n, 1);
        if (d == -1) d = CreateOwnerAction(n, gruppe, kategorie, alt, 0);

        // A blank reaction supplies the position and load kind; its own values stay 0, as the
        // numbers come from Extreme.
        LUReaction r;
        ClassifyReaction(lu_, r, &lu_.directionOptions);
        const std::string text = GetLoadText(n);
        for (int j = 0; j < 3; ++j) {
            const double fMax = Extreme(g, j, 0), fMin = Extreme(g, j, 1);
            const double mMax = Extreme(g, j, 2), mMin = Extreme(g, j, 3);
            const double mBig = std::fabs(mMin) > std::fabs(mMax) ? mMin : mMax;
            if (modus == 1) {
                AddLoad(r, d, j, fMax, mBig, text);
                continue;
            }
            AddLoad(r, d, j, fMax, mMax, text);
            if (modus == 2 && !(fMin < -kTol || mMin < -kTol)) continue;
            // Created when the first axis needs it and then reused, so the three axes share one
            // minimum action.
            if (e == -1) e = CreateOwnerAction(n, gruppe, kategorie, alt, 1);
            AddLoad(r, e, j, fMin, mMin, text);
            SetAlternativeGroup(d, ZielGruppe(g));
            SetAlternativeGroup(e, ZielGruppe(g));
        }
    }
}

void LUUmrechnung::Run(std::vector<LUReaction> reactions) {
    reactions_ = std::move(reactions);
    lu_.m_load.clear();
    SplitMoments(reactions_, lu_.progModul);
    for (LUReaction& r : reactions_) ClassifyReaction(lu_, r, &lu_.directionOptions);
    // Merges group 2 into group 1 only after the reading, which still needs them apart for
    // "stue23". There, -1 keeps the former group 2 recognisable, as in the older numbering.
    // Clearing the flag keeps a later run from repeating the step.
    if (lu_.m_iEinwModusHHHH) {
        const bool stuetze23 = lu_.progModul == kStuetze23;
        for (LKEinwirkung& x : lu_.sourceSettings.einwirkungen) {
            if (x.indexGruppeHHHH != 2) continue;
            x.indexGruppeHHHH = 1;
            if (stuetze23) x.alternativgruppe = -1;
        }
        lu_.m_iEinwModusHHHH = false;
    }
    lu_.einwKatModus = lu_.einwModus == 2 ? 1 : lu_.einwModus == 3 ? 2 : 0;
    AnalyseGroups();
    MapActions();
    for (const LUReaction& r : reactions_) ConvertReaction(r);
    ConvertGroups();
    // A stable sort keeps the loads of one action in the order they were made.
    std::stable_sort(lu_.m_load.begin(), lu_.m_load.end(),
                     [](const LULoad& a, const LULoad& b) { return a.lc < b.lc; });
    // The factor comes after IsValidLoad has filtered, so a small factor does not make loads
    // disappear. It is applied to the computed number, which replaces the previous content of the
    // value.
    for (LULoad& load : lu_.m_load)
        for (CFormulaValue& v : load.val) v = v.GetValue() * lu_.Faktor;
    // An alternative group needs at least two actions to choose between; where fewer carry the
    // number, it is reset to 0.
    for (const int g : lu_.assignedGroups) {
        int anzahl = 0;
        for (const LKEinwirkung& a : dest_.einwirkungen)
            if (a.alternativgruppe == g) ++anzahl;
        if (anzahl >= 2) continue;
        for (LKEinwirkung& a : dest_.einwirkungen)
            if (a.alternativgruppe == g) a.alternativgruppe = 0;
    }
}

}  // namespace lu
