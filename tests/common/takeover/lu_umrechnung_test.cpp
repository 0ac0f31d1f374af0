// Turning support reactions into loads of the taking position: directions,
// load kinds with the spacing, moment splitting, the loads per action mode,
// the action mapping and alternative groups.
#include "common/takeover/lu_umrechnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lu {
namespace {

LUData Uebernahme(const std::string& src, const std::string& dst, int richtung = 0) {
    LUData lu;
    lu.progModul = src;
    lu.ProgModulDest = dst;
    lu.richtung = richtung;
    return lu;
}

LUReaction Reaktion(int achse, double amax, double amin, double mmax = 0.0, double mmin = 0.0, int einw = 1) {
    LUReaction r;
    r.iRichtg = achse;
    r.iEinw = einw;
    r.A[kMax] = amax;
    r.A[kMin] = amin;
    r.M[kMax] = mmax;
    r.M[kMin] = mmin;
    return r;
}

LKEinwirkung Einwirkung(int nr, int gruppe, int kategorie = 0, int alt = 0) {
    LKEinwirkung a;
    a.einw = nr;
    a.indexGruppeHHHH = gruppe;
    a.indexKategorie = kategorie;
    a.alternativgruppe = alt;
    a.desc = std::to_string(nr) + ": Einw";
    return a;
}

TEST(LUDirection, TableOfPairs) {
    struct Fall {
        const char* src;
        const char* dst;
        int richtung, achse;
        int achseNeu, momentAchse;
        double amax, amin, mmax, mmin;  // after the rule; in: 10, -4, 6, -2
    };
    const Fall faelle[] = {
        // beam onto column, option 2: -x for force and moment, both reversed and swapped
        {"trae21", "stue1", 2, 0, 0, 0, 4, -10, 2, -6},
        // roof onto column, option 3: negative y, moment axis untouched
        {"dach", "stue1", 3, 0, 1, -1, 4, -10, 6, -2},
        // onto a slab: axis kept, no moment axis, values as read
        {"stue1", "kelf", 2, 1, 1, -1, 10, -4, 6, -2},
        // column onto column, y reaction, option 1: force -x, moment +y (not reversed: other axis)
        {"stue1", "wand2", 1, 1, 0, 1, 4, -10, 6, -2},
        // column onto beam, x reaction, option 1: force -y, moment +x
        {"stue1", "trae11", 1, 0, 1, 0, 4, -10, 6, -2},
        // vertical reaction onto a column: +z for both
        {"trae21", "stue1", 3, 2, 2, 2, 10, -4, 6, -2},
        // column onto roof: vertical becomes +x
        {"stue1", "dach", 0, 2, 0, -1, 10, -4, 6, -2},
    };
    for (const Fall& f : faelle) {
        const LUData lu = Uebernahme(f.src, f.dst, f.richtung);
        LUReaction r = Reaktion(f.achse, 10, -4, 6, -2);
        std::vector<std::string> texte;
        ApplyDirection(lu, r, &texte);
        SCOPED_TRACE(std::string(f.src) + " -> " + f.dst);
        EXPECT_EQ(r.iRichtg, f.achseNeu);
        EXPECT_EQ(r.iRichtgM, f.momentAchse);
        EXPECT_DOUBLE_EQ(r.A[kMax], f.amax);
        EXPECT_DOUBLE_EQ(r.A[kMin], f.amin);
        EXPECT_DOUBLE_EQ(r.M[kMax], f.mmax);
        EXPECT_DOUBLE_EQ(r.M[kMin], f.mmin);
        EXPECT_EQ(texte.empty(), std::string(f.dst) == "kelf");
    }
}

TEST(LULoadKind, KindAndScalingBySpacing) {
    struct Fall {
        const char* src;
        const char* dst;
        int einzel, strecke;
        double e;
        int kind;
        double faktor;  // applied to the force 8 kN
    };
    const Fall faelle[] = {
        {"dach", "trae21", 1, 0, 2.5, kLoadKindPoint, 2.5},     // line reaction x spacing
        {"dach", "trae21", 1, 0, 0.0005, kLoadKindPoint, 1.0},  // factor too small: unscaled
        {"dach", "trae21", 0, 0, 2.5, kLoadKindLine, 1.0},
        {"trae21", "trae21", 0, 1, 4.0, kLoadKindLine, 0.25},  // point reaction / spacing
        {"trae21", "trae21", 0, 1, 0.0, kLoadKindLine, 1.0},   // 1/e undefined: unscaled
        {"trae11", "trae21", 1, 0, 3.0, kLoadKindPoint, 3.0},
        {"trae11", "trae21", 0, 0, 3.0, kLoadKindLine, 1.0},
        {"wand2", "trae21", 0, 0, 3.0, kLoadKindLine, 1.0},
        {"dach", "stue1", 0, 0, 2.0, kLoadKindPoint, 2.0},
        {"stue1", "kelf", 1, 1, 2.0, kLoadKindPoint, 1.0},  // onto a slab: point loads as read
    };
    for (const Fall& f : faelle) {
        LUData lu = Uebernahme(f.src, f.dst, 0);
        lu.einzelLast = f.einzel;
        lu.streckenLast = f.strecke;
        lu.e = f.e;
        LUReaction r = Reaktion(2, 8, 0);
        ApplyLoadKind(lu, r);
        SCOPED_TRACE(std::string(f.src) + " -> " + f.dst + " e " + std::to_string(f.e));
        EXPECT_EQ(r.iLastTyp, f.kind);
        EXPECT_DOUBLE_EQ(r.A[kMax], 8 * f.faktor);
    }
}

TEST(LUSplit, MomentsAndForcesBecomeTwoReactions) {
    std::vector<LUReaction> rs = {Reaktion(0, 10, 0, 5, 0), Reaktion(1, 3, 0)};
    SplitMoments(rs, "stue1");
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_FALSE(rs[0].HasForce(0.0));
    EXPECT_DOUBLE_EQ(rs[0].M[kMax], 5);
    EXPECT_DOUBLE_EQ(rs[1].A[kMax], 3);  // untouched
    EXPECT_DOUBLE_EQ(rs[2].A[kMax], 10);
    EXPECT_FALSE(rs[2].HasMoment(0.0));
    EXPECT_EQ(rs[2].iRichtg, 0);

    // Beam sources of group 2 carry their moments about the vertical.
    std::vector<LUReaction> traeger = {Reaktion(0, 10, 0, 5, 0)};
    SplitMoments(traeger, "trae22");
    EXPECT_EQ(traeger[0].iRichtg, 2);
    EXPECT_EQ(traeger[1].iRichtg, 0);
}

TEST(LUFillValues, MomentGoesToTheAxisAboutWhichTheForceTurns) {
    struct Fall {
        int kind, achse, mAchse;
        int fIndex, mIndex;
    };
    const Fall faelle[] = {
        {10, 0, -1, 0, 4}, {10, 1, -1, 1, 3}, {13, 2, -1, 2, 5}, {10, 0, 2, 0, 5}, {10, 5, -1, -1, -1}};
    for (const Fall& f : faelle) {
        double v[6];
        FillValues(f.kind, f.achse, f.mAchse, 7.0, 3.0, v);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(v[i], i == f.fIndex ? 7.0 : i == f.mIndex ? 3.0 : 0.0) << f.achse << " " << i;
    }
    double v[6];
    FillValues(0, 0, -1, 7.0, 3.0, v);  // a kind that is no load
    for (const double x : v) EXPECT_EQ(x, 0.0);
}

// One take-over of a column onto a slab with the given source actions and reactions.
struct Lauf {
    LUData lu = Uebernahme("stue1", "kelf");
    CLKData ziel;

