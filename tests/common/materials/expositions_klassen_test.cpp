// Exposure classes: minimum concrete strength, nominal cover, texts and document form.
#include "common/materials/expositions_klassen.h"

#include <gtest/gtest.h>

#include "common/materials/mate_handler.h"

namespace {

int& Feld(CExpositionsKlassen& k, const std::string& gruppe) {
    if (gruppe == "X0") return k.X0;
    if (gruppe == "XC") return k.XC;
    if (gruppe == "XD") return k.XD;
    if (gruppe == "XS") return k.XS;
    if (gruppe == "XF") return k.XF;
    if (gruppe == "XA") return k.XA;
    if (gruppe == "XM") return k.XM;
    return k.W;
}

TEST(ExpositionsKlassen, MinimumConcreteAfterDin10451Table3) {
    // DIN 1045-1 Table 3, minimum strength class per exposure class (the lower
    // class where the table allows air-entrained concrete or a treated surface).
    struct Fall {
        const char* gruppe;
        int index;
        const char* klasse;
    };
    const Fall faelle[] = {
        {"X0", 1, "C12/15"}, {"XC", 1, "C16/20"}, {"XC", 2, "C16/20"}, {"XC", 3, "C20/25"},
        {"XC", 4, "C25/30"}, {"XD", 1, "C30/37"}, {"XD", 2, "C35/45"}, {"XD", 3, "C35/45"},
        {"XS", 1, "C30/37"}, {"XS", 2, "C35/45"}, {"XS", 3, "C35/45"}, {"XF", 1, "C25/30"},
        {"XF", 2, "C25/30"}, {"XF", 3, "C25/30"}, {"XF", 4, "C30/37"}, {"XA", 1, "C25/30"},
        {"XA", 2, "C35/45"}, {"XA", 3, "C35/45"}, {"XM", 1, "C30/37"}, {"XM", 2, "C30/37"},
        {"XM", 3, "C35/45"},
    };
    CMateHandler handler(true);
    for (const Fall& f : faelle) {
        CExpositionsKlassen k;
        Feld(k, f.gruppe) = f.index;
        EXPECT_EQ(k.GetMindestBetonklasse(1, "Normalbeton", false, handler), f.klasse) << f.gruppe << f.index;
    }
    // The most demanding class decides; W does not enter.
    CExpositionsKlassen k;
    k.XC = 4;
    k.XF = 4;
    k.W = 4;
    EXPECT_EQ(k.GetMindestBetonklasse(1, "Normalbeton", false, handler), "C30/37");
    // Mode 30 takes the DIN column unless the flag asks for EC2.
    CExpositionsKlassen xc2;
    xc2.XC = 2;
    EXPECT_EQ(xc2.GetMindestBetonklasse(30, "Normalbeton", false, handler), "C16/20");
    EXPECT_EQ(xc2.GetMindestBetonklasse(30, "Normalbeton", true, handler), "C25/30");
}

TEST(ExpositionsKlassen, MinimumConcreteForEc2) {
    CMateHandler handler(true);
    CExpositionsKlassen k;
    EXPECT_EQ(k.GetMindestBetonklasse(0, "Normalbeton", false, handler),
              "C12/15");  // nothing selected: first
    k.XC = 3;             // EN 1992-1-1 Table E.1N: XC3 C30/37
    EXPECT_EQ(k.GetMindestBetonklasse(0, "Normalbeton", false, handler), "C30/37");
    CExpositionsKlassen xm;
    xm.XM = 3;  // the EC2 column still counts XM
    EXPECT_DOUBLE_EQ(xm.GetMindestFestigkeit(0, false), 35);
    EXPECT_EQ(xm.GetMindestBetonklasse(0, "Normalbeton", false, handler), "C35/45");
    EXPECT_EQ(k.GetMindestBetonklasse(0, "Schwerbeton", false, handler), "");
    EXPECT_EQ(k.GetMindestBetonklasse(0, "Leichtbeton", false, handler), "");  // the database has none
    CExpositionsKlassen zuViel;
    zuViel.XD = 9;  // outside the list: counts as XD3
    EXPECT_DOUBLE_EQ(zuViel.GetMindestFestigkeit(1, false), 35);
}

TEST(ExpositionsKlassen, NominalCoverAfterDin10451Table4) {
    // DIN 1045-1 Table 4: c_min XC1 10, XC2/XC3 20, XC4 25, XD and XS 40 mm;
    // c_nom = c_min + delta_c with delta_c 10 mm for XC1, else 15 mm.
    struct Fall {
        int xc, xd, xs;
        double given, cnom;
    };
    const Fall faelle[] = {
        {0, 0, 0, 20, 35}, {1, 0, 0, 20, 30}, {2, 0, 0, 20, 35}, {3, 0, 0, 20, 35},
        {4, 0, 0, 20, 40}, {0, 2, 0, 20, 55}, {0, 0, 3, 20, 55}, {1, 0, 0, 0, 20},
        {3, 0, 0, 0, 35},  {4, 0, 0, 0, 40},  {1, 1, 0, 20, 55},  // XC1 with XD1: XD1 governs, delta_c 15
        {0, 0, 0, 0, 15},
    };
    for (const Fall& f : faelle) {
        CExpositionsKlassen k;
        k.XC = f.xc;
        k.XD = f.xd;
        k.XS = f.xs;
        k.XF = 4;  // the other groups do not enter
        EXPECT_DOUBLE_EQ(k.CalcBetondeckung(f.given), f.cnom) << f.xc << f.xd << f.xs << " " << f.given;
    }
}

TEST(ExpositionsKlassen, MinimumCoverForDurabilityAfterEn19921Table44NClassS4) {
    // EN 1992-1-1 Table 4.4N, structural class S4: X0 10, XC1 15, XC2/XC3 25, XC4 30,
    // XD1/XS1 35, XD2/XS2 40, XD3/XS3 45 mm; the largest of the classes governs.
    struct Fall {
        int xc, xd, xs;
        double cminDur;
    };
    const Fall faelle[] = {
        {0, 0, 0, 10}, {1, 0, 0, 15}, {2, 0, 0, 25}, {3, 0, 0, 25}, {4, 0, 0, 30},
        {0, 1, 0, 35}, {0, 2, 0, 40}, {0, 3, 0, 45}, {0, 0, 1, 35}, {0, 0, 2, 40},
        {0, 0, 3, 45}, {4, 1, 0, 35}, {1, 0, 3, 45}, {0, 9, 0, 45},  // outside the list: XD3
    };
    for (const Fall& f : faelle) {
        CExpositionsKlassen k;
        k.XC = f.xc;
        k.XD = f.xd;
        k.XS = f.xs;
        k.XF = 4;  // the other groups do not enter
        EXPECT_DOUBLE_EQ(k.CminDurEn1992S4(), f.cminDur) << f.xc << f.xd << f.xs;
    }
}

TEST(ExpositionsKlassen, TextsAndHeadings) {
    std::vector<std::string> texte;
    CExpositionsKlassen::GetKlassenTexte(1, "XC", texte);
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[0], "XC  - irrelevant");
    EXPECT_EQ(texte[3], "XC3 - Mäßige Feuchte");
    CExpositionsKlassen::GetKlassenTexte(0, "x0", texte);
    EXPECT_EQ(texte,
              (std::vector<std::string>{"X0 - irrelevant", "X0 - Kein Korrosions- oder Angriffsrisiko"}));
    CExpositionsKlassen::GetKlassenTexte(0, "xM", texte);
    EXPECT_TRUE(texte.empty());
    CExpositionsKlassen::GetKlassenTexte(1, "xm", texte);
    EXPECT_EQ(texte.size(), 4u);
    CExpositionsKlassen::GetKlassenTexte(1, "xq", texte);
    EXPECT_TRUE(texte.empty());
    // mode 0 numbers its groups: "2" is carbonation, "5" frost
    CExpositionsKlassen::GetKlassenTexte(0, "2", texte);
    EXPECT_EQ(texte.size(), 5u);
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(0, "5"), "5 Betonangriff durch Frost ohne Taumittel");
    CExpositionsKlassen::GetKlassenTexte(0, "6", texte);
    EXPECT_TRUE(texte.empty());

    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(0, "XC"), "2 Korrosion durch Karbonatisierung");
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(1, "xm"), "7 Betonangriff durch Verschleißbeanspruchung");
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(0, "xm"), "");
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(1, "w"),
              "8 Betonkorrosion infolge Alkali-Kieselsäurereaktion");
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(30, "W"),
              "7 Betonkorrosion infolge Alkali-Kieselsäurereaktion");
    EXPECT_EQ(CExpositionsKlassen::GetGruppenText(2, "W"), "");
}

