#include "common/materials/expositions_klassen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/materials/mate_handler.h"

namespace {

enum Gruppe { kX0, kXC, kXD, kXS, kXF, kXA, kXM, kW, kKeine };

Gruppe GruppeAusSchluessel(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "x0") return kX0;
    if (lower == "xc") return kXC;
    if (lower == "xd") return kXD;
    if (lower == "xs") return kXS;
    if (lower == "xf") return kXF;
    if (lower == "xa") return kXA;
    if (lower == "xm") return kXM;
    if (lower == "w") return kW;
    // The numbered groups of mode 0 are the first five by their headings' numbers.
    if (lower == "1") return kX0;
    if (lower == "2") return kXC;
    if (lower == "3") return kXD;
    if (lower == "4") return kXS;
    if (lower == "5") return kXF;
    return kKeine;
}

const std::vector<std::string>& Texte(Gruppe g) {
    static const std::array<std::vector<std::string>, 8> texte = {{
        {"X0 - irrelevant", "X0 - Kein Korrosions- oder Angriffsrisiko"},
        {"XC  - irrelevant", "XC1 - Trocken oder ständig nass", "XC2 - Nass, selten trocken",
         "XC3 - Mäßige Feuchte", "XC4 - Wechselnd nass und trocken"},
        {"XD  - irrelevant", "XD1 - Mäßige Feuchte", "XD2 - Nass, selten trocken",
         "XD3 - Wechselnd nass und trocken"},
        {"XS  - irrelevant", "XS1 - Salzhaltige Luft", "XS2 - Unter Wasser", "XS3 - Tidebereiche etc."},
        {"XF  - irrelevant", "XF1 - Mäßige Wassersättigung ohne Taumittel",
         "XF2 - Mäßige Wassersättigung mit Taumittel oder Meerwasser",
         "XF3 - Hohe Wassersättigung ohne Taumittel",
         "XF4 - Hohe Wassersättigung mit Taumittel oder Meerwasser"},
        {"XA  - irrelevant", "XA1 - Chemisch schwach angreifende Umgebung",
         "XA2 - Chemisch mäßig angreifende Umgebung und Meeresbauwerke",
         "XA3 - Chemisch stark angreifende Umgebung"},
        {"XM  - irrelevant", "XM1 - Mäßige Verschleißbeanspruchung", "XM2 - Schwere Verschleißbeanspruchung",
         "XM3 - Extreme Verschleißbeanspruchung"},
        {"W  - irrelevant",
         "W0 - Beton, der nach normaler Nachbehandlung nicht längere Zeit feucht und nach dem Austrocknen "
         "während der "
         "Nutzung weitgehend trocken bleibt.",
         "WF - Beton, der während der Nutzung häufig oder längere Zeit feucht ist.",
         "WA - Beton, der zusätzlich zu der Beanspruchung nach Klasse WF häufiger oder langzeitiger "
         "Alkalizufuhr von "
         "außen ausgesetzt ist.",
         "WS - Beton, der hoher dynamischer Beanspruchung und direktem Alkalieintrag ausgesetzt ist."},
    }};
    return texte[g];
}

// Highest index of a group.
int MaxIndex(Gruppe g) {
    return static_cast<int>(Texte(g).size()) - 1;
}

// The index used by the rules: 0 stays 0, an index outside the list counts as
// the most severe class.
int RegelIndex(Gruppe g, int index) {
    if (index == 0) return 0;
    if (index < 0 || index > MaxIndex(g)) return MaxIndex(g);
    return index;
}

