#include "common/tesmo/tesmo_catalogue.h"

namespace tesmo {
namespace {

// ---- categories of variable actions -------------------------------------------

// DIN 1055-100:2001-03, Table A.2. The numbering 0..11 is shared with the two
// Eurocode annexes below and converted to and from "EC" by the settings.
const std::vector<Category> kDinCategories = {
    {"Kat. A, B: Wohn-, Aufenthalts- und Büroräume", 0.7, 0.5, 0.3},
    {"Kat. C, D: Versammlungs- und Verkaufsräume", 0.7, 0.7, 0.6},
    {"Kat. E: Lagerräume", 1.0, 0.9, 0.8},
    {"Kat. F: Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
    {"Kat. G: Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
    {"Kat. H: Dächer", 0.0, 0.0, 0.0},
    {"Schnee- und Eislasten, Orte bis NN + 1000 m", 0.5, 0.2, 0.0},
    {"Windlasten", 0.6, 0.5, 0.0},
    {"Schnee- und Eislasten, Orte über NN + 1000 m", 0.7, 0.5, 0.2},
    {"Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0},
    {"Baugrundsetzungen", 1.0, 1.0, 1.0},
    {"Sonstige veränderliche Einwirkungen", 0.8, 0.7, 0.5},
};

// DIN EN 1990/NA:2010, Table NA.A.1.1 (the German annex differs from DIN
// 1055-100 in psi1 of wind, 0.2); the French annex NF EN 1990/NA keeps the
// recommended values of EN 1990 Table A1.1, which are the same numbers. Crane
// loads after EN 1991-3, Annex A, Table A.2: psi2 is the ratio of the permanent
// to the total crane load, the variable "psi2_kran".
const std::vector<Category> kAnnexCategories = {
    {"Kat. A, B: Wohn-, Aufenthalts- und Büroräume", 0.7, 0.5, 0.3},
    {"Kat. C, D: Versammlungs- und Verkaufsräume", 0.7, 0.7, 0.6},
    {"Kat. E: Lagerräume", 1.0, 0.9, 0.8},
    {"Kat. F: Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
    {"Kat. G: Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
    {"Kat. H: Dächer", 0.0, 0.0, 0.0},
    {"Schnee- und Eislasten, Orte bis NN + 1000 m", 0.5, 0.2, 0.0},
    {"Windlasten", 0.6, 0.2, 0.0},
    {"Schnee- und Eislasten, Orte über NN + 1000 m", 0.7, 0.5, 0.2},
    {"Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0},
    {"Baugrundsetzungen", 1.0, 1.0, 1.0},
    {"Sonstige veränderliche Einwirkungen", 0.8, 0.7, 0.5},
    {"Kranlasten", 1.0, 0.9, 0.0, PsiRule::Crane},
};

// EN 1990:2002 + A1:2005, Table A1.1 (recommended values), categories 0..12;
// crane loads EN 1991-3, Table A.2; 15 and 16 are not given by EN 1990 and take
// the values of DIN EN 1990/NA, Table NA.A.1.1; 14 is for actions the engineer
// wants without any reduction.
const std::vector<Category> kEcCategories = {
    {"Kat. A: Wohnflächen", 0.7, 0.5, 0.3},
    {"Kat. B: Büroflächen", 0.7, 0.5, 0.3},
    {"Kat. C: Versammlungsbereiche", 0.7, 0.7, 0.6},
    {"Kat. D: Verkaufsflächen", 0.7, 0.7, 0.6},
    {"Kat. E: Lagerflächen", 1.0, 0.9, 0.8},
    {"Kat. F: Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
    {"Kat. G: Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
    {"Kat. H: Dächer", 0.0, 0.0, 0.0},
    {"Schneelasten, übrige CEN-Länder, H <= 1000 m", 0.5, 0.2, 0.0},
    {"Schneelasten, Finnland, Island, Norwegen, Schweden", 0.7, 0.5, 0.2},
    {"Schneelasten, übrige CEN-Länder, H > 1000 m", 0.7, 0.5, 0.2},
    {"Windlasten", 0.6, 0.2, 0.0},
    {"Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0},
    {"Kranlasten", 1.0, 0.9, 0.0, PsiRule::Crane},
    {"Einwirkungen ohne Abminderung", 1.0, 1.0, 1.0},
    {"Baugrundsetzungen", 1.0, 1.0, 1.0},
    {"Sonstige veränderliche Einwirkungen", 0.8, 0.7, 0.5},
};

// SIA 260:2003, Table 2. Snow depends on the height h of the site (variable "h",
// m above sea level): psi1/psi2 0.2/0.0 up to 1000 m, 0.5/0.2 above.
const std::vector<Category> kSiaCategories = {
    {"Kat. A, B: Wohn- und Büroflächen", 0.7, 0.5, 0.3},
    {"Kat. C, D: Versammlungs- und Verkaufsflächen", 0.7, 0.7, 0.6},
    {"Kat. E: Lagerflächen", 1.0, 0.9, 0.8},
    {"Kat. F: Verkehrsflächen, Fahrzeuggewicht <= 30 kN", 0.7, 0.7, 0.6},
    {"Kat. G: Verkehrsflächen, 30 kN < Fahrzeuggewicht <= 160 kN", 0.7, 0.5, 0.3},
    {"Kat. H: nicht zugängliche Dächer", 0.0, 0.0, 0.0},
    {"Schnee", 0.6, 0.2, 0.0, PsiRule::SnowByHeight},
    {"Wind", 0.6, 0.5, 0.0},
    {"Temperatur", 0.6, 0.5, 0.0},
    {"Erddruck", 0.7, 0.7, 0.7},
    {"Wasserdruck", 0.7, 0.7, 0.7},
};

// DIN 18800-1:1990-11, 7.2.2: one kind of variable action; psi = 0.9 in basic
// combination 1, no reduction otherwise.
const std::vector<Category> kDin18800Categories = {
    {"Veränderliche Einwirkungen", 0.9, 1.0, 1.0},
};

// One category, so that callers that look at the category count of the group
// they selected last see the accidental group as a group with categories.
const std::vector<Category> kAccidentalCategories = {
    {"Anprall, Explosion und andere", 1.0, 1.0, 1.0},
};

std::vector<Group> Groups(const std::vector<Category>* variable, bool prestress) {
    std::vector<Group> g = {
        {"Ständige Einwirkungen", kPermanent, nullptr},
        {"Veränderliche Einwirkungen", kVariable, variable},
        {"Veränderliche Einwirkungen, alternativ", kVariableAlternative, variable},
        {"Außergewöhnliche Einwirkungen", kAccidental, &kAccidentalCategories},
    };
    if (prestress) g.push_back({"Vorspannung", kPrestress, nullptr});
    return g;
}

// ---- rules -----------------------------------------------------------------------

Rule Uls610(const char* type, int situation, const char* clause) {
    return {type,
            situation,
            true,
            QFactor::GammaQ,
            QFactor::GammaQPsi0,
            false,
            clause,
            "Σ γG,j·Gk,j + γP·P + γQ,1·Qk,1 + Σ γQ,i·ψ0,i·Qk,i"};
}
Rule Accidental611(const char* clause) {
    return {"Ed,A",        kSitAccidental, true,   QFactor::Psi1,
            QFactor::Psi2, true,           clause, "Σ Gk,j + P + Ad + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i"};
}
Rule Characteristic(const char* type, const char* clause) {
    return {type,          kSitCharacteristic,
            true,          QFactor::One,
            QFactor::Psi0, false,
            clause,        "Σ Gk,j + P + Qk,1 + Σ ψ0,i·Qk,i"};
}
Rule Frequent(const char* clause) {
    return {"Ed,frequ",    kSitFrequent, true,   QFactor::Psi1,
            QFactor::Psi2, false,        clause, "Σ Gk,j + P + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i"};
}
Rule QuasiPermanent(const char* clause) {
    return {"Ed,perm", kSitQuasiPermanent,        false, QFactor::None, QFactor::Psi2, false,
            clause,    "Σ Gk,j + P + Σ ψ2,i·Qk,i"};
}
// The codes give no infrequent value psi1,infq for buildings; the leading action
// is taken with its characteristic value, which bounds every psi1,infq <= 1.
Rule Infrequent(const char* clause) {
    return {"Ed,rel r",    kSitInfrequent, true,   QFactor::One,
            QFactor::Psi1, false,          clause, "Σ Gk,j + P + 1,0·Qk,1 + Σ ψ1,i·Qk,i"};
}
Check Reserved() {
    return {"", {}};
}

// The soil checks sit at the check numbers the settings reach with their two
// bedding switches (the first for the serviceability check, the second for
// STR/GEO); the checks in between are reserved.
void PlaceSoilChecks(Code& c, std::size_t gz2At, Check gz2, std::size_t geoAt, Check geo, std::size_t count) {
    while (c.checks.size() < count) c.checks.push_back(Reserved());
    c.checks[gz2At] = std::move(gz2);
    c.checks[geoAt] = std::move(geo);
}

void SetGamma(Code& c, int kind, int situation, double inf, double sup) {
    c.gamma[kind][situation] = {inf, sup};
}

// Partial factors. Serviceability and accidental situations take 1.0 for every
// permanent, accidental and prestress action and for unfavourable variable ones;
// a favourable variable action takes 0 in every situation.
void SetCommonGamma(Code& c, double gInf, double gSup, double gammaQ) {
    for (int s = 0; s < kSitCount; ++s) {
        SetGamma(c, kPermanent, s, 1.0, 1.0);
        SetGamma(c, kVariable, s, 0.0, 1.0);
        SetGamma(c, kAccidental, s, 1.0, 1.0);
        SetGamma(c, kPrestress, s, 1.0, 1.0);
    }
    SetGamma(c, kPermanent, kSitPersistent, gInf, gSup);
    SetGamma(c, kVariable, kSitPersistent, 0.0, gammaQ);
}
// Loss of equilibrium (stb, dst) and soil STR/GEO per situation P, T, A.
void SetSoilGamma(Code& c, const std::array<std::array<double, 2>, 3>& equG,
                  const std::array<double, 3>& equQ, const std::array<std::array<double, 2>, 3>& geoG,
                  const std::array<double, 3>& geoQ) {
    for (int i = 0; i < 3; ++i) {
        SetGamma(c, kPermanent, kSitEquP + i, equG[i][0], equG[i][1]);
        SetGamma(c, kVariable, kSitEquP + i, 0.0, equQ[i]);
        SetGamma(c, kPermanent, kSitGeoP + i, geoG[i][0], geoG[i][1]);
        SetGamma(c, kVariable, kSitGeoP + i, 0.0, geoQ[i]);
    }
}

Code MakeDin1055() {
    Code c;
    c.name = "DIN 1055-100";
    c.title = "DIN 1055-100:2001-03";
    c.groups = Groups(&kDinCategories, true);
    // DIN 1055-100, Table A.3; soil: DIN 1054:2005-01, Table 2 (GZ 1A, GZ 1B; LF 1, 2, 3).
    SetCommonGamma(c, 1.0, 1.35, 1.5);
    SetSoilGamma(c, {{{0.90, 1.00}, {0.90, 1.00}, {0.95, 1.00}}}, {1.50, 1.30, 1.00},
                 {{{1.00, 1.35}, {1.00, 1.20}, {1.00, 1.10}}}, {1.50, 1.30, 1.10});
    c.checks = {
        {"Tragfähigkeit, ständige und vorübergehende Situation",
         {Uls610("Ed", kSitPersistent,
                 "DIN 1055-100, 9.4, ständige und vorübergehende Situation; Tabelle A.3")}},
        {"Tragfähigkeit, außergewöhnliche Situation",
         {Accidental611("DIN 1055-100, 9.4, außergewöhnliche Situation")}},
        {"Gebrauchstauglichkeit, quasi-ständig",
         {QuasiPermanent("DIN 1055-100, 10.4, quasi-ständige Kombination")}},
        {"Gebrauchstauglichkeit, häufig", {Frequent("DIN 1055-100, 10.4, häufige Kombination")}},
        {"Gebrauchstauglichkeit, nicht häufig", {Infrequent("DIN 1055-100, 10.4, mit ψ'1,1 = 1,0")}},
        {"Gebrauchstauglichkeit, selten (charakteristisch)",
         {Characteristic("Ed,rare", "DIN 1055-100, 10.4, seltene (charakteristische) Kombination")}},
    };
    PlaceSoilChecks(
        c, 14,
        {"Baugrund, GZ 2", {Characteristic("GZ 2", "DIN 1054:2005, GZ 2, charakteristische Kombination")}},
        15,
        {"Baugrund, GZ 1B, Lastfall 1",
         {Uls610("GZ 1B1", kSitGeoP, "DIN 1054:2005, GZ 1B, Lastfall 1, Tabelle 2; DIN 1055-100, 9.4")}},
        16);
    return c;
}

Code MakeDin18800() {
    Code c;
    c.name = "DIN 18800";
    c.title = "DIN 18800-1:1990-11";
    c.groups = Groups(&kDin18800Categories, false);
    SetCommonGamma(c, 1.0, 1.35, 1.5);
    SetSoilGamma(c, {{{0.90, 1.00}, {0.90, 1.00}, {0.95, 1.00}}}, {1.50, 1.30, 1.00},
                 {{{1.00, 1.35}, {1.00, 1.20}, {1.00, 1.10}}}, {1.50, 1.30, 1.10});
    c.checks = {
        {"Tragsicherheit, Grundkombinationen 1 und 2",
         {{"Ed", kSitPersistent, false, QFactor::None, QFactor::GammaQPsi0, false,
           "DIN 18800-1, 7.2.2, Grundkombination 1 (γF = 1,35 bzw. 1,5·0,9)", "γF·G + Σ 1,5·0,9·Qi"},
          {"Ed", kSitPersistent, true, QFactor::GammaQ, QFactor::None, false,
           "DIN 18800-1, 7.2.2, Grundkombination 2 (γF = 1,35 bzw. 1,5)", "γF·G + 1,5·Qi"}}},
        {"Tragsicherheit, außergewöhnliche Kombination",
         {{"Ed,A", kSitAccidental, false, QFactor::None, QFactor::One, true,
           "DIN 18800-1, 7.2.2, außergewöhnliche Kombination (γF = 1,0)", "G + Σ Qi + FA"}}},
        {"Gebrauchstauglichkeit",
         {{"Ed,rare", kSitCharacteristic, false, QFactor::None, QFactor::One, false,
           "DIN 18800-1, 7.2.3 (γF = 1,0)", "G + Σ Qi"}}},
    };
    PlaceSoilChecks(
        c, 3,
        {"Baugrund, GZ 2", {Characteristic("GZ 2", "DIN 1054:2005, GZ 2, charakteristische Kombination")}}, 5,
        {"Baugrund, GZ 1B, Lastfall 1",
         {Uls610("GZ 1B1", kSitGeoP, "DIN 1054:2005, GZ 1B, Lastfall 1, Tabelle 2")}},
        6);
    return c;
}

Code MakeSia() {
    Code c;
    c.name = "SIA 260:2003";
    c.title = "SIA 260:2003";
    c.groups = Groups(&kSiaCategories, true);
    // SIA 260, Table 1: Typ 2 gammaG,sup 1.35, gammaG,inf 0.80, gammaQ 1.50;
    // Typ 1 (equilibrium) 1.10 / 0.90 / 1.50; accidental situation 1.0.
    SetCommonGamma(c, 0.80, 1.35, 1.5);
    SetSoilGamma(c, {{{0.90, 1.10}, {0.90, 1.10}, {1.00, 1.00}}}, {1.50, 1.50, 1.00},
                 {{{0.80, 1.35}, {0.80, 1.35}, {1.00, 1.00}}}, {1.50, 1.50, 1.00});
    const Rule ed = {"Ed",
                     kSitPersistent,
                     true,
                     QFactor::GammaQ,
                     QFactor::Psi0,
                     false,
                     "SIA 260, 4.4.3.4, Gl. (16); Tabelle 1, Typ 2",
                     "γG·Gk + γP·P + γQ,1·Qk,1 + Σ ψ0,i·Qk,i"};
    Rule geo = ed;
    geo.type = "STR,GEO 1";
    geo.situation = kSitGeoP;
    geo.clause = "SIA 260, 4.4.3.4, Gl. (16), Typ 2, für den Baugrund";
    c.checks = {
        {"Tragsicherheit, andauernde und vorübergehende Situation", {ed}},
        {"Tragsicherheit, außergewöhnliche Situation",
         {{"Ed,A", kSitAccidental, false, QFactor::None, QFactor::Psi2, true, "SIA 260, 4.4.3.5, Gl. (17)",
           "Gk + P + Ad + Σ ψ2,i·Qk,i"}}},
        {"Gebrauchstauglichkeit, quasi-ständig",
         {QuasiPermanent("SIA 260, 4.4.4, quasi-ständige Situation")}},
        {"Gebrauchstauglichkeit, häufig", {Frequent("SIA 260, 4.4.4, häufige Situation")}},
        {"Gebrauchstauglichkeit, selten (charakteristisch)",
         {Characteristic("Ed,rare", "SIA 260, 4.4.4, seltene Situation")}},
    };
    PlaceSoilChecks(
        c, 13,
        {"Baugrund, Gebrauchstauglichkeit", {Characteristic("GZ 2", "SIA 260, 4.4.4, seltene Situation")}},
        14, {"Baugrund, Tragsicherheit", {geo}}, 15);
    return c;
}

// "EC" (recommended values), "EC_NAD" (German annex), "EC_NAF" (French annex):
// all three choose Eq. (6.10) for the persistent and transient situation and
// psi1,1 for the accidental one.
Code MakeEc(int which) {
    Code c;
    c.groups = Groups(which == 0 ? &kEcCategories : &kAnnexCategories, true);
    SetCommonGamma(c, 1.0, 1.35, 1.5);
    const char* geoClause = "";
    if (which == 1) {
        c.name = "EC_NAD";
        c.title = "DIN EN 1990:2010 mit DIN EN 1990/NA:2010";
        // DIN 1054:2010-12, Table A 2.1 (EQU and STR/GEO-2; BS-P, BS-T, BS-A).
        SetSoilGamma(c, {{{0.90, 1.10}, {0.90, 1.05}, {0.95, 1.00}}}, {1.50, 1.25, 1.00},
                     {{{1.00, 1.35}, {1.00, 1.20}, {1.00, 1.10}}}, {1.50, 1.30, 1.10});
        geoClause = "DIN 1054:2010, STR/GEO-2, BS-P, Tabelle A 2.1; EN 1990, Gl. (6.10)";
    } else {
        c.name = which == 0 ? "EC" : "EC_NAF";
        c.title = which == 0 ? "EN 1990:2002+A1:2005 (empfohlene Werte)" : "NF EN 1990 avec NF EN 1990/NA";
        // EN 1990, Table A1.2(A) (EQU) and A1.2(B) / EN 1997-1, Table A.3, set A1.
        SetSoilGamma(c, {{{0.90, 1.10}, {0.90, 1.10}, {1.00, 1.00}}}, {1.50, 1.50, 1.00},
                     {{{1.00, 1.35}, {1.00, 1.35}, {1.00, 1.00}}}, {1.50, 1.50, 1.00});
        geoClause = "EN 1997-1, 2.4.7.3, Tabelle A.3, Satz A1; EN 1990, Gl. (6.10)";
    }
    c.checks = {
        {"Tragfähigkeit (STR/GEO), ständige und vorübergehende Situation",
         {Uls610("Ed", kSitPersistent, "EN 1990, 6.4.3.2, Gl. (6.10); Tabelle A1.2(B)")}},
        {"Tragfähigkeit, außergewöhnliche Situation",
         {Accidental611("EN 1990, 6.4.3.3, Gl. (6.11b); Tabelle A1.3")}},
        {"Gebrauchstauglichkeit, quasi-ständig", {QuasiPermanent("EN 1990, 6.5.3, Gl. (6.16b)")}},
        {"Gebrauchstauglichkeit, häufig", {Frequent("EN 1990, 6.5.3, Gl. (6.15b)")}},
        {"Gebrauchstauglichkeit, nicht häufig",
         {Infrequent("EN 1990, A2.4.1 (nicht häufig), mit ψ1,infq = 1,0")}},
        {"Gebrauchstauglichkeit, charakteristisch",
         {Characteristic("Ed,rare", "EN 1990, 6.5.3, Gl. (6.14b)")}},
    };
    const Check gz2 = {
        "Baugrund, GZ 2",
        {Characteristic("GZ 2", "DIN 1054:2010 / EN 1997-1, 2.4.8, charakteristische Kombination")}};
    const Check geo = {"Baugrund, STR/GEO, ständige Situation", {Uls610("STR,GEO 1", kSitGeoP, geoClause)}};
    if (which == 0)
        PlaceSoilChecks(c, 13, gz2, 14, geo, 15);
    else
        PlaceSoilChecks(c, 14, gz2, 15, geo, 16);
    return c;
}

}  // namespace

const std::vector<const Code*>& AllCodes() {
    static const Code din = MakeDin1055();
    static const Code d18800 = MakeDin18800();
    static const Code sia = MakeSia();
    static const Code ec = MakeEc(0);
    static const Code nad = MakeEc(1);
    static const Code naf = MakeEc(2);
    static const std::vector<const Code*> all = {&din, &d18800, &sia, &ec, &nad, &naf};
    return all;
}

const Code* FindCode(std::string_view name) {
    for (const Code* c : AllCodes())
        if (name == c->name) return c;
    return nullptr;
}

}  // namespace tesmo