TEST(ExpositionsKlassen, DocumentForm) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE parent = QXDOM_GetRootElement(doc);
    CExpositionsKlassen k;
    EXPECT_FALSE(k.ReadData(parent));
    k.XC = 3;
    k.XM = 2;
    k.W = 1;
    k.WriteData(1, parent);
    k.XM = 0;
    k.XD = 7;  // outside the list: written, without a text
    k.WriteData(0, parent);

    const QXDOM_HANDLE e = QXDOM_FindFirstChild(parent, "expositionsKlassen");
    EXPECT_EQ(QXDOM_GetInt(e, "XC"), 3);
    EXPECT_EQ(QXDOM_GetString(e, "XC_String"), "XC3 - Mäßige Feuchte");
    EXPECT_EQ(QXDOM_GetString(e, "XD_String"), "");
    // Mode 0 leaves the XM attributes of the earlier mode-1 write in place.
    EXPECT_EQ(QXDOM_GetInt(e, "XM"), 2);
    EXPECT_EQ(QXDOM_GetString(e, "XM_String"), "XM2 - Schwere Verschleißbeanspruchung");
    EXPECT_EQ(QXDOM_GetChildCount(parent), 1u);
    EXPECT_EQ(QXDOM_GetAttrKind(e, "X0"), QXDOM_ATTR_INT);

    CExpositionsKlassen gelesen;
    ASSERT_TRUE(gelesen.ReadData(parent));
    EXPECT_EQ(gelesen.XC, 3);
    EXPECT_EQ(gelesen.XD, 7);
    EXPECT_EQ(gelesen.XM, 2);
    EXPECT_EQ(gelesen.W, 1);
    QXDOM_CloseDoc(doc);
}

}  // namespace