// Minimum fck [N/mm²] per class, index 1 first: DIN 1045-1 Table 3 and the EC2 column.
struct Mindestwerte {
    std::array<double, 4> din;
    std::array<double, 4> ec2;
};
const Mindestwerte& Festigkeiten(Gruppe g) {
    static const std::array<Mindestwerte, 7> tabelle = {{
        {{12, 0, 0, 0}, {12, 0, 0, 0}},        // X0
        {{16, 16, 20, 25}, {20, 25, 30, 30}},  // XC1..XC4
        {{30, 35, 35, 0}, {30, 30, 35, 0}},    // XD1..XD3
        {{30, 35, 35, 0}, {30, 35, 35, 0}},    // XS1..XS3
        {{25, 25, 25, 30}, {30, 25, 30, 30}},  // XF1..XF4
        {{25, 35, 35, 0}, {20, 30, 35, 0}},    // XA1..XA3
        {{30, 30, 35, 0}, {30, 30, 35, 0}},    // XM1..XM3
    }};
    return tabelle[g];
}

int Wert(const CExpositionsKlassen& k, Gruppe g) {
    switch (g) {
        case kX0:
            return k.X0;
        case kXC:
            return k.XC;
        case kXD:
            return k.XD;
        case kXS:
            return k.XS;
        case kXF:
            return k.XF;
        case kXA:
            return k.XA;
        case kXM:
            return k.XM;
        case kW:
            return k.W;
        default:
            return 0;
    }
}

std::string TextOder(Gruppe g, int index) {
    const auto& texte = Texte(g);
    return index >= 0 && index < static_cast<int>(texte.size()) ? texte[index] : std::string();
}

}  // namespace

void CExpositionsKlassen::WriteData(int mode, QXDOM_HANDLE parent) const {
    QXDOM_HANDLE element = QXDOM_FindFirstChild(parent, "expositionsKlassen");
    if (!element) element = QXDOM_AddChildElement(parent, "expositionsKlassen");
    if (!element) return;
    struct Feld {
        const char* name;
        const char* text;
        Gruppe gruppe;
    };
    std::vector<Feld> felder = {{"X0", "X0_String", kX0}, {"XC", "XC_String", kXC}, {"XD", "XD_String", kXD},
                                {"XS", "XS_String", kXS}, {"XF", "XF_String", kXF}, {"XA", "XA_String", kXA},
                                {"W", "W_String", kW}};
    if (mode == 1) felder.push_back({"XM", "XM_String", kXM});
    for (const Feld& f : felder) QXDOM_SetInt(element, f.name, Wert(*this, f.gruppe));
    for (const Feld& f : felder) QXDOM_SetString(element, f.text, TextOder(f.gruppe, Wert(*this, f.gruppe)));
}

bool CExpositionsKlassen::ReadData(QXDOM_HANDLE parent) {
    const QXDOM_HANDLE element = QXDOM_FindFirstChild(parent, "expositionsKlassen");
    if (!element) return false;
    X0 = QXDOM_GetInt(element, "X0");
    XC = QXDOM_GetInt(element, "XC");
    XD = QXDOM_GetInt(element, "XD");
    XS = QXDOM_GetInt(element, "XS");
    XF = QXDOM_GetInt(element, "XF");
    XA = QXDOM_GetInt(element, "XA");
    XM = QXDOM_GetInt(element, "XM");
    W = QXDOM_GetInt(element, "W");
    return true;
}

void CExpositionsKlassen::GetKlassenTexte(int mode, std::string_view gruppe,
                                          std::vector<std::string>& texte) {
    texte.clear();
    const Gruppe g = GruppeAusSchluessel(gruppe);
    if (g == kKeine || (g == kXM && mode != 1)) return;
    texte = Texte(g);
}

