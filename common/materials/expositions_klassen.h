#pragma once
// Concrete exposure classes of a position, one selected class per group of attack,
// with the minimum concrete strength and the nominal concrete cover they require.
//
// Each member is an index into its group's list of class texts; 0 means
// "irrelevant". Groups and their keys (compared without regard to case):
//   X0 "x0" 0-1, XC "xC" 0-4, XD "xD" 0-3, XS "xS" 0-3, XF "xF" 0-4, XA "xA" 0-3,
//   XM "xM" 0-3 (DIN 1045-1 only), W "W" 0-4 (alkali-silica reaction).
// Code mode: 1 DIN 1045-1, 0 EC2, 30 a third mode (headings as EC2; minimum
// strength as DIN 1045-1 unless the flag asks for EC2).
// An index outside its group's list counts as the group's most severe class in
// the strength and cover rules, and is written with an empty text.
//
// Document form: element "expositionsKlassen" below the caller's element, integer
// attributes "X0" ... "W" and text attributes "X0_String" ... "W_String" (the
// class texts); "XM" and "XM_String" only in mode 1.

#include <string>
#include <string_view>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CMateHandler;

class CExpositionsKlassen {
public:
    int X0 = 0;
    int XC = 0;
    int XD = 0;
    int XS = 0;
    int XF = 0;
    int XA = 0;
    int XM = 0;
    int W = 0;
    int reserve[5] = {0, 0, 0, 0, 0};  // kept for the record's layout, unused

    void WriteData(int mode, QXDOM_HANDLE parent) const;
    // False when `parent` has no "expositionsKlassen"; the texts are not read.
    bool ReadData(QXDOM_HANDLE parent);

    // The class texts of a group, index 0 first ("XM" lists nothing outside mode 1).
    static void GetKlassenTexte(int mode, std::string_view gruppe, std::vector<std::string>& texte);
    // The numbered heading of a group; "" for an unknown group or mode.
    static std::string GetGruppenText(int mode, std::string_view gruppe);

    // Minimum characteristic strength fck [N/mm²] the selection requires: DIN 1045-1,
    // Table 3 (mode 1, or mode 30 with `ec2Tabelle` false), else EN 1992-1-1,
    // Annex E, Table E.1N as the system has always used it.
    double GetMindestFestigkeit(int mode, bool ec2Tabelle) const;

    // The first concrete of category "Beton" and the given subcategory, in the
    // database's list order, whose "fck" reaches the required strength; "" when
    // none does or the subcategory names neither "Normal" nor "Leicht" concrete.
    // Code: "EC2" in mode 0, else DIN 1045-1.
    std::string GetMindestBetonklasse(int mode, std::string_view unterkategorie, bool ec2Tabelle,
                                      CMateHandler& handler) const;
    std::string GetMindestBetonklasse(int mode, std::string_view unterkategorie, bool ec2Tabelle) const;

    // Nominal cover c_nom = c_min + delta_c [mm] after DIN 1045-1, Table 4: c_min is
    // at least the given minimum and the class minimum (XC1 10, XC2/XC3 20, XC4 25,
    // XD and XS 40); delta_c is 10 for XC1 alone (without XD or XS), else 15.
    double CalcBetondeckung(double mindestDeckung) const;
    // c_min,dur [mm] after EN 1992-1-1, Table 4.4N, structural class S4, the governing class the
    // largest: X0 10, XC1 15, XC2/XC3 25, XC4 30, XD1/XS1 35, XD2/XS2 40, XD3/XS3 45.
    double CminDurEn1992S4() const;
};