    std::vector<LULoad>& Run(int modus, std::vector<LKEinwirkung> quellen, std::vector<LUReaction> rs) {
        lu.einwModus = modus;
        lu.indexLuda = 1;
        lu.sourceSettings.einwirkungen = std::move(quellen);
        LUUmrechnung(lu, ziel).Run(std::move(rs));
        return lu.m_load;
    }
    const LKEinwirkung* Ziel(int nr) const {
        for (const LKEinwirkung& a : ziel.einwirkungen)
            if (a.einw == nr) return &a;
        return nullptr;
    }
};

double Fz(const LULoad& l) {
    return l.val[2].GetValue();
}

TEST(LUModes, MaximumAndMinimumLoadsPerMode) {
    {  // mode 2: maximum and minimum in their own actions, sharing an alternative group
        Lauf t;
        const auto& loads = t.Run(2, {Einwirkung(1, 1)}, {Reaktion(2, 10, -4)});
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_DOUBLE_EQ(Fz(loads[0]), 10);
        EXPECT_DOUBLE_EQ(Fz(loads[1]), -4);
        ASSERT_NE(loads[0].lc, loads[1].lc);
        const int g = t.Ziel(loads[0].lc)->alternativgruppe;
        EXPECT_GT(g, 0);
        EXPECT_EQ(t.Ziel(loads[1].lc)->alternativgruppe, g);
        EXPECT_EQ(t.Ziel(loads[1].lc)->maxmin, 1);
        EXPECT_EQ(loads[0].desc, "infolge Einw. 1: Einw");
    }
    for (const double amin : {3.0, 7.0}) {  // positive minimum, or equal to the maximum: one load
        Lauf t;
        const auto& loads = t.Run(2, {Einwirkung(1, 1)}, {Reaktion(2, 7, amin)});
        ASSERT_EQ(loads.size(), 1u) << amin;
        EXPECT_DOUBLE_EQ(Fz(loads[0]), 7);
        EXPECT_EQ(t.Ziel(loads[0].lc)->alternativgruppe, 0) << "a group of one is given back";
    }
    {  // mode 1: one load with the larger moment
        Lauf t;
        const auto& loads = t.Run(1, {Einwirkung(1, 1)}, {Reaktion(0, 0, 0, 2, -6)});
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_DOUBLE_EQ(loads[0].val[4].GetValue(), -6);
    }
    {  // mode 3 creates no minimum action: the minimum load has none and is dropped
        Lauf t;
        const auto& loads = t.Run(3, {Einwirkung(1, 1)}, {Reaktion(2, 10, -4)});
        ASSERT_EQ(loads.size(), 2u);  // mode 3 maps the minimum through category mode 2
        EXPECT_EQ(t.lu.einwKatModus, 2);
    }
    {  // mode 0: permanent and variable part of the extremal values in actions 1 and 2
        Lauf t;
        LUReaction r = Reaktion(2, 0, 0, 0, 0, 0);
        r.A[kG] = 5;
        r.A[kMaxG] = 3;
        const auto& loads = t.Run(0, {Einwirkung(1, 0)}, {r});
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(loads[0].lc, 1);
        EXPECT_DOUBLE_EQ(Fz(loads[0]), 5);
        EXPECT_EQ(loads[1].lc, 2);
        EXPECT_DOUBLE_EQ(Fz(loads[1]), 3);
        EXPECT_EQ(loads[0].desc, "extremal");
        ASSERT_EQ(t.ziel.einwirkungen.size(), 2u);
        EXPECT_EQ(t.ziel.einwirkungen[0].indexGruppeHHHH, 0);
        EXPECT_EQ(t.ziel.einwirkungen[1].indexGruppeHHHH, 1);
    }
}

TEST(LUModes, FactorSortingAndTinyValues) {
    Lauf t;
    t.lu.Faktor = -1.0;
    const auto& loads =
        t.Run(1, {Einwirkung(1, 1), Einwirkung(2, 0)},
              {Reaktion(2, 12, 0, 0, 0, 1), Reaktion(2, 0.0005, 0, 0, 0, 2), Reaktion(2, 20, 0, 0, 0, 2)});
    ASSERT_EQ(loads.size(), 2u);  // the reaction of 0.0005 makes no load
    EXPECT_LE(loads[0].lc, loads[1].lc);
    // permanent action 2 was mapped first (created first) and so sorts first
    EXPECT_DOUBLE_EQ(Fz(loads[0]), -12);
    EXPECT_DOUBLE_EQ(Fz(loads[1]), -20);
    for (const LULoad& l : loads) EXPECT_EQ(t.Ziel(l.lc)->indexLuda, 1);
}

TEST(LUMapping, MapsNumbersAndGroups) {
    LUData lu;
    CLKData ziel;
    ziel.einwirkungen = {Einwirkung(1, 0), Einwirkung(2, 1, 0, 1), Einwirkung(5, 1, 0, 2)};
    LUUmrechnung m(lu, ziel);
    m.SetMap(3, 0, 9);
    EXPECT_EQ(m.GetMap(3, 0), 9);
    EXPECT_EQ(m.GetMap(2, 0), 0);
    EXPECT_EQ(m.GetMap(4, 0), -1);
    EXPECT_EQ(m.GetMap(0, 0), -1);
    EXPECT_EQ(m.GetMap(3, 2), -1);
    ziel.einwirkungen[2].alternativgruppe = 4;
    EXPECT_EQ(m.FirstFreeAlternativeGroup(), 2);
    ziel.einwirkungen[0].alternativgruppe = 2;
    EXPECT_EQ(m.FirstFreeAlternativeGroup(), 3);
    EXPECT_EQ(m.CreateOwnerAction(1, 3, 0, 0, 0), 6);
    const LKEinwirkung& neu = ziel.einwirkungen.back();
    EXPECT_EQ(neu.title.rfind("6: außergew. ", 0), 0u) << neu.title;
    EXPECT_EQ(neu.desc, neu.title);
}

TEST(LUMapping, GroupAnalysisAndCategoryModeOne) {
    Lauf t;
    t.lu.einwModus = 2;  // category mode 1
    // group 1 forces in x only; group 2 a force in x and a moment about y
    LUReaction kraftX = Reaktion(0, 5, 0, 0, 0, 1);
    LUReaction kraftUndMoment = Reaktion(0, 5, 0, 0, 0, 2);
    LUReaction moment = Reaktion(1, 0, 0, 3, 0, 2);
    t.Run(2, {Einwirkung(1, 1, 0, 1), Einwirkung(2, 1, 0, 2)}, {kraftX, kraftUndMoment, moment});
    ASSERT_EQ(t.lu.singleComponent.size(), 3u);
    EXPECT_TRUE(t.lu.singleComponent[1]);
    EXPECT_FALSE(t.lu.singleComponent[2]);
    // all reactions positive: maximum actions only
    EXPECT_GT(t.lu.EinwSrc2DestMax.size(), 2u);
    EXPECT_TRUE(t.lu.EinwSrc2DestMin.empty());

    Lauf ohne;
    ohne.Run(2, {Einwirkung(1, 1)}, {Reaktion(2, 5, 0)});
    EXPECT_TRUE(ohne.lu.singleComponent.empty());
    for (const auto& feld : ohne.lu.groupExtremes) EXPECT_TRUE(feld.empty());
}

}  // namespace
}  // namespace lu
