// The slab's design-code table: every code the model stores maps to the design
// library's code, the combination code and the chapter's option and back, and a
// stored code the table lacks is unknown everywhere.
#include "model/kelf_norm_tabelle.h"

#include <gtest/gtest.h>

#include <set>

#include "design/material/bem_norm.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

using namespace kelf;

// The codes as the slab stores them, with the design library's code and the
// combination code written out by hand (design code index = stored code + 1;
// combination codes 0 DIN 1045-1, 2 SIA 262, 3 EC, 4 EC with German annex).
TEST(NormTabelle, EveryStoredCodeMapsBothWays) {
    struct Fall {
        int modell, bem, lk, option, anhang;
    };
    const Fall faelle[] = {
        {0, design::NORM_DIN1045_1, 0, 0, -1}, {1, design::NORM_EC2, 3, 1, -1},
        {2, design::NORM_SIA262, 2, 2, -1},    {10, design::NORM_EC2_NA_DE, 4, 3, 0},
        {11, design::NORM_EC2_NA_F, 3, 3, 1},  {12, design::NORM_EC2_NA_GB, 3, 3, 2},
    };
    ASSERT_EQ(NormTabelle().size(), std::size(faelle));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modell);
        const NormEintrag* e = NormVonModell(f.modell);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->bemNorm, f.bem);
        EXPECT_EQ(BemNormVonModell(f.modell), f.bem);
        EXPECT_EQ(CKelfData::LKCodeAusNorm(f.modell), f.lk);
        EXPECT_EQ(e->option, f.option);
        EXPECT_EQ(e->anhang, f.anhang);
        // The chapter's option and annex lead back to the same stored code.
        EXPECT_EQ(NormVonOption(f.option, f.anhang), e);
        // The design library knows the code and lists its materials under the same name.
        EXPECT_TRUE(design::IstBemNorm(e->bemNorm));
        EXPECT_EQ(design::NormListenName(e->bemNorm), e->listenName);
    }
}

TEST(NormTabelle, CodesTheSlabDoesNotKnow) {
    // 3 would be DIN 1045 (1988) one below the design library's numbering; the slab has no such code.
    for (const int norm : {-1, 3, 9, 13, 100}) {
        SCOPED_TRACE(norm);
        EXPECT_EQ(NormVonModell(norm), nullptr);
        EXPECT_EQ(BemNormVonModell(norm), -1);
        EXPECT_EQ(CKelfData::LKCodeAusNorm(norm), -1);
    }
    EXPECT_EQ(NormVonOption(4, -1), nullptr);
    EXPECT_EQ(NormVonOption(3, 3), nullptr);
    EXPECT_EQ(NormVonOption(-1, 0), nullptr);
    // Options 0 to 2 take no annex: whatever the annex list shows does not matter.
    EXPECT_EQ(NormVonOption(1, 2)->modellNorm, 1);
    EXPECT_EQ(NormVonVorgabe("ECNA")->modellNorm, 10);
    EXPECT_EQ(NormVonVorgabe(""), nullptr);
    EXPECT_EQ(NormVonVorgabe("EC2"), nullptr);
}

// The stored code survives the position document, and the copy read back maps to the same design code.
TEST(NormTabelle, StoredCodeRoundTripsThroughTheDocument) {
    os::PrivateTempFolder ordner("norm");
    ASSERT_TRUE(ordner.valid());
    std::set<int> gesehen;
    for (const NormEintrag& e : NormTabelle()) {
        SCOPED_TRACE(e.modellNorm);
        CKelfData d;
        d.Norm = e.modellNorm;
        const auto pos = ordner.path() / std::string("n").append(std::to_string(e.modellNorm)).append(".qxx");
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        CKelfData g;
        ASSERT_NE(g.ReadData(doc), 0);
        QXDOM_CloseDoc(doc);
        EXPECT_EQ(g.Norm, e.modellNorm);
        EXPECT_EQ(BemNormVonModell(g.Norm), e.bemNorm);
        gesehen.insert(g.Norm);
    }
    EXPECT_EQ(gesehen.size(), NormTabelle().size());
}

}  // namespace