std::string CExpositionsKlassen::GetGruppenText(int mode, std::string_view gruppe) {
    switch (GruppeAusSchluessel(gruppe)) {
        case kX0:
            return "1 Kein Korrosions- oder Angriffsrisiko";
        case kXC:
            return "2 Korrosion durch Karbonatisierung";
        case kXD:
            return "3 Bewehrungskorrosion ausgelöst durch Chloride, ausgenommen Meerwasser";
        case kXS:
            return "4 Bewehrungskorrosion durch Chloride aus Meerwasser";
        case kXF:
            return "5 Betonangriff durch Frost ohne Taumittel";
        case kXA:
            return "6 Betonangriff durch chemischen Angriff der Umgebung";
        case kXM:
            return mode == 1 ? "7 Betonangriff durch Verschleißbeanspruchung" : "";
        case kW:
            if (mode == 1) return "8 Betonkorrosion infolge Alkali-Kieselsäurereaktion";
            if (mode == 0 || mode == 30) return "7 Betonkorrosion infolge Alkali-Kieselsäurereaktion";
            return "";
        default:
            return "";
    }
}

double CExpositionsKlassen::GetMindestFestigkeit(int mode, bool ec2Tabelle) const {
    const bool din = mode == 1 || (mode == 30 && !ec2Tabelle);
    double required = 0.0;
    for (Gruppe g : {kX0, kXC, kXD, kXS, kXF, kXA, kXM}) {  // W does not enter
        const int index = RegelIndex(g, Wert(*this, g));
        if (index == 0) continue;
        const Mindestwerte& m = Festigkeiten(g);
        required = std::max(required, din ? m.din[index - 1] : m.ec2[index - 1]);
    }
    return required;
}

std::string CExpositionsKlassen::GetMindestBetonklasse(int mode, std::string_view unterkategorie,
                                                       bool ec2Tabelle, CMateHandler& handler) const {
    const bool normal = unterkategorie.find("Normal") != std::string_view::npos;
    const bool leicht = unterkategorie.find("Leicht") != std::string_view::npos;
    if (!normal && !leicht) return {};
    // Normal-weight and lightweight concrete require the same strength here.
    const double required = GetMindestFestigkeit(mode, ec2Tabelle);
    const std::string norm = mode == 0 ? "EC2" : "DIN 1045-I";
    std::vector<std::string> names;
    handler.GetObjekte("Beton", unterkategorie, norm, names);
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const CMateObjekt material =
            handler.GetMaterial("Beton", unterkategorie, norm, std::string_view(name));
        if (material.IsEmpty() || !material.HasWert("fck")) continue;
        if (material.GetZahl("fck") >= required) return name;
    }
    return {};
}

std::string CExpositionsKlassen::GetMindestBetonklasse(int mode, std::string_view unterkategorie,
                                                       bool ec2Tabelle) const {
    return GetMindestBetonklasse(mode, unterkategorie, ec2Tabelle, theMateHandler());
}

double CExpositionsKlassen::CalcBetondeckung(double mindestDeckung) const {
    // DIN 1045-1, Table 4: minimum cover per class and the allowance delta_c.
    double cmin = mindestDeckung;
    const int xc = RegelIndex(kXC, XC);
    const int xd = RegelIndex(kXD, XD);
    const int xs = RegelIndex(kXS, XS);
    if (xc == 1) cmin = std::max(cmin, 10.0);
    if (xc == 2 || xc == 3) cmin = std::max(cmin, 20.0);
    if (xc == 4) cmin = std::max(cmin, 25.0);
    if (xd > 0) cmin = std::max(cmin, 40.0);
    if (xs > 0) cmin = std::max(cmin, 40.0);
    const double deltaC = (xc == 1 && xd == 0 && xs == 0) ? 10.0 : 15.0;
    return cmin + deltaC;
}

double CExpositionsKlassen::CminDurEn1992S4() const {
    static constexpr std::array<double, 5> kXc = {10.0, 15.0, 25.0, 25.0, 30.0};
    static constexpr std::array<double, 4> kXdXs = {10.0, 35.0, 40.0, 45.0};
    const int xc = RegelIndex(kXC, XC);
    const int xd = RegelIndex(kXD, XD);
    const int xs = RegelIndex(kXS, XS);
    return std::max({kXc[static_cast<std::size_t>(xc)], kXdXs[static_cast<std::size_t>(xd)],
                     kXdXs[static_cast<std::size_t>(xs)]});
}
